#pragma once
// Writing a feed of the feed database: the whole feed shown in the four feed
// masks, one cell typed into the search window's result grid, and the
// record number a new feed takes.
#include <cstddef>
#include <vector>

#include "core/stato.h"

namespace mangora {

// Writes the four masks into the rows on which `tab_dati`(1..4) stand (in
// edit or add state), with `nrec_corrente` in field 0, and leaves each table
// editing that feed's row, so the next save rewrites the same rows.
void salvarec();
// Writes the current cell of the result grid into field `campo` of feed
// `nrec_corrente` in the table of kind `masc_attiva`; numbers typed in the
// as-fed view are stored on dry matter.
void salva_alimento(int campo);

// The smallest record number from 1 to 30000 that has no row in
// "dati_class" of database `d` (the feed database, or the second one an
// export writes to), 401 and 402 excluded: the keyboard feed and the
// averages reuse those records and would overwrite a feed given either.
// 0 when every number is taken.
int primo_nrec_libero(db::Database& d = db_alimenti);
// The same numbers one after another, for many new feeds written in a row:
// the used numbers are read once, and each number given counts as taken
// from then on (the caller writes its feed or leaves it free).
class NrecLiberi {
public:
    explicit NrecLiberi(db::Database& d = db_alimenti);
    // The next free number; 0 when none is left.
    int prossimo();

private:
    std::vector<double> usati_;  // in increasing order
    std::size_t indice_ = 0;
    int candidato_ = 1;
};

// A single-precision value cut to three decimals with the data-origin digit
// 1 in the fourth, the mark of a value entered rather than read from the
// original database.
float valore_marcato(float v);

}  // namespace mangora
