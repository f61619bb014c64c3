#include "sets/ricalcolo_alimenti.h"

#include <string>
#include <utility>
#include <vector>

#include "core/avvisi.h"
#include "core/stato.h"
#include "core/valori_nutritivi/valori_nutritivi.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/formule_esterne.h"
#include "parameters/stato.h"
#include "sets/alimenti_set.h"
#include "sets/dati_in_maschera.h"
#include "sets/database_set.h"
#include "sets/stato.h"

namespace mangora {

namespace {

// Place and name of every "alimenti" row, in stored order.
std::vector<std::pair<float, std::string>> alimenti_del_set() {
    std::vector<std::pair<float, std::string>> r;
    db::Recordset t = db_set.apri_tabella("alimenti");
    for (t.move_first(); !t.eof(); t.move_next()) {
        const db::Valore p = t("posizione");
        r.emplace_back(p.null() ? 0.0f : p.singola(), t("nome").testo_o_vuoto());
    }
    return r;
}

// The feed at `pos_alimento_attivo`, loaded whole into the masks, gets its
// calculated values recomputed into its row of the set's copy of kind 4.
void ricalcola_alimento() {
    salta_ricalcolo = 0;
    calcola();
    formule_esterne_alimenti(0);
    db::Recordset& calc = tab_dati_set[4];
    calc.edit();
    for (int j = 1; j <= n_param_tipo[4]; ++j) calc(static_cast<int>(campo_dati_par[4][j])) = valori_masc[3][j];
    calc.update();
}

}  // namespace

void ricalcola_alimenti_razione() {
    const auto voci_razione = n_voci_maschera[2];
    const auto maschera = masc_attiva;
    const auto modo = modo_lavoro;
    std::vector<std::string> saltati;
    // In working mode 5 the calculation would compute a group's
    // requirements and write them into the feeds.
    if (modo_lavoro == 5) modo_lavoro = 15;
    tutto_o_niente("ricalcola_alimenti_razione", [&] {
        for (int k = 1; k <= 4; ++k) n_voci_maschera[k] = n_param_tipo[k];
        for (const auto& [posto, nome] : alimenti_del_set()) {
            if (posto <= 0) continue;
            pos_alimento_attivo = posto;
            bool completo = true;
            for (int k = 1; k <= 4 && completo; ++k) {
                masc_attiva = static_cast<std::int16_t>(k);
                completo = carica_dal_set(k);
            }
            if (completo)
                ricalcola_alimento();
            else
                saltati.push_back(nome);
        }
    });
    modo_lavoro = modo;
    n_voci_maschera[2] = voci_razione;
    masc_attiva = maschera;
    if (saltati.empty()) return;
    std::string elenco;
    for (const auto& n : saltati) elenco += "\r" + n;
    avviso("Alimento non trovato: valori nutritivi non ricalcolati per" + elenco, "Errore");
}

void aggiorna_dati_alimenti(int slot, int nrec) {
    tutto_o_niente("aggiorna_dati_alimenti", [slot, nrec] {
        const int posto = pos_alimento.at(slot);
        for (int k = 1; k <= 4; ++k) {
            db::Recordset& set = tab_dati_set[k];
            db::Recordset& origine = tab_dati[k];
            set.indice("nrec");
            set.seek("=", posto);
            origine.indice("nrec");
            origine.seek("=", nrec);
            if (set.nomatch() || origine.nomatch()) throw Errore(err::nessun_record_corrente);
            set.edit();
            for (int j = 1; j <= n_param_tipo[k]; ++j) set(j) = origine(j);
            set.update();
        }
        tab_alimenti_set.edit();
        tab_alimenti_set("nrec") = nrec;
        scrivi_origine(db_attivo);
        tab_alimenti_set.update();
    });
}

}  // namespace mangora
