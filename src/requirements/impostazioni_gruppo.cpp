// Requirement settings of a group. Reads the category of the active group
// (c = its first character, s = its second, "0" when blank), the active
// profile, the ration parameter list and the open set's group tables; the
// defaults live in the species table of "par_fab.mdb" and in the factor
// tables "perc" of both the requirement and the feed database.
#include "requirements/impostazioni_gruppo.h"

#include "core/avvisi.h"
#include "core/stato.h"
#include "core/tabelle_specie.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/lista_razione.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "requirements/caratteristiche_gruppo.h"
#include "requirements/stato.h"
#include "sets/stato.h"

namespace mangora {

namespace {

std::string categoria_codice() { return categoria_attiva.substr(0, 1); }

// The subcategory character; a blank (or none) is written "0".
std::string sottocategoria() {
    if (categoria_attiva.size() < 2 || categoria_attiva[1] == ' ') return "0";
    return categoria_attiva.substr(1, 1);
}

std::string campo_predefinito() { return categoria_codice() + "def" + sottocategoria(); }

// The row key of the category's default factors: minus the category code
// followed by the character code of its second character ("2 - " → −232).
int chiave_predefinita() {
    const unsigned char secondo = categoria_attiva.size() < 2 ? ' ' : static_cast<unsigned char>(categoria_attiva[1]);
    return -static_cast<int>(Val(categoria_codice() + std::to_string(secondo)));
}

// Runs `f(i, F)` for every ration parameter row of kind k + 1, F being the
// parameter's field in its feed value table.
template <class Fn>
void per_righe_del_tipo(int k, Fn f) {
    for (int i = 1; i <= n_param_raz; ++i)
        if (tipo_par_raz[i] == k + 1) f(i, static_cast<int>(campo_dati_par[k + 1][slot_par_raz[i]]));
}

// Element 1 or 2 of the set's table pairs: the tables of kind 1 or 3.
int tabella_del_tipo(int k) { return k == 1 ? 1 : 2; }

// Masks 1 and 2 from the defaults of the category, row by row up to the
// first row without a position.
void predefiniti_caratteristiche(int m) {
    tab_fabbisogni_specie.indice(categoria_codice() + (m == 1 ? "post" : "posn"));
    for (int r = 1; r <= n_voci_maschera[m]; ++r) {
        tab_fabbisogni_specie.seek("=", r);
        if (tab_fabbisogni_specie.nomatch()) {
            testi_masc[1][1] = nome_gruppo_attivo;
            for (int q = r; q <= n_voci_maschera[m]; ++q) {
                if (m == 1) testi_masc[1][q].clear();
                else valori_masc[1][q] = 0;
            }
            break;
        }
        const float risposta = tab_fabbisogni_specie(campo_predefinito()).singola();
        valori_masc[m - 1][r] = risposta;
        if (m == 1) testi_masc[1][r] = tab_fabbisogni_specie("risp" + testo_numero(risposta)).testo();
    }
    if (m == 1) ord_par_raz(db::Valore(categoria_codice()), 0, "ordine");
}

// Mask 3 from the profile's default factors of the category, else from the
// category's own correction row.
void predefiniti_fattori() {
    for (int k : {1, 3}) {
        tab_perc_specie = db_alimenti.apri_tabella(tabella_perc_specie(std::to_string(k)));
        tab_perc_specie.indice("nnome");
        tab_perc_specie.seek("=", {chiave_predefinita(), tecnico_attivo});
        if (tab_perc_specie.nomatch()) tab_perc_specie.seek("=", {Val(categoria_codice()), tecnico_attivo});
        if (tab_perc_specie.nomatch()) throw Errore(err::nessun_record_corrente);
        per_righe_del_tipo(k, [](int i, int F) {
            const db::Valore v = tab_perc_specie(F + 1);
            valori_masc[2][i] = v.null() ? 1.0f : v.singola();
        });
    }
}

// Seeks the active group's row of the set table `t`; false when it has none.
bool trova_gruppo(db::Recordset& t, const std::string& indice, const std::vector<db::Valore>& chiave) {
    t.indice(indice);
    t.seek("=", chiave);
    return !t.nomatch();
}

// Masks 1 and 2 from the stored group; false when its row is missing.
bool gruppo_caratteristiche(int m) {
    db::Recordset& t = tab_classif[m];
    if (!trova_gruppo(t, "gruppo", {id_gruppo_attivo})) return false;
    for (int r = 1; r <= n_voci_maschera[m]; ++r) {
        const db::Valore v = t(r);
        if (m == 1) testi_masc[1][r] = v.testo_o_vuoto();
        else valori_masc[1][r] = v.null() ? 0.0f : v.singola();
    }
    if (m == 1) {
        categoria_attiva = testi_masc[1][2];
        ord_par_raz(db::Valore(categoria_attiva.substr(0, 1)), 0, "ordine");
    }
    return true;
}

// One version of the computed requirements of mask 4 from row `miscela` of
// fabcalc1 and fabcalc3; shown when the mask's button selects it.
bool gruppo_versione(int versione, int miscela) {
    const bool mostrata = GroupPush3D1_maschera[4].Value() == (versione == 1);
    for (int k : {1, 3}) {
        db::Recordset& t = tab_fabcalc[tabella_del_tipo(k)];
        if (!trova_gruppo(t, "gruppomiscela", {id_gruppo_attivo, miscela})) return false;
        per_righe_del_tipo(k, [&](int i, int F) {
            const db::Valore v = t(F + 1);
            const float fabbisogno = v.null() ? 0.0f : v.singola();
            fabb_alternativi[versione][i] = fabbisogno;
            if (mostrata) valori_masc[3][i] = fabbisogno;
        });
    }
    return true;
}

// Masks 3 and 4 from the stored group; false when a row is missing.
bool gruppo_fabbisogni(int m, int mix) {
    if (m == 3) {
        for (int k : {1, 3}) {
            db::Recordset& t = tab_fabperc[tabella_del_tipo(k)];
            if (!trova_gruppo(t, "gruppo", {id_gruppo_attivo})) return false;
            per_righe_del_tipo(k, [&](int i, int F) {
                const db::Valore v = t(F);
                valori_masc[2][i] = v.null() ? 1.0f : v.singola();
            });
        }
        return true;
    }
    if (!gruppo_versione(2, 10 * mix)) return false;
    if (!gruppo_versione(1, 10 * mix + 3)) {
        // Reloading every mask from the defaults would let a later save
        // replace the group's own characteristics: version 1 stays empty.
        avviso_muto(nome_gruppo_attivo + " non trovato negli archivi. Ripristino condizioni di default",
                    "Messaggio errore");
        const bool mostrata = GroupPush3D1_maschera[4].Value();
        for (int k : {1, 3})
            per_righe_del_tipo(k, [&](int i, int) {
                fabb_alternativi[1][i] = 0;
                if (mostrata) valori_masc[3][i] = 0;
            });
    }
    return true;
}

}  // namespace

void chiamafab(int mix) {
    proteggi("chiamafab", [mix] {
        if (MDIalimenti.Combo2.ListCount() == 0) categoria_attiva = modo_formula == 1 ? "9 - " : "2 - ";
        const int m = masc_attiva;
        if (gruppo_default == 1) {
            if (m == 1 || m == 2) predefiniti_caratteristiche(m);
            if (m == 3) predefiniti_fattori();
            return;
        }
        const bool trovato = m <= 2 ? gruppo_caratteristiche(m) : gruppo_fabbisogni(m, mix);
        if (!trovato) gruppo_non_trovato();
    });
}

void salvafabbiconfig(const std::string& nuova_categoria) {
    proteggi("salvafabbiconfig", [&] {
        const std::string c = categoria_codice();
        const std::string predefinito = campo_predefinito();
        db::Recordset& t = tab_fabbisogni_specie;

        // A text default changes only when the shown text is one of the answers.
        masc_attiva = 1;
        t.indice(c + "post");
        for (int r = 1; r <= n_voci_maschera[1]; ++r) {
            t.seek("=", r);
            if (t.nomatch() || testi_masc[1][r].empty()) continue;
            for (int k = 1; k <= 60; ++k) {
                const std::string campo = "risp" + std::to_string(k);
                const db::Valore risposta = t(campo);
                if (risposta.null() || risposta.testo() != testi_masc[1][r]) continue;
                t.edit();
                if (r == 2) t(campo) = nuova_categoria;
                t(predefinito) = k;
                t.update();
                break;
            }
        }

        masc_attiva = 2;
        t.indice(c + "posn");
        for (int r = 1; r <= n_voci_maschera[2]; ++r) {
            t.seek("=", r);
            if (t.nomatch()) continue;
            t.edit();
            t(predefinito) = valori_masc[1][r];
            t.update();
        }

        // The factors belong to the active profile, in both databases: the
        // requirement database seeds feed databases configured later.
        masc_attiva = 3;
        for (int k : {1, 3})
            for (db::Database* d : {&db_par_fab, &db_alimenti}) {
                tab_perc_specie = d->apri_tabella(tabella_perc_specie(std::to_string(k)));
                tab_perc_specie.indice("nnome");
                tab_perc_specie.seek("=", {chiave_predefinita(), tecnico_attivo});
                if (tab_perc_specie.nomatch()) {
                    tab_perc_specie.add_new();
                    tab_perc_specie(0) = chiave_predefinita();
                    tab_perc_specie(1) = tecnico_attivo;
                } else {
                    tab_perc_specie.edit();
                }
                per_righe_del_tipo(k, [](int i, int F) { tab_perc_specie(F + 1) = valori_masc[2][i]; });
                tab_perc_specie.update();
            }
        masc_attiva = 1;
        n_masc_nomi = 1;
    });
}

}  // namespace mangora
