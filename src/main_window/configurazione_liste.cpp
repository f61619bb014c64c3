// Entry commands and list events of the configuration modes 29 to 36 and
// 54. Reads and writes the main window's lists and panel, the mask layout
// (masks), the parameter catalogue and its order strings and lists
// (parameters), the technician profiles and the species' categories
// (requirements); the saves are the parameter model's savers.
#include "main_window/configurazione_liste.h"

#include <string>

#include "core/avvisi.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/configurazione_fattori.h"
#include "main_window/maschere_configurazione.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/menu_modi.h"
#include "main_window/stato.h"
#include "masks/elenchi_valori.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "masks/visualizza.h"
#include "parameters/lista_razione.h"
#include "parameters/liste_configurazione.h"
#include "parameters/nomi_righe.h"
#include "parameters/ordine_parametri.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/ui/ambiente.h"
#include "platform/utf8.h"
#include "ration_view/grafico.h"
#include "requirements/stato.h"
#include "requirements/tecnici.h"

namespace mangora {

namespace {

ui::ComboBox& selettore() { return MDIalimenti.Combo2; }

const char* const tipi_parametro[] = {"Parametri di classificazione", "Parametri di input", "Parametri puri",
                                      "Parametri calcolati"};

void elenca_tipi() {
    ui::ComboBox& c = MDIalimenti.Combo1;
    c.Clear();
    for (const char* t : tipi_parametro) c.AddItem(t);
}

void lista_ordine_modo_lista(int modo) {
    avviso("Ricorda che nell'ordine dei parametri in prima posizione ci deve essere sempre la s.s.", "Attenzione");
    blocca_specie_e_tecnico();
    modo_lavoro = static_cast<std::int16_t>(modo);
    masc_attiva = 1;
    n_voci_maschera[1] = static_cast<std::int16_t>(tab_param.at(1).numero_campi());
    if (modo == 31) elenca_tipi();
    else elenca_categorie(MDIalimenti.Combo1, modo == 33 ? 10 : 9);
    tot_kg_tq = 1;
    ins_combo(1);
    barra_configurazione();
    disattiva_menu();
}

void vincoli(int modo, const char* didascalia) {
    blocca_specie_e_tecnico();
    modo_lavoro = static_cast<std::int16_t>(modo);
    masc_attiva = 1;
    MDIalimenti.Label2.Caption(didascalia);
    elenca_categorie(selettore(), 9);
    ord_par_raz(db::Valore(1), 0, "ordine");
    tot_kg_tq = 1;
    ord_par_raz_config();
    barra_configurazione();
    masc_config2();
}

// The category number k of the chosen item of a list filled by
// elenca_categorie.
double categoria_scelta(const ui::ComboBox& c) { return static_cast<double>(c.ItemData(c.ListIndex())); }

// Mode 30: the chosen parameter's definition into window 1, and where its
// abbreviation stands in the order string of its kind.
void mostra_definizione() {
    ui::ComboBox& c = selettore();
    salva_prima_di_cambiare();
    tot_kg_ss = c.ListIndex();
    const int tipo = static_cast<int>(tot_kg_tq);
    db::Recordset& t = tab_param.at(tipo);
    t.indice("nome_param");
    t.seek("=", db::Valore(c.List(c.ListIndex())));
    if (t.nomatch()) throw Errore(err::nessun_record_corrente, "Parametro non trovato: " + c.List(c.ListIndex()));
    campo_ordine_parametro = 0;
    if (tipo > 1) {
        const int slot = slot_di(*ordine_par(tipo), t("nome_abbr").testo_o_vuoto());
        campo_ordine_parametro = slot > 0 ? 8 * slot - 7 : 0;
    }
    for (int i = 1; i <= n_voci_maschera[1]; ++i) testi_masc[1][i] = t.leggi(i - 1).testo_o_vuoto();
    // The rows shown are the record's: a change refused before the switch is
    // not saved again into the next parameter with the next switch.
    config_modificata = 0;
    masc_attiva = 1;
    visualtext();
}

// Modes 31, 32, 33 and 61: the picked item moved in front of the chosen
// one, the active items numbered again 5, 10, 15 … up to the first "999".
void sposta_voce() {
    ui::ComboBox& c = selettore();
    const int preso = static_cast<int>(tot_kg_ss);
    const int scelto = c.ListIndex();
    if (preso < 0 || scelto < 0 || preso == scelto || preso >= c.ListCount()) return;
    const std::string nome = sottotesto(c.List(preso), 4);
    c.RemoveItem(preso);
    // The list keeps the chosen item selected across the removal.
    const int bersaglio = c.ListIndex();
    int codice = static_cast<int>(Val(Left(c.List(bersaglio), 4))) - 1;
    if (bersaglio > 0 && codice == 998 && Left(c.List(bersaglio - 1), 3) == "999") codice = 999;
    c.AddItem(codice_ordine(codice) + " " + nome);
    for (int k = 1; k <= c.ListCount(); ++k) {
        const std::string& voce = c.List(k - 1);
        if (Left(voce, 3) == "999") break;
        c.List(k - 1, codice_ordine(5 * k) + sottotesto(voce, 3));
    }
    tot_kg_ss = -1;
    c.SetFocus();
    c.apri_elenco();
}

// Mode 29: the chosen profile deleted after a confirmation; the names, and
// the school box with them, follow the list, and the first one left is
// active when the active one went.
void elimina_tecnico_scelto() {
    ui::ComboBox& c = selettore();
    const int scelto = c.ListIndex();
    if (scelto < 0 || c.ListCount() <= 1) return;
    const std::string nome = c.List(scelto);
    if (avviso_ok_annulla("Sicuro di voler cancellare il tecnico " + nome, "Avvertimento") != ui::risposta_ok) return;
    const std::string attivo = tecnico_attivo;
    elimina_tecnico(nome);
    appoggio = nome;
    c.RemoveItem(scelto);
    const int n = c.ListCount();
    for (int i = 0; i < n; ++i) nomi_tecnici[i + 1] = c.List(i);
    if (n + 1 <= 10) nomi_tecnici[n + 1].clear();
    tecnico_attivo = attivo == nome ? c.List(0) : attivo;
    ui::ComboBox& scuole = MDIalimenti.Combo4;
    scuole.Clear();
    for (int i = 0; i < n; ++i) scuole.AddItem(c.List(i));
    scuole.Text(tecnico_attivo);
}

bool modo_lista_ordine() {
    return (modo_lavoro >= 31 && modo_lavoro <= 33) || modo_lavoro == 61;
}

}  // namespace

void ins_combo(int famiglia) {
    proteggi("ins_combo", [famiglia] {
        ui::ComboBox& c = selettore();
        c.Clear();
        tot_kg_ss = -1;
        if (modo_lavoro == 32 || modo_lavoro == 33) return ord_par_raz_config();
        if (modo_lavoro != 30 && modo_lavoro != 31) return;
        db::Recordset& t = tab_param.at(famiglia);
        t.indice("n");
        int conta = 0;
        for (t.move_first(); !t.eof(); t.move_next()) {
            const std::string codice = codice_ordine(5 * ++conta);
            const std::string nome = t("nome_param").testo_o_vuoto();
            if (modo_lavoro == 30) c.AddItem(nome);
            else if (!t(4).null()) c.AddItem(codice + " " + nome);
        }
        if (modo_lavoro != 30) return;
        n_voci_maschera[1] = static_cast<std::int16_t>(t.numero_campi());
        if (prima_voce_maschera[1] < 1 || prima_voce_maschera[1] > n_voci_maschera[1]) prima_voce_maschera[1] = 1;
        masc_attiva = 1;
        parametri();
    });
}

void Mdi_nomi_parametri_Click() {
    proteggi("Mdi_nomi_parametri_Click", [] {
        blocca_specie_e_tecnico();
        avviso("Procedere con molta cautela in questa procedura.\r"
               "NON MODIFICARE ASSOLUTAMENTE IL CAMPO 'N' (contiene un numero).\r"
               "NON Modificare il campo 'abbr' (nome abbreviato) dei parametri ORIGINALI\r"
               "Non spostare il parametro sostanza secca dalla prima posizione",
               "Attenzione");
        modo_lavoro = 30;
        masc_attiva = 1;
        config_modificata = 0;
        n_voci_maschera[1] = static_cast<std::int16_t>(tab_param.at(1).numero_campi());
        elenca_tipi();
        tot_kg_tq = 1;
        ins_combo(1);
        barra_configurazione();
        masc_config();
    });
}

void Mdi_maschere_alimenti_Click() {
    proteggi("Mdi_maschere_alimenti_Click", [] { lista_ordine_modo_lista(31); });
}

void Mdi_maschere_fabbisogni_Click() {
    proteggi("Mdi_maschere_fabbisogni_Click", [] { lista_ordine_modo_lista(32); });
}

void Mdi_stampe_Click() {
    proteggi("Mdi_stampe_Click", [] { lista_ordine_modo_lista(33); });
}

void Mdi_Par_ott_razione_Click() {
    proteggi("Mdi_Par_ott_razione_Click",
             [] { vincoli(34, "Scelta vincoli da attivare in automatico per razioni"); });
}

void Mdi_Par_ott_mci_Click() {
    proteggi("Mdi_Par_ott_mci_Click", [] { vincoli(35, "Scelta vincoli da attivare in automatico per MCI"); });
}

void Mdi_Rapporti_parametri_Click() {
    proteggi("Mdi_Rapporti_parametri_Click", [] {
        FormMDIalimenti& m = MDIalimenti;
        tot_kg_tq_mix = 0;
        blocca_specie_e_tecnico();
        modo_lavoro = 36;
        masc_attiva = 1;
        m.Label2.Caption("Impostazione dei rapporti fra parametri");
        tot_kg_tq = 1;
        etichette_maschera[1] = "1";
        elenca_categorie(m.Combo1, 9);
        m.Combo2.Clear();
        m.Combo2.AddItem("Rapporti 1");
        m.Combo2.AddItem("Rapporti 2");
        m.Combo2.Text("Rapporti 1");
        barra_configurazione();
        tipo_maschere = 3;
        masc_config2();
        finestre_maschera(1).Visible(true);
        ord_par_raz(db::Valore(1), 0, "ordine");
        ins_combo1();
        ord_par_raz_config();
    });
}

void Mdi_parametri_formule_Click() {
    proteggi("Mdi_parametri_formule_Click", [] {
        FormMDIalimenti& m = MDIalimenti;
        blocca_specie_e_tecnico();
        tot_kg_tq_mix = 0;
        modo_lavoro = 54;
        masc_attiva = 1;
        m.Label2.Caption("Indicazione dei parametri usati nelle formule");
        tot_kg_tq = 1;
        etichette_maschera[1] = "1";
        m.Combo1.Clear();
        for (const char* f : {"Formula 1", "Formula 2", "Formula 3"}) m.Combo1.AddItem(f);
        m.Combo1.Text("Formula 1");
        m.Combo2.Clear();
        for (int s = 1; s <= n_param_tipo[4]; ++s)
            m.Combo2.AddItem(Trim(nome_breve_par[4][s]) + "   " + testo_numero(campo_dati_par[4][s]));
        if (m.Combo2.ListCount() > 0) m.Combo2.Text(m.Combo2.List(0));
        barra_configurazione();
        tipo_maschere = 3;
        masc_config();
        ins_combo1();
        n_voci_maschera[1] = 30;
        ord_par_raz_config();
    });
}

void Mdi_Elimina_tecnic_Click() {
    proteggi("Mdi_Elimina_tecnic_Click", [] {
        if (nomi_tecnici[2].empty()) {
            avviso("Solo un Tecnico nell'elenco. Non si può eliminare", "Messaggio");
            return;
        }
        blocca_specie_e_tecnico();
        modo_lavoro = 29;
        ui::ComboBox& c = selettore();
        c.Clear();
        for (int p = 1; p <= 10; ++p)
            if (!nomi_tecnici[p].empty()) c.AddItem(nomi_tecnici[p]);
        c.Text("Tecnici");
        masc_attiva = 1;
        prima_voce_maschera[1] = 1;
        barra_configurazione();
        disattiva_menu();
    });
}

void tecnico_aperto() {
    const float fuori = ui::Screen.Width();
    for (int k = 1; k <= 4; ++k) finestre_maschera(k).Left(fuori);
    grafico.Left(fuori);
}

void ordine_parametri_aperto() {
    for (int k = 1; k <= 4; ++k) prima_voce_maschera[k] = 1;
    tecnico_aperto();
}

bool combo1_liste() {
    const int m = modo_lavoro;
    if (!((m >= 30 && m <= 36) || m == 54)) return false;
    proteggi("mdi_combo1_click", [m] {
        const ui::ComboBox& c = MDIalimenti.Combo1;
        if (c.ListIndex() < 0) return;
        salva_prima_di_cambiare();
        if (m == 54) return ord_par_raz_config();
        tot_kg_tq = m == 30 || m == 31 ? c.ListIndex() + 1 : categoria_scelta(c);
        if (m != 36) return ins_combo(static_cast<int>(tot_kg_tq));
        ord_par_raz(db::Valore(tot_kg_tq), 0, "ordine");
        ins_combo1();
        ord_par_raz_config();
    });
    return true;
}

bool combo2_liste() {
    const int m = modo_lavoro;
    if (m == 29) {
        proteggi("mdi_combo2_click", elimina_tecnico_scelto);
        return true;
    }
    if (!((m >= 30 && m <= 36) || m == 54 || m == 61)) return false;
    proteggi("mdi_combo2_click", [m] {
        const ui::ComboBox& c = selettore();
        if (c.ListIndex() < 0) return;
        switch (m) {
        case 30: return mostra_definizione();
        case 34:
        case 35:
            salva_prima_di_cambiare();
            tot_kg_tq = categoria_scelta(c);
            ord_par_raz(db::Valore(tot_kg_tq), 0, "ordine");
            return ord_par_raz_config();
        case 36:
            salva_prima_di_cambiare();
            etichette_maschera[1] = c.ListIndex() == 0 ? "1" : "2";
            return ord_par_raz_config();
        case 54:
            salva_prima_di_cambiare();
            return ord_par_raz_config();
        default: return sposta_voce();
        }
    });
    return true;
}

void combo2_tasto() {
    if (!modo_lista_ordine()) return;
    proteggi("mdi_combo2_keypress", [] {
        const int i = selettore().ListIndex();
        if (i < 0) return;
        tot_kg_ss = i;
        config_modificata = 1;
    });
}

void combo2_apertura() {
    if (modo_lavoro == 31) tot_kg_ss = -1;
}

}  // namespace mangora
