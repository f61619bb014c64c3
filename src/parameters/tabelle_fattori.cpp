// Factor and min-max tables in the masks. Reads the working mode and the
// selection of the main window (its category and kind lists, caption
// Label2), the catalogue's field numbers and the active profile; writes the
// mask grid and shows it through the mask engine's hooks.
#include "parameters/tabelle_fattori.h"

#include <string>
#include <vector>

#include "core/avvisi.h"
#include "core/stato.h"
#include "core/tabelle_specie.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/nomi_righe.h"
#include "parameters/stato.h"
#include "requirements/stato.h"

namespace mangora {

namespace {

// Rows shown in windows 2 and 3; window 2 goes back to its first row when
// it was paging beyond them.
void voci(int n) {
    n_voci_maschera[2] = n_voci_maschera[3] = static_cast<std::int16_t>(n);
    if (prima_voce_maschera[2] > n) prima_voce_maschera[2] = 1;
}

// Window 3 (maxima) then window 2, which keeps the focus on its first row.
void mostra() {
    masc_attiva = 3;
    chiama_aggancio(aggancio_visualnum1);
    masc_attiva = 2;
    chiama_aggancio(aggancio_visualnum1);
    txt_maschera[2][1].SetFocus();
}

// Factor rows: the row of column 1 is the mode's offset plus the category;
// the maxima of column 2 lie 10 rows further.
int riga_fattori(int colonna) {
    return static_cast<int>(tot_kg_tq_mix + mix_attivo + 1) + (colonna == 2 ? 10 : 0);
}

void cerca_fattori(int colonna) {
    tab_perc_specie.seek("=", {db::Valore(riga_fattori(colonna)), db::Valore(tecnico_attivo)});
}

// Ordinal of parameter i of the configured kind in a factor row: the
// parameter's value field f lies in field "f", at ordinal f + 1.
int ordinale_fattore(int i) { return static_cast<int>(campo_dati_par[static_cast<int>(tot_kg_tq)][i]) + 1; }

float numero_o(const db::Valore& v, float vuoto) { return v.null() ? vuoto : v.singola(); }

void carica_fattori() {
    const int n = n_param_tipo.at(static_cast<int>(tot_kg_tq));
    voci(n);
    masc_attiva = 2;
    parametri();
    const std::string suffisso = MDIalimenti.Combo2.ListIndex() == 1 ? "3" : "1";
    tabella_fattori_caricata = tabella_perc_specie(suffisso);
    tab_perc_specie = db_alimenti.apri_tabella(tabella_fattori_caricata);
    tab_perc_specie.indice("nnome");
    // An empty correction factor counts as 1 where the requirements are
    // computed: shown and saved as 1, never turned into 0.
    const float vuoto = modo_lavoro == 42 ? 1.f : 0.f;
    for (int colonna = 1; colonna <= (masc_max_attiva == 1 ? 2 : 1); ++colonna) {
        cerca_fattori(colonna);
        for (int i = 1; i <= n; ++i) {
            valori_masc[colonna][i] = 0;
            valori_masc[colonna][i] = numero_o(tab_perc_specie.leggi(ordinale_fattore(i)), vuoto);
        }
    }
    mostra();
}

void salva_fattori_perc() {
    const int n = n_voci_maschera[2];
    // The table the load read, also when the shared handle was reopened on
    // the other kind's table since.
    if (tab_perc_specie.nome_tabella() != tabella_fattori_caricata)
        tab_perc_specie = db_alimenti.apri_tabella(tabella_fattori_caricata);
    tab_perc_specie.indice("nnome");
    for (int colonna = 1; colonna <= (masc_max_attiva == 1 ? 2 : 1); ++colonna) {
        cerca_fattori(colonna);
        tab_perc_specie.edit();
        for (int i = 1; i <= n; ++i) tab_perc_specie.scrivi(ordinale_fattore(i), valori_masc[colonna][i]);
        tab_perc_specie.update();
    }
}

// Limits rows: (profile, categoria, essenza, note).
std::vector<db::Valore> chiave_limiti(const std::string& categoria, const std::string& essenza,
                                      const std::string& note) {
    return {tecnico_attivo, categoria, essenza, note};
}
std::vector<db::Valore> chiave_classe() {
    return chiave_limiti(etichette_maschera[1], etichette_maschera[2], etichette_maschera[3]);
}

bool cerca_limiti(const std::vector<db::Valore>& chiave) {
    tab_limiti_specie.indice("n_cat_ess_note");
    tab_limiti_specie.seek("=", chiave);
    return !tab_limiti_specie.nomatch();
}

std::string campo_limiti(const char* quale, int r) { return quale + std::to_string(r); }

// `massimo_vuoto`: what an empty maximum stands for.
void leggi_limiti(int n, float massimo_vuoto) {
    for (int r = 1; r <= n; ++r) {
        valori_masc[1][r] = valori_masc[2][r] = 0;
        valori_masc[1][r] = numero_o(tab_limiti_specie(campo_limiti("min", r)).valore(), 0.f);
        valori_masc[2][r] = numero_o(tab_limiti_specie(campo_limiti("max", r)).valore(), massimo_vuoto);
    }
}

void carica_limiti_classe() {
    MDIalimenti.Label2.Caption(etichette_maschera[1] + " " + etichette_maschera[2] + " " + etichette_maschera[3]);
    voci(10);
    if (etichette_maschera[1].empty() && etichette_maschera[2].empty()) return;
    if (!cerca_limiti(chiave_classe())) {
        if (avviso_ok_annulla("Record non trovato. Vuoi aggiungere vincoli per alimento con tali caratteristiche",
                              "Vincoli") != ui::risposta_ok)
            return;
        const std::vector<db::Valore> chiave = chiave_classe();
        tab_limiti_specie.add_new();
        for (int k = 0; k < 4; ++k) tab_limiti_specie.scrivi(k, chiave[static_cast<std::size_t>(k)]);
        tab_limiti_specie.update();
        cerca_limiti(chiave);
    }
    // A feed class without limits is used from 0 to 100 %: an empty
    // maximum shown and saved as 100, never turned into 0.
    leggi_limiti(10, 100.f);
    mostra();
}

void carica_limiti_categoria() {
    voci(14);
    riga_limiti_categoria.reset();
    cerca_limiti(chiave_limiti(etichette_maschera[2], "", ""));
    leggi_limiti(14, 0.f);
    riga_limiti_categoria = tab_limiti_specie.segnalibro();
    mostra();
}

void scrivi_limiti() {
    tab_limiti_specie.edit();
    for (int r = 1; r <= n_voci_maschera[2]; ++r) {
        tab_limiti_specie(campo_limiti("min", r)) = valori_masc[1][r];
        tab_limiti_specie(campo_limiti("max", r)) = valori_masc[2][r];
    }
    tab_limiti_specie.update();
}

}  // namespace

void fill_fattori() {
    proteggi("fill_fattori", [] {
        switch (modo_lavoro) {
        case 52: return carica_limiti_classe();
        case 53: return carica_limiti_categoria();
        default: return carica_fattori();
        }
    });
}

void salva_fattori() {
    proteggi("salva_fattori", [] {
        switch (modo_lavoro) {
        case 52:
            if (cerca_limiti(chiave_classe())) scrivi_limiti();
            return;
        case 53:
            // The row the last load read, wherever the table's cursor went since.
            if (!riga_limiti_categoria) throw Errore(err::nessun_record_corrente);
            tab_limiti_specie.vai_a(*riga_limiti_categoria);
            return scrivi_limiti();
        default: return salva_fattori_perc();
        }
    });
}

}  // namespace mangora
