// Gross energy, digestible organic matter, and the net-energy feed units:
// milk (UFL) and meat (UFV) units of ruminants through ME and the ME/GE
// ratio, the horse unit (UFC), and a direct rule for compound feeds.
// Energies in Mcal, units per 100 kg of dry matter.
#include "core/valori_nutritivi/classi.h"
#include "core/valori_nutritivi/notazione.h"
#include "core/valori_nutritivi/valori_nutritivi.h"

namespace mangora {

using namespace notazione;
using namespace classi;

void calcola_unita_foraggere() {
    C(48) = (2.61 * I(2) - 64.2 + 1.47 * C(1) - 3.03 * I(3) + 0.561 * I(4)) * 0.0366 + 0.255;
    if (I(8) > 0) {
        if (inizia_classe('F'))
            C(48) = 0.00112 * I(8) * I(8) + 4.22 - 0.11 * I(8) + 0.0332 * I(2);
        else if (inizia_classe('C'))
            C(48) = 4.07 - 0.055 * I(8);
    }

    C(7) = (0.404 * I(3) + 0.234 * I(2) + 0.204 * I(4) + 0.173 * C(1)) * 0.2392345;

    const double OM = I(3) + I(2) + C(1) + I(4);
    const double DOM = nutrienti_digeribili(C(16), I(3));

    double d;
    if (P(9) > 0) {
        d = P(9) / 100;
        flag_di(8) = 0;
    } else {
        d = DOM;
        flag_di(8) = 1.0f;
        if (OM > 0) d = DOM / OM;
    }

    double e = OM > 0 ? DOM / OM : DOM;
    e = gruppo_nome() ? -0.0994 + 1.1262 * e : -0.1491 + 1.1544 * e;
    if (P(14) > 0) e = P(14) / 100;

    C(8) = d * OM;
    C(47) = e * OM;

    double h = 0;
    if (inizia_classe('F'))
        h = -0.0205 + 0.9695 * e;
    else if (inizia_classe('C'))
        h = e - 0.015;

    double dE = 0;
    conv_dmo_de(d, dE, OM);

    const double DE = C(7) * dE;
    const double DEh = C(7) * h;
    const double ME = OM > 0 ? DE * (0.8417 - 0.099 * I(4) / OM - 0.196 * I(2) / OM + 0.02652) : 0;
    const double MEh = DEh * (0.9396 - 0.002356 * I(4) - 0.00217 * I(2));

    double kh = 0.6713 + 0.000278 * I(4) + 0.000528 * I(2);
    if (inizia_classe('F')) kh = 0.7799 - 0.003123 * I(4);
    if (classe_come("C.GRANE*")) kh = 0.8163 - 0.002051 * I(4) - 0.001271 * I(2);
    if (classe_come("C.SOTTO*")) kh = 0.7835 - 0.002277 * I(4) - 0.000856 * I(2);
    C(49) = MEh * kh / 0.022;

    double NEl = 0, NEmf = 0;
    if (C(7) > 0) {
        const double q = ME / C(7);
        NEl = ME * (0.463 + 0.24 * q);
        const double km = 0.287 * q + 0.554;
        const double kf = 0.78 * q + 0.006;
        NEmf = ME * (km * kf * 1.5) / (kf + 0.5 * km);
    }
    C(15) = NEmf / 0.0182;
    C(14) = NEl / 0.017;

    if ((classe_come_scritta("*M.C.I.*") || classe_come("C.ALTRO*")) && flag_di(8) == 1.0f) {
        const double OMk = (I(3) + I(2) + C(1) + I(4)) / 1000;
        if (OMk > 0) {
            C(14) = 100 * (10 * OMk) * (1.218 + 0.00011 * I(2) / OMk - 0.00181 * I(4) / OMk + 0.00126 * I(3) / OMk);
            C(15) = 100 * (10 * OMk) * (1.2415 + 0.00006 * I(2) / OMk - 0.0022 * I(4) / OMk + 0.00122 * I(3) / OMk);
        } else {
            C(14) = 0;
            C(15) = 0;
        }
        flag_di(14) = 1.0f;
        flag_di(15) = 1.0f;
    }

    C(31) = C(14);
    C(32) = C(15);
}

}  // namespace mangora
