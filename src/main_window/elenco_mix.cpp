// The mix list. Reads and writes the set's mix rows (sets), the ration
// engine's quantities, the masks' rows and the main window's panel; the
// group steps run the set and requirement commands and the close command,
// the search steps the feed search through its hooks.
#include "main_window/elenco_mix.h"

#include <cctype>

#include "core/avvisi.h"
#include "core/stato.h"
#include "core/valori_nutritivi/classi.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/comandi_modo.h"
#include "main_window/configurazione_fattori.h"
#include "main_window/configurazione_liste.h"
#include "main_window/funzione_non_disponibile.h"
#include "main_window/interruttori_grafico.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/memorizza.h"
#include "masks/mostra1.h"
#include "masks/ricalcolo.h"
#include "masks/stato.h"
#include "masks/visualizza.h"
#include "parameters/nomi_righe.h"
#include "platform/numeri.h"
#include "platform/ui/ambiente.h"
#include "platform/ui/dialoghi.h"
#include "platform/utf8.h"
#include "requirements/stato.h"
#include "search/stato.h"
#include "sets/chiavi_set.h"
#include "sets/comandi_gruppo.h"
#include "sets/comandi_set.h"
#include "sets/elenco_alimenti.h"
#include "sets/fabbisogni_gruppo.h"
#include "sets/gruppi.h"
#include "sets/stato.h"

namespace mangora {

namespace {

void puntatore(int p) { ui::Screen.MousePointer(p); }

// The entry being worked on shown in the list and as mask window 2's caption.
void mostra_voce_attiva() {
    ui::ComboBox& c = MDIalimenti.Combo1;
    const int i = static_cast<int>(mix_attivo);
    if (i >= c.ListCount()) return;
    c.Text(c.List(i));
    finestre_maschera(2).Caption(c.Text());
}

// The search over the feed database with the criteria in the search
// window's grid; the found feeds listed in the panel's grid, where a pick
// finishes the pending sub-state. `chiesta`: the user asked for this search
// (a missing search says so); the new set's own search stays quiet.
void cerca_e_mostra(bool chiesta) {
    const auto& a = aggancio_pannello;
    if (!a.cerca_alim) {
        if (chiesta) funzione_non_disponibile("Ricerca alimenti");
        return;
    }
    a.cerca_alim(0);
    if (n_trovati == 0) return;
    MDIalimenti.Grid1.Visible(true);
    chiama_aggancio(a.metti_ingrid_razione);
}

// Sub-states 6 and 8: the feed category chosen, the feeds of that category.
void passi_ricerca() {
    sottostato_attivo = 1;
    puntatore(ui::vbDefault);
    const ui::ComboBox& c = MDIalimenti.Combo1;
    ui::Grid& criteri = griglia_criteri();
    criteri.TextMatrix(2, 2, c.Text());
    n_vinc_ric = static_cast<std::int16_t>(c.ListIndex() + 1);
    chiama_aggancio(aggancio_pannello.carica_ordine_grid_ricerca);
    criteri.TextMatrix(1, 2, "");
    cerca_e_mostra(true);
}

// Sub-states 1, 3 and 11: the group category chosen, then a new group, the
// active group's new category or a new set with its first group.
void passi_gruppo() {
    FormMDIalimenti& m = MDIalimenti;
    const std::string categoria = m.Combo1.Text();
    const std::string specie = specie_attiva;  // whose categories the list offered
    puntatore(ui::vbDefault);
    if (categoria.empty() || !std::isdigit(static_cast<unsigned char>(categoria[0]))) return;
    const int s = sottostato;
    sottostato_attivo = 1;
    if (s == 3 && avviso_ok_annulla("Sicuro di voler sostituire il gruppo attivo", "Avvertimento") != ui::risposta_ok)
        return annulla_sottostato();
    if (s == 1 || s == 11) {
        const std::string nome = digita_nome_gruppo("Digita il nome del nuovo gruppo che vuoi creare.", "Nome gruppo");
        const bool rifiutato = !nome.empty() && (controlla_nome_spazi(nome) == 0 ||
                                                 (s == 1 && controlla_gruppo_doppio(nome) == 0));
        // A cancelled name keeps the sub-state: the next choice asks again.
        if (nome.empty()) return;
        if (rifiutato) return annulla_sottostato();
        nome_nuovo_gruppo = nome;
    }
    if (s == 11) {
        crea_nuovo_set(tipo_set_attivo());
        if (sottostato != 11) return;  // a set without group slots: told, nothing pending
        // A formula set's new set has opened its targets already.
        if (modo_formula == 0) m.Edita_fabbisogni.Click();
    } else {
        m.Edita_fabbisogni.Click();
        // Opening the requirements brings back the active group's species:
        // the category chosen is one of the species the list offered.
        attiva_specie(specie);
    }
    if (s == 1) Mdi_duplica_gruppo(nome_nuovo_gruppo, 0);
    masc_attiva = 1;
    prima_voce_maschera[1] = 1;
    riga_maschera = 2;
    txt_maschera[1][2].Text(categoria);
    passa_in_vet();
    dispcalcolati(0);
    gruppo_oldraz_registra();
    // The category is what makes the group: stored whatever the save
    // toggle, which the close below reads.
    salvafabbi(0, 1);
    config_modificata = 0;
    modo_lavoro = 5;
    m.Command5.Click();
    if (s != 11) {
        sottostato = sottostato_attivo = 0;
        return;
    }
    m.Calcolo_manuale.Click();
    m.Option2.Value(true);
    sottostato = 6;
    const bool materie_prime = modo_formula == 1 || classi::maiuscolo(specie_attiva.substr(0, 1)) == "S";
    n_vinc_ric = 0;
    chiama_aggancio(aggancio_pannello.carica_ordine_grid_ricerca);
    griglia_criteri().TextMatrix(2, 2, materie_prime ? "C." : "F.");
    cerca_e_mostra(false);
}

// No sub-state: another entry of the ration (whole, a mix, an hour).
void passi_voce() {
    FormMDIalimenti& m = MDIalimenti;
    FormMostra1& razione = finestre_maschera(2);
    razione.Caption(m.Combo1.Text());
    if (m.GroupPush3D3.Value() && fabbisogni_modificati == 1) salva_fab();
    kg_d_registra();
    if (mix_attivo > 0 && razione.GroupPush3D3.Value()) {
        razione.GroupPush3D3.Value(false);
        kg_d_richiama();
        Calcola_raz();
        kg_d_registra();
    }
    mix_attivo = static_cast<float>(m.Combo1.ListIndex());
    const bool miscela = mix_attivo > 0 && mix_attivo < 11;
    if (miscela) {
        m.Copia_mix.Enabled(modo_formula == 0);
        m.Copia_mix_f.Enabled(modo_formula != 0);
    }
    mix_in_modifica = miscela ? 1 : 0;
    if (mix_attivo > 0) imposta_interruttore_grafico(InterruttoreGrafico::cncps, false);
    richiama_voce_razione();
    chiama_aggancio(aggancio_comandi_gruppo.risultati);
    razione.Text[1]->SetFocus();
    puntatore(ui::vbDefault);
}

}  // namespace

void combo1_opzioni() {
    proteggi("combo1_opzioni", [] {
        ui::ComboBox& c = MDIalimenti.Combo1;
        c.Clear();
        appoggio = modo_formula == 0 ? "Razione con mix" : "Formula con mix";
        c.AddItem(appoggio);
        c.Text(c.List(0));
        tab_miscele.indice("miscela");
        for (int i = 1; i <= 10; ++i) c.AddItem(etichetta_miscela(i));
        for (int h = 1; h <= 24; ++h) c.AddItem("Ora" + Str(h));
        c.Text(c.List(static_cast<int>(mix_attivo_salvato)));
        finestre_maschera(2).Caption(c.Text());
    });
}

void annulla_sottostato() {
    sottostato = sottostato_attivo = 0;
    // Before a new set exists there are no workspace entries to bring back.
    if (modo_lavoro == 8) combo1_opzioni();
}

void FormMDIalimenti::Combo1_Click() {
    if (modo_lavoro >= 42 && modo_lavoro <= 50) return combo1_fattori();
    if (combo1_liste()) return;
    if (modo_lavoro != 8 && modo_lavoro != 9) return;
    proteggi("mdi_combo1_click", [this] {
        puntatore(ui::vbHourglass);
        if (Combo1.Text().empty() && sottostato > 0) {
            if (modo_lavoro != 8) Picture2.Enabled(false);
            annulla_sottostato();
            if (modo_lavoro == 8) mostra_voce_attiva();
            puntatore(ui::vbDefault);
            return;
        }
        switch (sottostato) {
            case 1:
            case 3:
            case 11: return passi_gruppo();
            case 6:
            case 8: return passi_ricerca();
            default:
                // Before the new set exists the list holds only categories.
                if (modo_lavoro == 8) return passi_voce();
                puntatore(ui::vbDefault);
        }
    });
}

void FormMDIalimenti::Combo1_KeyPress(int& tasto) {
    if (sottostato > 0 || tasto != 13 || mix_in_modifica != 1 || Len(Combo1.Text()) <= 4) return;
    proteggi("mdi_combo1_keypress", [this] {
        const int mix = static_cast<int>(mix_attivo);
        std::string testo = Combo1.Text();
        if (classi::maiuscolo(mangora::Left(testo, 4)) != "MIX ") testo = "Mix " + testo_numero(mix) + " " + testo;
        tab_miscele.indice("miscela");
        tab_miscele.seek("=", chiave_miscela(mix <= 5 ? static_cast<int>(id_gruppo_attivo) : 0, 0, mix));
        tab_miscele.edit();
        tab_miscele(1) = std::string();
        tab_miscele(2) = sottotesto(testo, 6);
        tab_miscele.update();
        nomi_alim.at(n_alimenti + mix) = testo;
        Combo1.List(mix, testo);
        Combo1.Text(Combo1.List(mix));
        parametri();
    });
}

void FormMDIalimenti::Combo1_LostFocus() {
    // The workspace entries back, on the entry being worked on (typed
    // text dropped); a pending search stays, another sub-state ends unless
    // its action is under way. Before a new set exists there are no entries.
    if (modo_lavoro == 8) {
        if (sottostato > 0) combo1_opzioni();
        mostra_voce_attiva();
    }
    if (sottostato == 6 || sottostato == 8) return;
    if (sottostato_attivo == 0) sottostato = 0;
    sottostato_attivo = 0;
}

void FormMDIalimenti::Combo1_GotFocus() { puntatore(ui::vbDefault); }

}  // namespace mangora
