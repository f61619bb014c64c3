#pragma once
// The program started on a copy of the shipped folder, with the sets and
// the files of the exchange tests: feed workbooks, Brill workbooks and
// Format text files, written as the user's programs would write them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/db/db.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora::test {

using Campi = std::map<int, db::Valore>;                           // field → value
using Riga = std::map<int, std::variant<double, std::string>>;     // column → content
using Righe = std::map<int, Riga>;                                 // row → cells

class FogliDiProva : public ::testing::Test {
protected:
    struct Azzera {
        Azzera() { azzera_stato_programma(); }
    };
    FogliDiProva();
    ~FogliDiProva() override;

    // A new ration set with its group "Vacche": the ration workspace opens;
    // with `chiudi` it is closed again, the set staying open. The set then
    // counts as saved, and the boxes shown so far are forgotten.
    void set_razioni(bool chiudi = false);
    // A new formula set whose formulas (groups 1, 2, ...) bear these names,
    // its workspace closed; as saved, as above.
    void set_formule(const std::vector<std::string>& formule);
    // Feeds of the feed database added to the open set, its list rebuilt.
    void alimenti_dal_database(std::initializer_list<int> nrec);
    // A feed written straight into the open set at place p ("alimenti" and
    // its four rows; fields not given stay empty), its list rebuilt.
    void alimento_nel_set(int p, const std::string& nome, const Campi& classe, const Campi& inp = {},
                          const Campi& puri = {}, const Campi& calc = {});
    // A field of a feed of the set's copy of a value table (kind 1..4) or of
    // the feed database's table; Null when the row or the value is missing.
    db::Valore valore_set(int tipo, double posizione, int campo);
    db::Valore valore_db(int tipo, int nrec, int campo);
    // The rows of "alimenti" of the open set, in place order: place, nrec, name, origin.
    std::vector<std::vector<db::Valore>> alimenti_set();
    // The number of rows of a table of the feed database.
    long righe_db(const std::string& tabella);

    std::string file(const std::string& nome) const { return cartella.file(nome); }
    // A workbook whose first sheet holds these cells, as a spreadsheet program saves it.
    std::string cartella_xlsx(const std::string& nome, const Righe& righe) const;
    // The same with every text stored inside its cell ("inlineStr"), as
    // several writers save one, and no table of shared strings.
    std::string cartella_xlsx_in_linea(const std::string& nome, const Righe& righe) const;
    // A text file of these lines, each ended by CR LF.
    std::string file_testo(const std::string& nome, const std::vector<std::string>& righe) const;

    Azzera azzera;
    CartellaProgramma cartella;
    DialoghiScriptati d;
};

// The parameter number of kind `tipo` whose value lies in field `campo`.
int parametro_del_campo(int tipo, int campo);

}  // namespace mangora::test
