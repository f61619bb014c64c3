#pragma once
// Fixture databases built in code: tables from a list of fields, their
// indexes and their rows, in one call.
#include <ostream>
#include <string>
#include <vector>

#include "platform/db/db.h"

namespace mangora::test {

struct TabellaFixture {
    std::string nome;
    std::vector<db::DefCampo> campi;
    std::vector<db::DefIndice> indici;
    std::vector<std::vector<db::Valore>> righe;  // values by ordinal; missing ones stay Null
};

// Creates the tables (fields, indexes, rows in order) in an open database.
void crea_tabelle(db::Database& d, const std::vector<TabellaFixture>& tabelle);
// A new database file at `percorso` holding the tables; returned open.
db::Database crea_database(const std::string& percorso, const std::vector<TabellaFixture>& tabelle);
// Adds rows (values by ordinal) to a table, each stored by itself.
void aggiungi_righe(db::Database& d, const std::string& tabella, const std::vector<std::vector<db::Valore>>& righe);
// Fields named by number, "da" to "a", all of one type.
std::vector<db::DefCampo> campi_numerati(int da, int a, db::Tipo tipo, int dimensione = 255);
// The fields `primi` followed by `altri`.
std::vector<db::DefCampo> unisci(std::vector<db::DefCampo> primi, const std::vector<db::DefCampo>& altri);
// Every row of a table with its values, walked in stored order or along an index.
std::vector<std::vector<db::Valore>> righe_tabella(db::Database& d, const std::string& tabella,
                                                   const std::string& indice = "");

// Field names of a table, in order.
std::vector<std::string> nomi_campi(db::Database& db, const std::string& tabella);
// Everything a database holds, as text: tables, fields with types, indexes, rows.
std::string istantanea(db::Database& db);

}  // namespace mangora::test

namespace mangora::db {
// How test failures print a value.
void PrintTo(const Valore& v, std::ostream* os);
}  // namespace mangora::db
