#pragma once
// Set databases for the tests: a fresh state, an empty program folder,
// scripted boxes, sets made from the current layout, and the rows of a slot
// to compare before and after a change.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/stato.h"
#include "platform/db/db.h"
#include "sets/stato.h"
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

// A set of 3 slots with groups "A" (1) and "B" (2), species BOVINI, two
// feeds at places 1 and 5; fields of its ration and mix rows by name.
class DueGruppi : public SetDiProva {
protected:
    DueGruppi() {
        crea_set(3);
        apri();
        gruppo("A", 1);
        gruppo("B", 2);
        specie_attiva = "BOVINI";
        n_alimenti = 2;
        pos_alimento[1] = 1;
        pos_alimento[2] = 5;
    }
    void scrivi(const std::string& sql, const std::vector<db::Valore>& p = {}) { db_set.esegui(sql, p); }
    db::Valore leggi(const std::string& sql, const std::vector<db::Valore>& p = {}) {
        return db_set.query(sql, p).leggi(0);
    }
    // Field "campo" of a ration row, and of a mix row by key.
    db::Valore razione(int g, const std::string& riga, const std::string& campo) {
        return leggi("SELECT \"" + campo + "\" FROM razione WHERE gruppo = ? AND razione = ?", {g, riga});
    }
    db::Valore miscela(int chiave, const std::string& campo) {
        return leggi("SELECT \"" + campo + "\" FROM miscele WHERE miscela = ?", {chiave});
    }
    void razione(int g, const std::string& riga, const std::string& campo, const db::Valore& v) {
        scrivi("UPDATE razione SET \"" + campo + "\" = ? WHERE gruppo = ? AND razione = ?", {v, g, riga});
    }
    void miscela(int chiave, const std::string& campo, const db::Valore& v) {
        scrivi("UPDATE miscele SET \"" + campo + "\" = ? WHERE miscela = ?", {v, chiave});
    }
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
