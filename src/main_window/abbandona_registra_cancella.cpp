// The mode panel's abandon button and the first two tool buttons (save,
// delete). Reach the feed database, the set's groups and feeds, the ration
// engine, the requirement configurations and the configuration savers; the
// formula import is the optimiser's (hook).
#include <string>

#include "core/avvisi.h"
#include "core/salvataggio_alimento.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/comandi_modo.h"
#include "main_window/configurazione_fattori.h"
#include "main_window/funzione_non_disponibile.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/menu_modi.h"
#include "main_window/stato.h"
#include "main_window/vuota_mdi.h"
#include "masks/disposizione.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "platform/numeri.h"
#include "platform/ui/ambiente.h"
#include "platform/ui/dialoghi.h"
#include "requirements/impostazioni_gruppo.h"
#include "sets/alimenti_set.h"
#include "sets/chiavi_set.h"
#include "sets/comandi_gruppo.h"
#include "sets/dati_in_maschera.h"
#include "sets/elenco_alimenti.h"
#include "sets/fabbisogni_gruppo.h"
#include "sets/stato.h"

namespace mangora {

namespace {

bool positivo(const db::Valore& v) { return !v.null() && v.numero() > 0; }

// Mode 5: the active group stored; on request its characteristics become
// its category's configuration under a name that keeps the configuration's
// three leading characters.
void registra_gruppo() {
    ui::Screen.MousePointer(ui::vbHourglass);
    if (id_gruppo_attivo != 0 && !nome_gruppo_attivo.empty()) salvafabbi(0, 1);
    if (avviso_si_no("Vuoi aggiornare i dati di configurazione di questo gruppo? Se procedi con l'aggiornamento, i "
                     "nuovi dati verranno utilizzati quando si aggiunge un nuovo gruppo alla razione. Occorre tenere "
                     "presente che i fabbisogni non vengono salvati (modificare quindi i fattori di correzione per "
                     "ottenere i fabbisogni desiderati)",
                     "Configurazione fabbisogni") == ui::risposta_si) {
        const std::string attuale = testi_masc[1][2];
        std::string nome;
        while (Len(nome) <= 3) {
            nome = ui::InputBox("Nome per l'identificazione del gruppo. Modifica solo il testo dopo il trattino "
                                "(ammesso solo lettere e numeri) ",
                                "Configurazione", attuale);
            // No answer gives the question up, as No does.
            if (nome.empty()) break;
            if (Len(nome) > 3 && Left(nome, 3) != Left(attuale, 3)) nome = Left(attuale, 3) + nome;
            if (Len(nome) > 30) nome = Left(nome, 3);
        }
        if (!nome.empty()) {
            salvafabbiconfig(nome);
            testi_masc[1][2] = nome;
        }
    }
    config_modificata = 0;
    ui::Screen.MousePointer(ui::vbDefault);
}

// The names of the other groups whose ration holds the feed at `posizione`,
// directly or through one of their mixes, one a line.
std::string gruppi_che_usano(int posizione) {
    std::string elenco;
    tab_razione.indice("grupporazione");
    tab_miscele.indice("miscela");
    for (tab_gruppi.move_first(); !tab_gruppi.eof(); tab_gruppi.move_next()) {
        const int g = static_cast<int>(tab_gruppi(1).numero());
        if (g == static_cast<int>(id_gruppo_attivo)) continue;
        tab_razione.seek("=", {g, "quantita"});
        if (tab_razione.nomatch()) continue;
        bool usa = positivo(tab_razione(ordinale_razione(posizione)).valore());
        for (int i = 1; i <= 10 && !usa; ++i) {
            if (!positivo(tab_razione(ordinale_razione_mix(i)).valore())) continue;
            tab_miscele.seek("=", chiave_miscela(i <= 5 ? g : 0, 0, i));
            usa = !tab_miscele.nomatch() && positivo(tab_miscele(ordinale_miscele(posizione)).valore());
        }
        if (usa) elenco += tab_gruppi(0).testo_o_vuoto() + "\r";
    }
    return elenco;
}

// Mode 8: the feed of the ration mask's focused row out of the set, after
// the user has seen what it weighs in this group and which others use it.
void cancella_alimento_razione() {
    const int slot = slot_alimento_in_riga();
    if (slot > 0) pos_alimento_attivo = pos_alimento.at(static_cast<std::size_t>(slot));
    if (slot == 0 || pos_alimento_attivo == 0)
        return avviso("Attivare prima la casella contenente la quantità dell'alimento da cancellare", "Errore");
    if (n_alimenti == 1) return avviso("Non si può cancellare l'unico alimento rimasto", "Avvertimento");
    const std::string domanda = kg_tq[slot] == 0 && kg_da_mix[slot] == 0
                                    ? "Sicuro di voler cancellare l'alimento "
                                    : "Attenzione: Alimento con quantità diversa da 0. Sicuro di voler cancellare tale alimento";
    if (avviso_ok_annulla(domanda + lab_maschera[2][riga_maschera].Caption(), "Avvertimento") != ui::risposta_ok) return;
    const std::string altri = gruppi_che_usano(static_cast<int>(pos_alimento_attivo));
    if (!altri.empty() &&
        avviso_ok_annulla("Alimento usato in altri gruppi\r" + altri + "Vuoi ugualmente cancellare?", "Avvertimento") !=
            ui::risposta_ok)
        return;
    kg_d_registra();
    gruppo_oldraz_registra();
    cancella_alimento(pos_alimento_attivo);
    attiva_razione();
}

// Mode 7: the feed shown out of the set; the masks go on with a feed left,
// or the main window goes idle when none is.
void cancella_alimento_set() {
    FormMDIalimenti& m = MDIalimenti;
    if (pos_alimento_attivo == 0) return avviso("Attivare prima l'alimento", "Errore");
    if (avviso_ok_annulla("Sicuro di voler cancellare l'alimento " + m.Combo2.Text(), "Errore") != ui::risposta_ok)
        return;
    cancella_alimento(pos_alimento_attivo);
    combo_nomealim();
    if (m.Combo2.ListCount() > 0 && !m.Combo2.List(0).empty()) {
        indice_alimento_edita = 0;
        edita_alimenti();
        finestre_maschera(1).Text[1]->SetFocus();
    } else {
        vuota_mdi_alim();
    }
}

}  // namespace

void FormMDIalimenti::Command6_Click() {
    proteggi("command6_click", [this] {
        const int modo = modo_lavoro;
        masc_max_attiva = 0;
        if (modo == 5) {
            if (Combo2.ListCount() == 0)
                return avviso("Non si può abbandonare senza gruppi. Inserire il nome nell'elenco a tendina",
                              "Avvertimento");
            if (!set_con_alimenti()) {
                // The feed-add mode takes its menus from those of an open
                // set: the requirements' own are given back first.
                riattiva_menu();
                vuota_mdi_alim();
                return Aggiungi_alimenti_db.Click();
            }
        }
        if (modo_precedente == 8 && modo >= 5 && modo <= 7) disabilita_maschere_laterali();
        if (modo == 2 || modo == 6) return chiama_aggancio(aggancio_pannello.mostra_ricerca);
        riattiva_menu();
        // Back to the workspace through the ration command, a formula set's too.
        if (modo == 8 || modo_precedente != 8) vuota_mdi_alim();
        else Calcolo_manuale.Click();
    });
}

void FormMDIalimenti::Command3D1_Click() {
    proteggi("mdi_command3d1", [this] {
        const int modo = modo_lavoro;
        if (modo >= 29 && config_modificata == 1) salva_configurazione();
        if (modo == 1 || modo == 2 || modo == 6) {
            if (controllo_input()) salvarec();
        } else if (modo == 5) {
            registra_gruppo();
        } else if (modo == 7) {
            ui::Screen.MousePointer(ui::vbHourglass);
            if (config_modificata == 1 && controllo_input()) salva_alim_raz();
            ui::Screen.MousePointer(ui::vbDefault);
        } else if (modo == 8) {
            GroupPush3D7.Value(false);
            gruppo_oldraz_registra();
            passo_esterno(aggancio_pannello.inser_formula, "Importa formula");
        }
    });
}

void FormMDIalimenti::Command3D2_Click() {
    proteggi("mdi_command3d2", [this] {
        switch (modo_lavoro) {
            // A feed of the database being written: "Svuota maschere".
            case 1:
            case 2: return Command3D4.Click();
            case 52: return cancella_limiti_classe();
            case 5: return mdi_rimuovi_gruppo();
            case 6:
                ui::Screen.MousePointer(ui::vbHourglass);
                cerca_alim_vuoto();
                aggiungi_alimento_raz(1);
                return ui::Screen.MousePointer(ui::vbDefault);
            case 8: return cancella_alimento_razione();
            case 7: return cancella_alimento_set();
        }
    });
}

}  // namespace mangora
