#include "support/parametri_di_prova.h"

#include "core/stato.h"
#include "support/fixture_db.h"

namespace mangora::test {

ParametriDiProva::ParametriDiProva() {
    std::vector<db::DefCampo> campi{{"n", db::Tipo::Integer},      {"nome_abbr", db::Tipo::Text, 10},
                                    {"min", db::Tipo::Single},     {"max", db::Tipo::Single},
                                    {"maxpar", db::Tipo::Integer}, {"mininp", db::Tipo::Integer}};
    for (int k = 1; k <= 12; ++k) campi.push_back({"maxinp" + std::to_string(k), db::Tipo::Integer});
    std::vector<db::DefIndice> indici{{"n", {"n"}}};
    db_alimenti = crea_database(cartella_.file("analisi.mdb"),
                                {{"param_inp",
                                  campi,
                                  indici,
                                  {{1, "SS", 0, 100},
                                   {2, "PG", 10, 40},
                                   {3, "A", 0, 0, 0, 0, 4, 5},
                                   {6, "B", 0, 100, 0, 0, 4, 5},
                                   {7, "C", 0, 50, 8, 4}}},
                                 {"param_puri", campi, indici, {{1, "P", 0, 100}}},
                                 {"param_calc", campi, indici, {{1, "UFL", 0, 100}}}});
    tab_param[2] = db_alimenti.apri_tabella("param_inp");
    tab_param[3] = db_alimenti.apri_tabella("param_puri");
    tab_param[4] = db_alimenti.apri_tabella("param_calc");
}

ParametriDiProva::~ParametriDiProva() { azzera_stato_core(); }

}  // namespace mangora::test
