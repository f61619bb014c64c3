#pragma once
// The shipped program folder configured for a species, as the requirement
// masks find it, with a set database whose group tables are open in
// tab_classif, tab_fabperc and tab_fabcalc.
#include <string>
#include <vector>

#include "parameters/avvio_spedito.h"
#include "platform/db/db.h"

namespace mangora::test {

class GruppiProva : public AvvioSpedito {
protected:
    GruppiProva();
    // Stores group `id` in the set: texts and numbers by field (missing ones
    // Null), correction factors of field 1 of both factor tables, and the
    // requirement of field 1 of both versions (a version of 0 rows is left out).
    void aggiungi_gruppo(int id, const std::vector<db::Valore>& testi, const std::vector<db::Valore>& numeri,
                         const db::Valore& fattore, std::vector<db::Valore> versioni);
    db::Database set;
};

}  // namespace mangora::test
