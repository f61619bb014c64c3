#include "sets/dati_in_maschera.h"

#include "core/avvisi.h"
#include "core/salvataggio_alimento.h"
#include "core/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "sets/alimenti_set.h"
#include "sets/elenco_alimenti.h"
#include "sets/stato.h"

namespace mangora {

namespace {

// The found row of `t` into the grid of kind k: a Null text is the empty
// text, a Null number 0; every other value is copied as read, so what a
// later save writes back is what was read.
void carica_riga(db::Recordset& t, int k) {
    for (int i = 1; i <= n_voci_maschera[k]; ++i) {
        const db::Valore v = t(static_cast<int>(campo_dati_par[k][i]));
        if (k <= n_masc_nomi)
            testi_masc[k][i] = v.testo_o_vuoto();
        else
            valori_masc[k - n_masc_nomi][i] = v.null() ? 0.0f : v.singola();
    }
}

bool duplicazione() { return modo_lavoro == 2 && modo_formula == 1; }

void nuovo_record() {
    if (modo_lavoro == 1 || duplicazione() || modo_inser_formula > 1) {
        const int n = primo_nrec_libero();
        if (n == 0) {
            avviso("Nessun numero di record libero da 1 a 30000", "Avvertimento");
            return;
        }
        nrec_corrente = static_cast<std::int16_t>(n);
    }
    for (int k = 1; k <= 4; ++k) tab_dati[k].add_new();
}

}  // namespace

bool carica_dal_set(int k) {
    db::Recordset& t = tab_dati_set[k];
    t.indice("nrec");
    t.seek("=", pos_alimento_attivo);
    if (t.nomatch()) return false;
    carica_riga(t, k);
    return true;
}

void chiama_dati_raz() {
    proteggi("chiama_dati_raz", [] {
        if (!carica_dal_set(masc_attiva)) avviso("Alimento non trovato", "Errore");
    });
}

void chiamadati() {
    proteggi("chiamadati", [] {
        const int k = masc_attiva;
        db::Recordset& t = tab_dati[k];
        t.indice("nrec");
        t.seek("=", nrec_corrente);
        if (t.nomatch()) {
            nuovo_record();
            return;
        }
        carica_riga(t, k);
        // A duplicate's own values get the data-origin digit 1 of a value
        // typed in; calculated values keep theirs.
        if (duplicazione() && (k == 2 || k == 3))
            for (int i = 1; i <= n_voci_maschera[k]; ++i) {
                float& v = valori_masc[k - n_masc_nomi][i];
                if (v > 0.001f) v = valore_marcato(v);
            }
    });
}

void edita_alimenti() {
    proteggi("edita_alimenti", [] {
        auto& lista = MDIalimenti.Combo2;
        const std::string voce = lista.List(indice_alimento_edita);
        lista.Text(voce);
        alimento_selezionato = voce;
        pos_alimento_attivo = posto_da_voce(voce);
        attiva_alimento();
        indice_gruppo_combo = 0;
        for (int k = 1; k <= 4; ++k) {
            masc_attiva = static_cast<std::int16_t>(k);
            chiama_dati_raz();
        }
        for (int k = 1; k <= 4; ++k) {
            masc_attiva = static_cast<std::int16_t>(k);
            if (aggancio_inser_dati) aggancio_inser_dati();
        }
        masc_attiva = 1;
        MDIalimenti.Label2.Caption("File : " + titolo_file_set + " - Alimento : " + alimento_selezionato);
        MDIalimenti.Label5.Caption(alimento_selezionato);
    });
}

}  // namespace mangora
