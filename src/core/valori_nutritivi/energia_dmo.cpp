// Energy digestibility from organic-matter digestibility by feed class; for
// silages the gross energy and the digestible organic matter are rewritten.
#include "core/avvisi.h"
#include "core/valori_nutritivi/classi.h"
#include "core/valori_nutritivi/notazione.h"
#include "core/valori_nutritivi/valori_nutritivi.h"

namespace mangora {

using namespace notazione;
using namespace classi;

void conv_dmo_de(double dmo, double& de, double om) {
    proteggi("conv_dmo_de", [&] {
        de = 1.0263 * dmo - 0.05723;
        if (classe_come("*VERDE*")) de = 0.957 * dmo - 0.00068;
        if (classe_come("*FIENO*")) de = 0.985 * dmo - 0.02556;
        if (classe_come("F.SOTT*")) de = 0.985 * dmo - 0.02949;
        if (classe_come("*INSIL*")) {
            if (nome_come("MAIS*")) {
                C(7) = om * 4.6 / 100;
                C(8) = dmo * om;
                de = 1.001 * dmo - 0.0286;
            } else {
                C(7) = C(7) * 1.045;
                C(8) = dmo * om;
                de = 1.0263 * dmo - 0.05723;
            }
        }
        if (!inizia_classe_maiuscola('C')) return;
        de = dmo - 0.02;
        if (classe_come("C.ORIG*")) de = dmo;
        if (classe_come("C.SOTT*")) de = dmo - 0.03;
        if (classe_come("C.FDE.*")) de = dmo;
        if (classe_come("C.PAN*")) de = dmo - 0.01;
    });
}

}  // namespace mangora
