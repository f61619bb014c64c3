// Physical effectiveness of NDF, the values common to every feed, the short
// path of minerals and the chemical fractions of the other feeds.
#include <cmath>

#include "core/valori_nutritivi/classi.h"
#include "core/valori_nutritivi/notazione.h"
#include "core/valori_nutritivi/valori_nutritivi.h"
#include "masks/stato.h"

namespace mangora {

using namespace notazione;
using namespace classi;

void calcola_efficacia_fisica() {
    if (P(50) > 0) {
        const double L = ln(P(50)) / std::log(10.0);
        if (gruppo_nome()) {
            if (codice_classe("F.F"))
                P(40) = 0.9719989 / (potenza(2.718, -2.7443292 * L) * 0.27745006 + 1) * 100;
            else if (codice_classe("F.I"))
                P(40) = (std::cos(0.98332454 * L - 0.28554811) * 1.2224504 - 0.36960117) * 100;
        } else if (codice_classe("F.I")) {
            if (nome_mais_sorgo())
                P(40) = (std::cos(1.1095832 * L - 0.52913258) * 0.78351177 + 0.11517699) * 100;
            else
                P(40) = 0.96990144 / potenza(potenza(2.718, -1.4289365 - 2.7593035 * L) + 1, 1 / 0.91542702) * 100;
        } else if (codice_classe("F.F") || codice_classe("F.S")) {
            P(40) = 1.0323732 / potenza(potenza(2.718, 0.027599254 - 2.4590416 * L) + 1, 1 / 1.7884935) * 100;
        }
    }
    if (codice_classe("C.S")) {
        P(40) = (P(50) / 2 + (I(7) > 25 ? 0.25 : 0.15)) * 100;
    } else if (codice_classe("C.F") || codice_classe("C.G") || codice_classe("C.P") || codice_classe("C.M")) {
        P(40) = (P(50) / 2 + 0.15) * 100;
    }
}

void calcola_valori_comuni() {
    C(91) = I(7) * P(55) / 100;
    C(76) = I(18) / 0.023 + I(19) / 0.039 - I(20) / 0.0355 - I(21) / 0.016;
    C(77) = I(11) + I(10);
    C(86) = I(2) * P(4) / 100;
}

namespace {
void minerali_assorbibili() {
    C(94) = P(56) * I(15) / 100;
    C(95) = P(57) * I(16) / 100;
    C(96) = P(58) * I(17) / 100;
}
}  // namespace

void calcola_solo_minerali() {
    const double dcad = C(76);
    for (int i = 1; i <= n_voci_maschera[4]; ++i) C(i) = 0;
    minerali_assorbibili();
    C(2) = 1;
    C(76) = dcad;
}

void calcola_componenti() {
    minerali_assorbibili();
    C(2) = P(1);
    C(3) = I(7) * P(2) / 100;
    C(78) = I(7) * P(40) / 100;
    C(5) = 100 - (I(3) + I(2) + I(5) + I(7));
    C(23) = I(2) * P(7) / 100;
    C(6) = C(23) + C(5);
    C(89) = C(6) - (I(53) + C(77));
    C(24) = I(2) * P(8) / 100;
    C(17) = I(2) * P(3) / 100;
    C(18) = I(2) * P(4) / 100 - C(17);
    C(20) = C(23) - C(24);
    C(19) = I(2) - C(17) - C(18) - C(20) - C(24);
    C(22) = (1 - P(5) / 100) * I(2);
    C(21) = I(2) - C(22);
    C(4) = 0;
    if (I(7) > 0) C(4) = I(7) - ((I(7) * 0.01 * I(9) / I(7)) * 2.4 * 100 + C(23));
    C(70) = 0;
    for (int i = 1; i <= 11; ++i) {
        C(58 + i) = I(2) * P(25 + i) / 100;
        C(70) = C(58 + i) + C(70);
    }
    C(79) = C(68) + C(67);
    C(80) = I(2) * P(37) / 100 + C(69);
    C(81) = P(41) / 100 * C(59);
    C(82) = P(42) / 100 * C(67);
    C(83) = P(43) / 100 * C(68) + C(82);
    C(84) = P(44) / 100 * C(64);
    C(85) = P(45) / 100 * C(65);
}

}  // namespace mangora
