// Reads: the requirement masks (valori_masc, testi_masc), the ration
// parameter list, the species tables of the feed database (constraint flags
// in "ord_<SPECIE>", factors in "perc<SS>1"/"perc<SS>3"), the main window's
// "Aminoacidi (totali/bypass)" check. Writes the set's group rows.
#include "sets/fabbisogni_gruppo.h"

#include <functional>
#include <string>

#include "core/avvisi.h"
#include "core/stato.h"
#include "core/tabelle_specie.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "models/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "requirements/stato.h"
#include "sets/chiavi_set.h"
#include "sets/gruppi.h"
#include "sets/stato.h"

namespace mangora {

namespace {

// The set tables of each parameter kind: 1 input ("...1", kind 2), 2
// calculated ("...3", kind 4).
constexpr int tipo_tabella(int t) { return 2 * t; }
std::string suffisso_tabella(int t) { return t == 1 ? "1" : "3"; }

int campo(int r) { return static_cast<int>(campo_dati_par[tipo_par_raz[r]][slot_par_raz[r]]); }

// The by-pass factor F of the amino-acid fields 59..70 from the requirement
// vector `v` (by position): (code 122 / code 2) / cost_corn_29, 1 when the
// menu check is off or either requirement is not positive. A divisor of 0
// would store infinities: it counts as no factor.
double fattore_aa(const std::function<double(int)>& v) {
    if (!vista.mdi.aa_tot_byp) return 1;
    const double r122 = pos_par_raz[122] ? v(pos_par_raz[122]) : 0;
    const double r2 = pos_par_raz[2] ? v(pos_par_raz[2]) : 0;
    if (r122 <= 0 || r2 <= 0 || cost_corn_29 <= 0) return 1;
    return r122 / r2 / cost_corn_29;
}
double fattore_campo(int c, double F) { return c > 58 && c < 71 ? F : 1; }

void gruppo_mancante() { avviso("Nome gruppo non trovato. Non posso salvare", "Messaggio errore"); }

// Seeks the active group's row of a set table; false after the message when missing.
bool trova(db::Recordset& t, const std::string& indice, const std::vector<db::Valore>& chiave) {
    t.indice(indice);
    t.seek("=", chiave);
    if (t.nomatch()) gruppo_mancante();
    return !t.nomatch();
}

// Step 3 of salvafabbi: the name (in the requirement mode) and the characteristics.
bool salva_caratteristiche() {
    if (modo_lavoro == 5) {
        std::string& nome = testi_masc[1][1];
        if (Trim(nome).empty()) {
            avviso("Non è stato impostato un nome al gruppo. Ripristino il nome originale", "Avvertimento");
            nome = nome_gruppo_attivo;
        }
        MDIalimenti.Combo2.List(static_cast<int>(indice_gruppo_combo), nome);
        cerca_gruppo_attivo(0);
        tab_gruppi.edit();
        nome_gruppo_attivo = nome;
        tab_gruppi(0) = nome;
        tab_gruppi(3) = specie_attiva;
        tab_gruppi.update();
    }
    for (int m = 1; m <= 2; ++m) {
        db::Recordset& t = tab_classif[m];
        if (!trova(t, "gruppo", {id_gruppo_attivo})) return false;
        t.edit();
        for (int k = 1; k <= n_voci_maschera[m]; ++k) {
            if (m == 1) t(k) = testi_masc[1][k];
            else t(k) = valori_masc[1][k];
        }
        t.update();
    }
    return true;
}

// The minimum (v 1) or maximum (v 2) sign of a constraint flag.
int segno(const db::Valore& flag, int v) {
    const double f = flag.null() ? 0 : flag.numero();
    const bool attivo = v == 1 ? (f == 1 || f == 3) : (f == 2 || f == 3);
    return attivo ? 1 : -1;
}

// Step 5: kinds 0..2 of `mix`, bounds signed by the constraint flags.
bool salva_tipi_012(int mix) {
    const int cifra = static_cast<int>(Val(categoria_attiva.substr(0, 1)));
    tab_ord_specie.indice("categoriatiponome");
    tab_ord_specie.seek("=", {cifra, modo_formula == 0 && mix == 0 ? "vinc_r" : "vinc_m", tecnico_attivo});
    const int base = modo_formula == 1 ? 50 : 10;
    const double F = fattore_aa([](int r) { return valori_masc[3][r]; });
    for (int v = 0; v <= 2; ++v) {
        for (int t = 1; t <= 2; ++t) {
            db::Recordset perc;
            if (v > 0) {
                perc = db_alimenti.apri_tabella(tabella_perc_specie(suffisso_tabella(t)));
                perc.indice("nnome");
                perc.seek("=", {base + 10 * (v - 1) + cifra, tecnico_attivo});
            }
            db::Recordset& riga = tab_fabcalc[t];
            if (!trova(riga, "gruppomiscela", {id_gruppo_attivo, miscela_fabcalc(mix, v)})) return false;
            riga.edit();
            for (int r = 1; r <= n_righe_par_raz; ++r) {
                if (tipo_par_raz[r] != tipo_tabella(t)) continue;
                const int c = campo(r);
                const double R = valori_masc[3][r] / fattore_campo(c, F);
                if (v == 0) {
                    riga(ordinale_fabcalc(c)) = R;
                    continue;
                }
                const db::Valore fattore = perc(c + 1);
                const int codice = slot_par_raz[r] + (t == 2 ? 100 : 0);
                riga(ordinale_fabcalc(c)) =
                    fattore.null() ? db::Valore{} : db::Valore(R * fattore.numero() * segno(tab_ord_specie(codice + 2), v));
            }
            riga.update();
        }
    }
    return true;
}

// Step 6: the correction factors.
bool salva_fattori() {
    for (int t = 1; t <= 2; ++t) {
        db::Recordset& riga = tab_fabperc[t];
        if (!trova(riga, "gruppo", {id_gruppo_attivo})) return false;
        riga.edit();
        for (int r = 1; r <= n_param_raz; ++r)
            if (tipo_par_raz[r] == tipo_tabella(t)) riga(campo(r)) = valori_masc[2][r];
        riga.update();
    }
    return true;
}

// Step 7: in the requirement mode kind 3 takes version 1 and kind 0 version
// 2 of the computed requirement, without the by-pass factor.
void salva_versioni(int mix) {
    for (int t = 1; t <= 2; ++t) {
        db::Recordset& riga = tab_fabcalc[t];
        for (auto [v, versione] : {std::pair{3, 1}, std::pair{0, 2}}) {
            if (!trova(riga, "gruppomiscela", {id_gruppo_attivo, miscela_fabcalc(mix, v)})) return;
            riga.edit();
            for (int r = 1; r <= n_righe_par_raz; ++r)
                if (tipo_par_raz[r] == tipo_tabella(t)) riga(ordinale_fabcalc(campo(r))) = fabb_alternativi[versione][r];
            riga.update();
        }
    }
}

}  // namespace

void salvafabbi(int mix, int con_fattori) {
    proteggi("salvafabbi", [=] {
        fabbisogni_modificati = 0;
        if (modo_formula == 1)
            for (int r = 1; r <= n_param_raz; ++r) fabb_alternativi[1][r] = fabb_alternativi[2][r] = valori_masc[3][r];
        if (mix == 0 && !salva_caratteristiche()) return;
        if (!salva_tipi_012(mix)) return;
        if (con_fattori == 1 && !salva_fattori()) return;
        if (modo_lavoro == 5) salva_versioni(mix);
    });
}

void registra_gruppo_digitato() {
    if (modo_lavoro != 5 || config_modificata != 1) return;
    if (MDIalimenti.GroupPush3D4.Value()) salvafabbi(0, 1);
    config_modificata = 0;
}

void salva_fab() {
    proteggi("salva_fab", [] {
        fabbisogni_modificati = 0;
        const double F = fattore_aa([](int r) { return fabbisogni_attivi[r]; });
        for (int t = 1; t <= 2; ++t) {
            db::Recordset& riga = tab_fabcalc[t];
            riga.indice("gruppomiscela");
            riga.seek("=", {id_gruppo_attivo, chiave_fabcalc});
            riga.edit();
            for (int r = 1; r <= n_param_raz; ++r) {
                if (tipo_par_raz[r] != tipo_tabella(t)) continue;
                const int c = campo(r);
                riga(ordinale_fabcalc(c)) = fabbisogni_attivi[r] / fattore_campo(c, F);
            }
            riga.update();
        }
    });
}

void salva_online() {
    proteggi("salva_online", [] {
        if (vista.mdi.GroupPush3D3 && fabbisogni_modificati == 1) salva_fab();
        gruppo_oldraz_registra();
        chiama_aggancio(aggancio_kg_d_registra);
    });
}

void gruppo_oldraz_registra() {
    proteggi("gruppo_oldraz_registra", [] {
        db::Recordset g = db_set.apri_tabella("generale");
        g.move_first();
        g.edit();
        g("gruppoattivo") = nome_gruppo_attivo;
        g("oldraz") = singola(mix_attivo);
        g.update();
    });
}

void gruppo_oldraz_attivi() {
    proteggi("gruppo_oldraz_attivi", [] {
        db::Recordset g = db_set.apri_tabella("generale");
        nome_gruppo_attivo = g("gruppoattivo").testo_o_vuoto();
        if (const db::Valore v = g("oldraz"); !v.null()) mix_attivo_salvato = v.singola();
    });
}

}  // namespace mangora
