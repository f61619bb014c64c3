#pragma once
// The shipped program folder configured for a species, as the requirement
// masks find it, with the shipped working copy of the ration set open
// through the set subsystem.
#include <vector>

#include "parameters/avvio_spedito.h"
#include "platform/db/db.h"

namespace mangora::test {

class GruppiProva : public AvvioSpedito {
protected:
    GruppiProva();
    ~GruppiProva() override;
    // Stores group `id` in its slot: texts and numbers by field (missing
    // ones Null), the correction factor of field 1 of both factor tables,
    // and the requirement of field 1 of versions 2 and 1. An empty list, and
    // a version not given, removes the slot's row, as in a set that lost it.
    static void registra_gruppo(int id, const std::vector<db::Valore>& testi, const std::vector<db::Valore>& numeri,
                                const db::Valore& fattore, const std::vector<db::Valore>& versioni);
};

}  // namespace mangora::test
