#include "gruppi_prova.h"

#include <string>

#include "masks/stato.h"
#include "requirements/stato.h"
#include "sets/chiavi_set.h"
#include "sets/database_set.h"
#include "sets/stato.h"

namespace mangora::test {

namespace {

// The fields after the keys of the slot's row of `tabella` take `campi`;
// no fields remove the row (and a removed row comes back with fields).
void scrivi_riga(db::Recordset& tabella, const std::string& indice, const std::vector<db::Valore>& chiave,
                 const std::vector<db::Valore>& campi) {
    tabella.indice(indice);
    tabella.seek("=", chiave);
    if (campi.empty()) {
        if (!tabella.nomatch()) tabella.elimina();
        return;
    }
    std::vector<db::Valore> riga = chiave;
    riga.insert(riga.end(), campi.begin(), campi.end());
    tabella.nomatch() ? tabella.add_new() : tabella.edit();
    for (std::size_t f = 0; f < riga.size(); ++f) tabella(static_cast<int>(f)) = riga[f];
    tabella.update();
}

}  // namespace

GruppiProva::GruppiProva() {
    apri_modello("BOVINI");
    n_voci_maschera[1] = 20;
    n_voci_maschera[2] = 30;
    Apri_alfavinc(dir_programma, "alfarazi.mdb");
}

GruppiProva::~GruppiProva() { Chiudi_alfavinc(); }

void GruppiProva::registra_gruppo(int id, const std::vector<db::Valore>& testi, const std::vector<db::Valore>& numeri,
                                  const db::Valore& fattore, const std::vector<db::Valore>& versioni) {
    scrivi_riga(tab_classif[1], "gruppo", {id}, testi);
    scrivi_riga(tab_classif[2], "gruppo", {id}, numeri);
    for (int k : {1, 2}) {
        scrivi_riga(tab_fabperc[k], "gruppo", {id}, {fattore});
        // Version 2 in row 10 × mix, version 1 in row 10 × mix + 3.
        for (int v : {0, 1}) {
            const std::vector<db::Valore> chiave = {id, miscela_fabcalc(0, 3 * v)};
            scrivi_riga(tab_fabcalc[k], "gruppomiscela", chiave,
                        static_cast<std::size_t>(v) < versioni.size() ? std::vector{versioni[v]}
                                                                      : std::vector<db::Valore>{});
        }
    }
}

}  // namespace mangora::test
