#pragma once
// Reading the shipped databases of the program folder as the program reads
// them: definition tables in stored order, ord_par in stored order.
#include <string>
#include <vector>

#include "platform/db/db.h"
#include "support/cartella_programma.h"

namespace mangora::test {

inline const std::vector<std::string> specie_spedite{"BOVINI", "SUINI", "EQUINI", "OVINI", "CAPRINI"};
inline const std::vector<std::string> tabelle_parametri{"", "param_class", "param_inp", "param_puri", "param_calc"};
inline const std::vector<std::string> tabelle_dati{"", "dati_class", "dati_inp", "dati_puri", "dati_calc"};

// A row of a definition table as the catalogue build reads it.
struct DefinizioneLetta {
    int n = 0;
    std::string abbr;  // field 4
    std::string nome;  // field 0
};

// The active rows of a definition table in stored order: every row for kind 1,
// up to the first row with a Null abbreviation for kinds 2 to 4.
std::vector<DefinizioneLetta> parametri_attivi(db::Database& d, int tipo);

// The 300 "parabb" of ord_par in stored order ("" for Null); each row's
// "ordine" must be its place in that order.
std::vector<std::string> righe_ord_par(db::Database& d);

// The codes of fields [da, da + quanti) of the current row up to the first 0 or Null.
std::vector<int> elenco_codici(db::Recordset& t, int da, int quanti);

std::vector<std::string> nomi_campi(db::Recordset& t);

// A list row of a species' order table, sought as the program seeks it.
bool cerca_riga_ordine(db::Recordset& t, int categoria, const std::string& tipo, const std::string& profilo);

// The profiles as the species configuration lists them: distinct names in
// index "categoria" order up to the first row of category 2, that row included.
std::vector<std::string> profili_elencati(db::Recordset& ordine);

}  // namespace mangora::test
