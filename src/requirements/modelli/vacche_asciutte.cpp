// Cows in gestation without milk (categories 1 and 6); the day count is the
// day of gestation, calving at day 280.
#include <cmath>

#include "platform/numeri.h"
#include "requirements/modelli/bovini.h"
#include "requirements/modelli/fabbisogni.h"

namespace mangora::bovini {

using namespace fabbisogni;

namespace {

// The day's share of a quantity that grows exponentially with gestation.
double quota_giorno(double k, double a, double b, double T) {
    auto cumulato = [&](double t) { return k * std::exp((a - b * t) * t); };
    // The curve gives the total built up to a day, so the day's share is its value at T less its
    // value at T - 1.
    return cumulato(T) - cumulato(T - 1);
}

}  // namespace

// Category 6 has its own intake and energy formulas, while the protein, mineral and vitamin part
// is shared. Both branches must fill R(1), because DM is read from it right after them.
void vacche_asciutte(Bovino& b) {
    const double W = b.W, T = b.T, fm = b.fatt_mantenimento;
    auto& v = b.valore;
    if (cifra_categoria() == '6') {
        R(1) = potenza(b.peso_corretto(), 0.75) * 0.074 + 1.2;
        R(12) = potenza(W, 0.75) * 0.09 + 1.46;
        R(1) = R(1) * b.fatt_ingestione;
        v[114] = b.var_peso_ufl + b.crescita_ufl + (fm - 1) / 2 * (W / 100 * 0.6 + 1.4) +
                 (W * 0.007933 + 2.5185 - (280 - T) * 0.023322);
        // The gestation term is fitted at calving and loses 2.146667 for each day still to go: W =
        // 700 at T = 220 gives 713.67 - 128.80 = 584.87.
        v[116] = b.var_peso_pd + b.crescita_pd + (W * 0.828333 + 133.841 - (280 - T) * 2.146667);
        v[127] = b.var_peso_pdi + b.crescita_pdi + (W * 0.685 + 208.291 - (280 - T) * 1.788889);
        v[111] = (W * 0.020498 + 3.73654) * 4.18 + b.var_peso_em + b.crescita_em;
        v[113] = W * 0.008 + b.var_peso_uf + b.crescita_uf;
    } else {
        const double pc = b.peso_corretto();
        R(1) = (2.934232 - 0.0019 * pc + 0.410139) * pc / 100 - (T - 220) / 50;
        // The intake falls by one sixtieth a day after day 270.
        if (T > 269) R(1) = R(1) - (15 - (285 - T)) * R(1) / 60;
        v[111] = (W * 0.020498 + 3.73654) * 4.18 + b.var_peso_em + b.crescita_em;
        // The gestation bracket is zero at day 180 (180 * 0.85 / 30 = 5.1) and reaches 2.55 at day
        // 270.
        v[114] = fm * potenza(W, 0.75) * 70 / 1700 + b.crescita_ufl + b.var_peso_ufl + (T * 0.85 / 30 - 5.1);
        v[113] = fm * W * 0.008 + b.crescita_uf + b.var_peso_uf + (T * 0.5 / 30 - 2.5);
        v[116] = W * 0.6 + b.crescita_pd + b.var_peso_pd + (T * 75 / 30 - 375);
        v[127] = potenza(W, 0.75) * 3.25 + b.crescita_pdi + b.var_peso_pdi + (T * 62.5 / 30 - 362.33);
    }
    const double DM = R(1);
    // The share of DM steps from 0.8652 at day 274 to 0.85 at day 275, then drops to 0.80 at day
    // 280.
    R(102) = T < 275 ? ((290 - T) * 0.0022 + 0.83) * DM : ((290 - T) * 0.01 + 0.7) * DM;
    const double tdn_fabbisogno = W * 0.007051 + 1.290727 + b.var_peso_tdn + b.crescita_tdn;
    v[110] = tdn_fabbisogno;
    v[112] = W * 0.016012 + 2.93103 + b.var_peso_nel + b.crescita_nel;

    ProteineNrc p;
    p.pm_endogena = b.pm_endogena = DM * 11.8 * 0.4 / 0.67;
    const double pn_fecale = DM * 0.33 * 65;
    p.pm_variazione_peso = singola(b.crescita_pm + 257 * b.G);
    if (p.pm_variazione_peso < -187) p.pm_variazione_peso = -187;
    // Category 1 gets no protein credit for lost weight; category 6 keeps the negative value, down
    // to -187.
    if (cifra_categoria() == '1' && p.pm_variazione_peso < 0) p.pm_variazione_peso = 0;
    p.pn_gravidanza = (T * 0.69 - 69.2) * (W * 0.07 / 45);
    p.pn_mantenimento = b.pn_desquamazione + b.pn_urinaria + pn_fecale;
    p.pm_mantenimento = b.pm_desquamazione + b.pm_urinaria + p.pm_endogena;
    b.pg_fabbisogno = fabb_pgnrc(p, tdn_fabbisogno);
    minimo_proteina(b, 110);

    v[4] = 0.24 * DM;
    per_ss({{27, 0.25}, {11, 0.13}, {8, 0.25}, {7, 0.4}});
    v[15] = 45;
    v[16] = 35;
    v[17] = 13;
    // A weight share plus the day's gestation share: W = 700 and T = 250 give 10.78 + about 14.4.
    R(194) = W * 0.0154 + quota_giorno(0.02456, 0.0581, 0.00007, T);
    R(195) = DM + quota_giorno(0.02743, 0.05527, 0.000075, T);
    R(196) = W * 0.003 + 0.33;
    v[18] = 10;
    v[22] = 120;
    v[23] = 550;
    v[24] = 800;
    R(26) = 10;
    per_ss({{21, 1.6}, {28, 0.1}});
    v[29] = 150;
    v[30] = 20;
    v[31] = 300;
}

}  // namespace mangora::bovini
