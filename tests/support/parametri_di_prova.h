#pragma once
// The parameter definition tables of a feed database in a temporary program
// folder, open in tab_param(2..4) as start-up leaves them: fields n,
// nome_abbr, min, max, maxpar, mininp, maxinp1..12 and the index "n". The
// input parameters: 1 dry matter (0..100), 2 min 10 max 40, 3 max 0 less
// params 4 and 5, 6 max 100 less the same, 7 max by param 8 plus param 4 on
// the minimum; pure and calculated: 1 (0..100).
#include "support/cartella_programma.h"

namespace mangora::test {

class ParametriDiProva {
public:
    ParametriDiProva();
    ~ParametriDiProva();

private:
    CartellaProgramma cartella_{true};
};

}  // namespace mangora::test
