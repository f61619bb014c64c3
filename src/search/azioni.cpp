// What the user does with the found feeds: the action button of the
// working mode (hand a feed to the main window, export, delete,
// recalculate, offer an average), a click or double click on a row, and the
// record-number box. Writes the feed database's value tables (and the
// second database's in an export) and the open set through its feed
// commands.
#include "search/azioni.h"

#include "core/avvisi.h"
#include "core/salvataggio_alimento.h"
#include "core/stato.h"
#include "core/valori_nutritivi/valori_nutritivi.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/formule_esterne.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "search/clessidra.h"
#include "search/media.h"
#include "search/ricerca.h"
#include "search/stato.h"
#include "sets/alimenti_set.h"
#include "sets/dati_in_maschera.h"

namespace mangora {

namespace {

constexpr int invio = 13;

// The selection runs over whole rows: from column 1 to the last column, as
// a click or a drag over the record-number column gives it.
bool righe_intere(const ui::Grid& g) { return g.SelStartCol() == 1 && g.SelEndCol() == g.Cols() - 1; }

// The record number in column 0 of a row; 0 for a heading, a handled row
// ("esportato", "eliminato", "ricalcolato") or an empty one.
int record_della_riga(ui::Grid& g, int riga) {
    g.Row(riga);
    g.Col(0);
    double n = 0;
    if (!leggi_numero_digitato(g.Text(), n) || n < 1 || n > 32767) return 0;
    return CInt(n);
}

// Row `riga` counts as selected: the grid's current cell moved to its
// column 1 lies in the selection.
bool selezionata(ui::Grid& g, int riga) {
    g.Row(riga);
    g.Col(1);
    return g.CellSelected();
}

// Hands the feed of nrec_corrente to the main window, whose activation
// shows it in the feed masks.
void alla_finestra_principale() {
    MDIalimenti.Visible(true);
    MDIalimenti.SetFocus();
}

// The feed's four rows copied into the second database under the first
// free number there, all or nothing; the row is marked only after.
void esporta(ui::Grid& g, int riga, int nrec) {
    const int nuovo = primo_nrec_libero(db_alimenti2);
    if (nuovo == 0) {
        avviso("Nessun numero di record libero da 1 a 30000", "Avvertimento");
        return;
    }
    {
        db::Transazione t(db_alimenti2);
        for (int k = 1; k <= 4; ++k) {
            db::Recordset& da = tab_dati[k];
            da.indice("nrec");
            da.seek("=", nrec);
            if (da.nomatch())
                throw Errore(err::nessun_record_corrente, "Alimento " + std::to_string(nrec) + " assente dalla tabella " +
                                                             da.nome_tabella());
            db::Recordset& a = tab_dati2[k];
            a.add_new();
            a(0) = nuovo;
            for (int f = 1; f <= n_voci_maschera[k]; ++f) a(f) = da(f);
            a.update();
        }
        t.conferma();
    }
    g.TextMatrix(riga, 0, "esportato");
}

// The feed's rows deleted from the four tables after the user's OK, all or
// nothing; false when the user cancels (the whole action ends).
bool elimina(ui::Grid& g, int riga, int nrec) {
    if (avviso_ok_annulla("Sicuro di voler cancellare questo/i alimento/i", "Avvertimento") == ui::risposta_annulla)
        return false;
    {
        db::Transazione t(db_alimenti);
        for (int k = 1; k <= 4; ++k) {
            db::Recordset& tab = tab_dati[k];
            tab.indice("nrec");
            tab.seek("=", nrec);
            if (!tab.nomatch()) tab.elimina();
        }
        t.conferma();
    }
    g.TextMatrix(riga, 0, "eliminato");
    return true;
}

// The feed's calculated values computed again from its stored values and
// written into its row of dati_calc; the other kinds stay as stored.
void ricalcola(ui::Grid& g, int riga, int nrec) {
    nrec_corrente = static_cast<std::int16_t>(nrec);
    for (int k = 1; k <= 4; ++k) {
        masc_attiva = static_cast<std::int16_t>(k);
        chiamadati();
    }
    calcola();
    formule_esterne_alimenti(0);
    {
        db::Transazione t(db_alimenti);
        db::Recordset& calc = tab_dati[4];
        calc.indice("nrec");
        calc.seek("=", nrec);
        if (calc.nomatch())
            throw Errore(err::nessun_record_corrente, "Alimento " + std::to_string(nrec) + " assente da dati_calc");
        calc.edit();
        for (int k = 1; k <= n_param_tipo[4]; ++k) calc(static_cast<int>(campo_dati_par[4][k])) = valori_masc[3][k];
        calc.update();
        t.conferma();
    }
    g.TextMatrix(riga, 0, "ricalcolato");
}

// The average of the selected rows, or of every found feed when the
// selection reaches the empty last row, offered as record 402 for the set.
void offri_media(ui::Grid& g) {
    const bool tutti = g.SelStartRow() == 3 && g.SelEndRow() == g.Rows() - 1;
    const char* domanda = tutti ? "Vuoi visionare i valori medi dei parametri relativi a tutti gli alimenti trovati "
                                  "nella ricerca? (anche se non sono nella maschera)"
                                : "Vuoi visionare i valori medi dei parametri relativi agli alimenti selezionati?";
    if (avviso_ok_annulla(domanda, "Messaggio") == ui::risposta_annulla) return;
    nrec_corrente = static_cast<std::int16_t>(nrec_media);
    if (tutti)
        calcola_media(1, 1, 1);
    else
        calcola_media(g.SelStartRow(), g.SelEndRow(), 0);
    cerca_alim_vuoto();
    db::Recordset& classi = tab_dati[1];
    classi.indice("nrec");
    classi.seek("=", nrec_media);
    const bool nuovo = classi.nomatch();
    for (int k = 1; k <= 4; ++k) {
        db::Recordset& t = tab_dati[k];
        if (nuovo) {
            t.add_new();
            t(0) = nrec_media;
        } else {
            t.indice("nrec");
            t.seek("=", nrec_media);
            t.edit();
        }
    }
    salvarec();
    alla_finestra_principale();
}

}  // namespace

void Edita_alimento_da_DB() {
    proteggi("Edita_alimento_da_DB", [] {
        ui::Grid& g = Ricerca.Grid3;
        const int modo = modo_lavoro;
        const bool intere = righe_intere(g);
        // One whole row: the feed handed on (2, 6) or exported (15).
        for (int i = 3; i < g.Rows(); ++i) {
            if (!(selezionata(g, i) && intere && g.SelStartRow() == g.SelEndRow())) continue;
            nrec_corrente = static_cast<std::int16_t>(record_della_riga(g, i));
            if (nrec_corrente == 0) continue;
            if (modo == 6) cerca_alim_vuoto();
            if (modo == 2 || modo == 6) return alla_finestra_principale();
            if (modo == 15) esporta(g, i, nrec_corrente);
        }
        // Every whole row selected: deleted (4) or recalculated (3).
        bool gestita = false;
        if (modo == 3 || modo == 4) {
            for (int i = 3; i < g.Rows(); ++i) {
                if (!(selezionata(g, i) && intere)) continue;
                const int nrec = record_della_riga(g, i);
                if (nrec == 0) continue;
                if (modo == 4 && !elimina(g, i, nrec)) return;
                if (modo == 3) ricalcola(g, i, nrec);
                gestita = true;
            }
        }
        if (n_trovati > 0 && modo == 6 && intere && g.SelEndRow() > g.SelStartRow()) offri_media(g);
        if ((modo == 3 || modo == 4) && !gestita)
            avviso("Per eliminare o ricalcolare alimenti attivare le righe corrispondenti usando drag and drop su "
                   "colonna n. record",
                   "Avvertimento");
    });
}

void scegli_alimento_da_griglia() {
    ui::Grid& g = Ricerca.Grid3;
    if (modo_lavoro != 6 && modo_lavoro != 8 && modo_lavoro != 10) return;
    if (!righe_intere(g)) return;
    nrec_corrente = static_cast<std::int16_t>(record_della_riga(g, g.SelStartRow()));
    if (nrec_corrente != 0) inserisci_alimento_scelto();
}

void inserisci_alimento_scelto() {
    Clessidra c;
    Ricerca.Text1.Text(std::to_string(nrec_corrente));
    if (modo_lavoro == 6)
        cerca_alim_vuoto();
    else
        attiva_alimento();
    aggiungi_alimento_raz(0);
}

void FormRicerca::Command4_Click() { Edita_alimento_da_DB(); }

void FormRicerca::Grid3_Click() {
    const int modo = modo_lavoro;
    if (modo != 2 && modo != 6 && modo != 8 && modo != 10) return;
    if (!righe_intere(Grid3) || Grid3.Text().empty() || Grid3.Row() <= 2) return;
    if (modo == 2) {
        const char* domanda = modo_formula == 1 ? "Vuoi duplicare l'alimento e visualizzare i dati per la correzione?"
                                                : "Vuoi visualizzare l'alimento per la correzione?";
        if (avviso_si_no(domanda, "Correzione alimenti") == ui::risposta_si) Edita_alimento_da_DB();
        return;
    }
    const int r = avviso_si_no_annulla("Vuoi aggiungere l'alimento alla razione/formula visionando tutti i dati?\r"
                                       "Se rispondi NO verrà aggiunto senza la visualizzazione di tutti i dati\r"
                                       "Premi annulla per abbandonare e non aggiungere nulla",
                                       "Aggiunta alimenti");
    if (r == ui::risposta_si) Edita_alimento_da_DB();
    if (r == ui::risposta_no) scegli_alimento_da_griglia();
}

void FormRicerca::Text1_GotFocus() {
    Text1.Text("");
    mostra_alimenti_razione();
}

void FormRicerca::prendi_numero(bool doppio_click) {
    double n = 0;
    if (!leggi_numero_digitato(Text1.Text(), n)) {
        Text1.Text("");
        return;
    }
    const int modo = modo_lavoro;
    const bool prende = modo == 6 || modo == 8 || (modo == 10 && !doppio_click);
    if (!prende) return;
    // A number no record can have is looked for as record 0, which the
    // set's feed command reports as not found.
    nrec_corrente = static_cast<std::int16_t>(n >= 1 && n <= 32767 ? CInt(n) : 0);
    inserisci_alimento_scelto();
    Text1.Text("");
}

void FormRicerca::Text1_KeyPress(int& tasto) {
    if (tasto == invio) prendi_numero(false);
}

void FormRicerca::Text1_DblClick() { prendi_numero(true); }

}  // namespace mangora
