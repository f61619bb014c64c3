// Digestible crude protein, nitrogen-free extract, the feed unit from
// digestible nutrients, TDN and DE (then replaced by NRC 2001), and from DE
// the metabolisable and net energies of cattle. Digestibility of fibre,
// extract and fat falls linearly with crude fibre.
#include "core/valori_nutritivi/classi.h"
#include "core/valori_nutritivi/notazione.h"
#include "core/valori_nutritivi/valori_nutritivi.h"

namespace mangora {

using namespace notazione;
using namespace classi;

double nutrienti_digeribili(double proteina_digeribile, double grassi) {
    return (0.80095 - 0.008606 * I(4)) * I(4) + proteina_digeribile + (0.9123 - 0.008635001 * I(4)) * C(1) +
           (0.7884 - 0.008777 * I(4)) * grassi;
}

void calcola_energia_bovini() {
    const bool foraggio = inizia_classe_maiuscola('F');
    const double k = foraggio ? 1.91 : 2.12;

    if (foraggio) {
        C(16) = (0.8402 - 0.0084945 * I(4)) * I(2);
    } else {
        C(16) = I(2) * 0.8;
        flag_di(16) = 1.0f;
    }
    if (C(16) < 0) C(16) = 0;

    C(50) = I(2) * 0.8441 - 2.757;
    if (classe_come("*INSIL*") || classe_come("*VERDE*")) C(50) = I(2) * 0.9568 - 7.452 + I(4) * 0.1167;
    if (inizia_classe('C')) C(50) = I(2) * 0.8533 - 0.494;
    if (classe_come("*VERDE*")) C(50) = C(50) * 0.9;
    if (classe_come("*FIENO*")) C(50) = C(50) * 0.85;
    if (classe_come("*INSIL*")) C(50) = C(50) * 0.7;
    if (classe_come("F.SOTTOPR*")) C(50) = C(50) * 0.8;
    if (C(50) < 0) C(50) = 0;

    C(1) = 100 - (I(3) + I(2) + I(4) + I(5));
    if (C(1) < 0) C(1) = 0;

    const double CFa = R1() / 100 * I(4);
    const double DN = nutrienti_digeribili(C(16) * 0.94, R3() * k);
    if (CFa >= 16)
        C(13) = (DN - I(4) * 0.58) * 1.43;
    else
        C(13) = (DN - I(4) * (CFa * 0.0239 + 0.1698)) * 1.43;

    C(10) = nutrienti_digeribili(C(16), I(3) * 2.25);
    C(9) = C(10) * 0.044;

    energia_nrc_2001();

    C(11) = (C(9) * 1.01 - 0.45) * 4.18;
    if (I(3) > 3) C(11) = (I(3) - 3) * 0.019228 + C(11);
    C(12) = C(11) * 0.703 / 4.18 - 0.19;
    if (I(3) > 3) C(12) = ((C(11) * 0.097 / 4.18 + 0.19) / 97) * (I(3) - 3) + C(12);
    C(90) = C(11) / 4.18 - C(12);
    const double M = C(11) / 4.18;
    C(71) = 1.42 * M - 0.174 * M * M + 0.0122 * M * M * M - 1.65;
    C(72) = 1.37 * M - 0.138 * M * M + 0.0105 * M * M * M - 1.12;
}

}  // namespace mangora
