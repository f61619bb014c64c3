// NRC 2001 (dairy cattle) summative energy: truly digestible CP, NFC, fatty
// acids and NDF, TDN and DE at maintenance intake. A measured digestibility
// (pure slots 51 to 54, above 1 %) replaces the computed fraction.
#include <cmath>

#include "core/avvisi.h"
#include "core/valori_nutritivi/classi.h"
#include "core/valori_nutritivi/notazione.h"
#include "core/valori_nutritivi/valori_nutritivi.h"
#include "platform/numeri.h"

namespace mangora {

using namespace notazione;

void energia_nrc_2001() {
    proteggi("energia_nrc_2001", [] {
        const double CP = I(2), EE = I(3), Ash = I(5), NDF = I(7), L = I(9);
        const double NDICP = C(23), ADICP = C(24);

        double tdNFC = 0.98 * (100 - NDF - CP - EE - Ash + NDICP);
        if (P(46) != 0) tdNFC = tdNFC * P(46);

        double tdCP = 0;
        if (CP > 0)
            tdCP = classi::inizia_classe_maiuscola('F') ? CP * std::exp(-1.2 * ADICP / CP)
                                                         : (1 - 0.4 * ADICP / CP) * CP;

        double FA2 = EE >= 1 ? (EE - 1) * 2.25 : 0;

        double tdNDF = 0;
        if (NDF > NDICP) tdNDF = 0.75 * (NDF - NDICP - L) * (1 - potenza(L / (NDF - NDICP), 0.667));

        // Measured values: single-precision arithmetic at every operation, the
        // NFC bracket included; fat in double.
        const float cp = singola(CP), ee = singola(EE), ash = singola(Ash), ndf = singola(NDF),
                    ndicp = singola(NDICP);
        if (P(51) > 1) tdCP = singola(P(51)) * cp / 100.0f;
        if (P(52) > 1) tdNFC = (100.0f - ndf - cp - ee - ash + ndicp) * singola(P(52)) / 100.0f;
        if (P(53) > 1) FA2 = P(53) * EE / 100 * 2.25;
        if (P(54) > 1) tdNDF = singola(P(54)) * ndf / 100.0f;

        C(55) = tdCP;
        C(56) = tdNFC;
        C(57) = FA2;
        C(58) = tdNDF;
        C(10) = tdNFC + tdCP + FA2 + tdNDF - 7;
        C(9) = 0.042 * tdNFC + 0.042 * tdNDF + 0.056 * tdCP + 0.094 * (FA2 / 2.25) - 0.3;
    });
}

}  // namespace mangora
