#pragma once
// A set with feeds beside a small feed database: the open set of two group
// slots, the feed database's four value tables open in `tab_dati`, and the
// catalogue's numbering (mask row j of every kind is field j).
#include <map>
#include <string>

#include "platform/db/db.h"
#include "set_di_prova.h"

namespace mangora::test {

using Campi = std::map<int, db::Valore>;  // field ordinal → value

class AlimentiDiProva : public SetDiProva {
protected:
    AlimentiDiProva();
    ~AlimentiDiProva() override;

    // A record of the feed database in the tables of the kinds given (1..4).
    void record(int nrec, const Campi& classe, const Campi& inp = {}, const Campi& puri = {}, const Campi& calc = {},
                const std::string& tipi = "1234");
    // A feed of the set at place p: its "alimenti" row and its four rows.
    void alimento(int p, const std::string& nome, int nrec = 1, const Campi& inp = {}, const Campi& puri = {},
                  const Campi& calc = {});
    // Field `campo` of the row keyed `chiave` in `tabella` of the set (Null when absent).
    db::Valore set(const std::string& tabella, const std::string& indice, const std::vector<db::Valore>& chiave,
                   const std::string& campo);
    // Writes one field of a set row.
    void scrivi_set(const std::string& tabella, const std::string& indice, const std::vector<db::Valore>& chiave,
                    const std::string& campo, const db::Valore& v);
    // Rows of a table of the set or of the feed database keyed `chiave` in "nrec".
    long righe_nrec(db::Database& d, const std::string& tabella, double chiave);
};

}  // namespace mangora::test
