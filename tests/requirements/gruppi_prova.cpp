#include "gruppi_prova.h"

#include "masks/stato.h"
#include "requirements/stato.h"
#include "support/fixture_db.h"

namespace mangora::test {

GruppiProva::GruppiProva() {
    apri_modello("BOVINI");
    n_voci_maschera[1] = 20;
    n_voci_maschera[2] = 30;
    const std::vector<db::DefCampo> gruppo = {{"gruppo", db::Tipo::Integer}};
    const std::vector<db::DefIndice> per_gruppo = {{"gruppo", {"gruppo"}}};
    const std::vector<db::DefIndice> per_miscela = {{"gruppomiscela", {"gruppo", "miscela"}}};
    const auto calcolati = unisci(unisci(gruppo, {{"miscela", db::Tipo::Integer}}), campi_numerati(1, 100, db::Tipo::Single));
    set = crea_database(cartella.file("set.mdb"),
                        {{"classif1", unisci(gruppo, campi_numerati(1, 20, db::Tipo::Text, 50)), per_gruppo, {}},
                         {"classif2", unisci(gruppo, campi_numerati(1, 30, db::Tipo::Double)), per_gruppo, {}},
                         {"fabperc1", unisci(gruppo, campi_numerati(1, 100, db::Tipo::Single)), per_gruppo, {}},
                         {"fabperc3", unisci(gruppo, campi_numerati(1, 100, db::Tipo::Single)), per_gruppo, {}},
                         {"fabcalc1", calcolati, per_miscela, {}},
                         {"fabcalc3", calcolati, per_miscela, {}}});
    for (int k : {1, 2}) {
        tab_classif[k] = set.apri_tabella("classif" + std::to_string(k));
        tab_fabperc[k] = set.apri_tabella(k == 1 ? "fabperc1" : "fabperc3");
        tab_fabcalc[k] = set.apri_tabella(k == 1 ? "fabcalc1" : "fabcalc3");
    }
}

void GruppiProva::aggiungi_gruppo(int id, const std::vector<db::Valore>& testi, const std::vector<db::Valore>& numeri,
                                  const db::Valore& fattore, std::vector<db::Valore> versioni) {
    auto riga = [id](const std::vector<db::Valore>& campi) {
        std::vector<db::Valore> r{id};
        r.insert(r.end(), campi.begin(), campi.end());
        return r;
    };
    if (!testi.empty()) aggiungi_righe(set, "classif1", {riga(testi)});
    if (!numeri.empty()) aggiungi_righe(set, "classif2", {riga(numeri)});
    for (const char* t : {"fabperc1", "fabperc3"}) aggiungi_righe(set, t, {riga({fattore})});
    // Version 2 in row 10 × mix, version 1 in row 10 × mix + 3.
    const int miscele[] = {0, 3};
    for (std::size_t v = 0; v < versioni.size(); ++v)
        for (const char* t : {"fabcalc1", "fabcalc3"}) aggiungi_righe(set, t, {riga({miscele[v], versioni[v]})});
}

}  // namespace mangora::test
