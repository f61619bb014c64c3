#pragma once
// Set databases for the tests: a fresh state, an empty program folder,
// scripted boxes, sets made from the current layout, and the rows of a slot
// to compare before and after a change.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/db/db.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"

namespace mangora::test {

using RigheTabella = std::vector<std::vector<db::Valore>>;

class SetDiProva : public ::testing::Test {
protected:
    SetDiProva();
    ~SetDiProva() override;
    // A new set of the program folder with `slot` empty slots, not opened.
    std::string crea_set(int slot, const std::string& nome = "prova.mdb");
    // Apri_alfavinc on a file of the program folder.
    void apri(const std::string& nome = "prova.mdb");
    // A group in use: a row of "gruppi" of the open set.
    void gruppo(const std::string& nome, int id, const db::Valore& specie = {});

    CartellaProgramma cartella{true};
    DialoghiScriptati dialoghi;
};

// Writes into every row of slot g values that tell it from other slots.
void segna_slot(db::Database& d, int g);
// The rows of slot g in every table, in key order, without their slot key
// (a mix row without its key either).
std::map<std::string, RigheTabella> righe_slot(db::Database& d, int g);
// Gives "miscele" the oldest layout's keys, 1000 mix + 12 group + 10
// variant, with mixes 1 to 10 under group 0; each row marks its current key
// in field "1".
void chiavi_vecchie_miscele(db::Database& d);
// Keeps the first `campi` fields of a table with its rows, under `indici`.
void ricrea(db::Database& d, const std::string& t, int campi, const std::vector<db::DefIndice>& indici);
// Number of rows of a table.
long righe(db::Database& d, const std::string& tabella);

}  // namespace mangora::test
