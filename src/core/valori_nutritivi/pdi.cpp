// Protein truly digestible in the intestine (PDI): undegraded dietary
// protein plus the microbial protein that fermentable organic matter (PDIE)
// or degradable nitrogen (PDIN) allows, and the digestible lysine and
// methionine they supply.
#include "core/valori_nutritivi/classi.h"
#include "core/valori_nutritivi/notazione.h"
#include "core/valori_nutritivi/valori_nutritivi.h"

namespace mangora {

using namespace notazione;

void calcola_pdi() {
    if (!(C(8) > 0 && P(5) > 0 && P(6) > 0)) return;
    const double A = (1 - P(5) / 100) * 1.11 * I(2);
    double F = C(8) - (I(3) + A);
    if (classi::classe_come("*INSIL*")) F -= R1() > 28 ? 10 : 14;
    C(25) = F * 0.145 * 0.8 * 0.8;
    C(73) = A * (P(6) / 100);
    C(27) = C(25) + C(73);
    C(26) = (I(2) - A) * 0.9 * 0.8 * 0.8;
    C(28) = C(26) + C(73);
    C(92) = P(26) * C(73) / 100 + C(25) * 8 / 100;
    C(93) = P(34) * C(73) / 100 + C(25) * 2.5 / 100;
}

}  // namespace mangora
