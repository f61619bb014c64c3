#pragma once
// Databases built by the tests through the database layer, and a fixture
// that gives each test a fresh state and an empty program folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/db.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "support/fixture_db.h"

namespace mangora::test {

// A feed database of the oldest layout: definition tables of 5 fields,
// "dati_class" of `campi_dati_class` fields ("nrec", "1", ...) without the
// index "codice", value tables, "interne" and the 14 feed categories; no
// "ord_par". `campi_param_class` widens "param_class" alone.
struct OpzioniDbVecchio {
    int campi_param_class = 5;
    int campi_dati_class = 13;
    std::vector<std::string> categorie = {
        "F.FIENO",        "F.F.VERDE",          "F.INSILATI",  "F.SOTTOPRODOTTI",  "C.M.C.I. MANGIMI",
        "C.GRANELLE",     "C.FDE.FARINE ESTR.", "C.PANELLI SEMI", "C.SOTTOPRODOTTI", "C.ORIGINE ANIMALE",
        "C.GRASSI",       "C.INTEGRATORI",      "C.ALTRO",     "C.MELASSI LIQUIDI"};
};
void crea_db_vecchio(const std::string& percorso, const OpzioniDbVecchio& o = {});

// Replaces the rows of the list "categoria" of an open database (`nome_null` writes a Null).
inline const std::string nome_null = "\x01";
void riscrivi_categorie(db::Database& db, const std::vector<std::string>& nomi);


// A workbook whose cell A1 holds `a1`, and that cell read back.
void scrivi_cartella(const std::string& percorso, const std::string& a1);
std::string leggi_a1(const std::string& percorso);

// Each test: state reset, an empty program folder holding "formule.xlsx",
// and scripted boxes (an unexpected box fails the test).
class ConDatabase : public ::testing::Test {
protected:
    ConDatabase();
    ~ConDatabase() override;
    CartellaProgramma cartella{true};
    DialoghiScriptati dialoghi;
};

}  // namespace mangora::test
