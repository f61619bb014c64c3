#pragma once
// Small feed databases for the parameter model: the four definition tables,
// "ord_par" and a species order table, built row by row in a test.
#include <map>
#include <string>
#include <vector>

#include "platform/db/db.h"

namespace mangora::test {

// One row of a definition table; Null where the test leaves a field empty.
struct RigaParametro {
    db::Valore n;
    db::Valore nome;
    db::Valore abbreviazione;  // Null: not an active parameter (kinds 2 to 4)
    db::Valore unita = "%";
    db::Valore unita_tot = "g";
    db::Valore esp_alim;
    db::Valore esp_concentr;
    db::Valore campo_1;        // field "1": print selection / no-recalculation mark
    db::Valore brill;
    db::Valore fattore_brill;
};

// Rows n = 1..quanti named and abbreviated prefix + n, then (up to `righe`)
// rows without abbreviation.
std::vector<RigaParametro> parametri_numerati(const std::string& prefisso, int quanti, int righe = 0);

// "param_class" / "param_inp" / "param_puri" / "param_calc" with the layout
// the program reads (positions 0 to 8, "0".."14", "Brill", "Brill-Fattore")
// and the index "n".
void crea_tabella_parametri(db::Database& d, const std::string& nome, const std::vector<RigaParametro>& righe);

// "ord_par" with its 300 rows: `parabb` by "ordine" (1..300), "" elsewhere.
void crea_ord_par(db::Database& d, const std::map<int, std::string>& parabb);

struct RigaOrdineSpecie {
    int categoria;
    std::string tipo;
    std::string nome;
    std::vector<int> codici;  // fields "1".."200"; the rest stay Null
};
// "ord_" + species with its four indexes.
void crea_ord_specie(db::Database& d, const std::string& specie, const std::vector<RigaOrdineSpecie>& righe);

// An order string of 100 slots from the abbreviations of slots 1, 2, ...
std::string ordine_di(const std::vector<std::string>& abbreviazioni);

// Opens db_alimenti on `d` and tab_param(1..4) on its definition tables.
void apri_tabelle_parametri(db::Database& d);

}  // namespace mangora::test
