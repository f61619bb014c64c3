// Lactating cows (categories 2 and 7): intake, energy in several systems,
// NRC protein, eleven amino acids, fibre, minerals and vitamins.
#include <cmath>
#include <string>

#include "core/avvisi.h"
#include "models/stato.h"
#include "platform/errore.h"
#include "platform/numeri.h"
#include "requirements/modelli/bovini.h"
#include "requirements/modelli/fabbisogni.h"

namespace mangora::bovini {

using namespace fabbisogni;

namespace {

// The number in the first three characters of the availability text
// ("0.6 ..."), 0.7 when they are not one.
double valore_disponibilita(const std::string& testo) {
    try {
        // Starting at 0, substr accepts texts shorter than three characters, so only a failed
        // conversion leads to the fallback.
        return CDbl(testo.substr(0, 3));
    } catch (const Errore&) {
        return 0.7;
    }
}

}  // namespace

// Guards ingestione_lattazione, which takes the logarithm of M, X2 and T. All three are checked
// before the warning, so one message names every missing item.
bool ingestione_calcolabile(const Bovino& b) {
    std::string mancanti;
    auto verifica = [&mancanti](double v, const char* voce) {
        if (v > 0) return;
        mancanti += mancanti.empty() ? "" : ", ";
        mancanti += voce;
    };
    verifica(b.M, "latte prodotto");
    verifica(b.X2, "secondo regressore dell'ingestione");
    verifica(b.T, "giorni di lattazione");
    if (mancanti.empty()) return true;
    avviso("Per stimare l'ingestione delle vacche in lattazione questi dati del gruppo devono essere maggiori di 0: " +
               mancanti + ".",
           "Fabbisogni");
    return false;
}

// The regression estimates intake per unit of milk, hence the final product with M. M, X2 and T
// must be above 0 for the logarithms.
double ingestione_lattazione(const Bovino& b) {
    const double M = b.M, T = b.T, X1 = b.X1, X2 = b.X2;
    return (0.5063 - 0.0003058 * T + 0.01659 * M + 0.006127 * (2 - b.Pr / 100) - 0.1752 * X2 - 0.001411 * X1 +
            0.4166 * ln(b.peso_corretto()) - 0.9501 * ln(M) + 0.4639 * ln(X2) + 0.08444 * ln(T)) *
           M * 0.95;
}

void vacche_lattazione(Bovino& b, bool aa_bypass) {
    const double W = b.W, G = b.G, M = b.M, F = b.F, P = b.P;
    const bool cifra_7 = cifra_categoria() == '7';
    const double S = singola(F + 5 + P);
    // Energy of one unit of milk, multiplied by M in row 112: F = 4 and P = 3.3 give about 0.748,
    // so M = 30 needs about 22.4.
    const double E = P * 0.95 / 0.93 * 0.0547 + F * 0.0929 + 0.192;
    const double lc = b.latte_corretto(), fm = b.fatt_mantenimento;
    const double W75 = potenza(W, 0.75);
    auto& v = b.valore;

    // Only category 7 gets its intake here. For the other category R(1) must already hold it
    // before the call, since DM is read from it below.
    if (cifra_7) R(1) = b.fatt_ingestione * (potenza(b.peso_corretto(), 0.75) * 0.074 + 0.2 * M + 2.07);
    v[111] = lc * 1.05 * ((S - F) * 0.205 + F * 0.386 - 0.236) / 0.62 + b.var_peso_em + b.crescita_em +
             fm * (potenza(W, 0.73) * 0.36 / 0.782 * 1.05);
    v[113] = lc * 0.44 + b.var_peso_uf + b.crescita_uf + fm * W * 0.008;
    v[112] = E * M + b.var_peso_nel + b.crescita_nel + fm * W75 * 0.08;
    const double tdn_fabbisogno = lc * 0.33 + b.var_peso_tdn + b.crescita_tdn + fm * W75 * 0.0352;
    v[110] = tdn_fabbisogno;
    v[116] = 60 * M + b.var_peso_pd + b.crescita_pd + W * 0.6;

    const double DM = R(1);
    ProteineNrc p;
    const double pn_fecale = DM * 0.33 * 65;
    // The factor 10 turns percent of a kilogram into grams: P = 3.3 and M = 30 give 990 g, of
    // which 95% is counted, 940.5.
    p.proteina_latte = P * M * 10 * 0.95;
    p.pm_variazione_peso = singola(b.crescita_pm + 257 * G);
    // Limits the credit for lost weight: with no growth protein, G = -1 would give -257 and is
    // held at -187.
    if (p.pm_variazione_peso < -187) p.pm_variazione_peso = -187;
    p.pn_mantenimento = b.pn_desquamazione + b.pn_urinaria + pn_fecale;
    // Row 170 accumulates the amino acid total in the loop below, so it must start from zero at
    // each calculation.
    R(170) = 0;
    p.pm_endogena = b.pm_endogena = DM * 11.8 * 0.4 / 0.67;
    p.pm_mantenimento = b.pm_desquamazione + b.pm_urinaria + p.pm_endogena;
    b.pg_fabbisogno = fabb_pgnrc(p, tdn_fabbisogno);
    minimo_proteina(b, 120);

    const float tessuto = singola(256 * G), latte = singola(P * M);
    // Rows 159 to 169 match entries 1 to 11 of the coefficient tables; the two ranges must move
    // together.
    for (int c = 159; c <= 169; ++c) {
        const int k = c - 158;
        R(c) = aa_tessuti_corn[k] * tessuto + aa_tessuti_corn[k] * p.pn_mantenimento + aa_latte_corn[k] * latte;
        // The factor is 1 when R(122) is 60% of the protein requirement; 2400 over 3000 raises the
        // row by a third. The tests on both values also keep the divisor above zero. Scaling comes
        // before the sum, so row 170 totals the scaled rows.
        if (aa_bypass && R(122) > 0 && b.pg_fabbisogno > 0) R(c) = R(c) / 0.6 * (R(122) / b.pg_fabbisogno);
        R(170) = R(c) + R(170);
    }

    R(102) = DM - (3.5 * G + M) / 2.4 * 0.88;
    // Rises with milk towards 22, plus 0.01 per kilogram above 600: M = 30 and W = 650 give about
    // 17.97.
    R(13) = 22 - 8.25 * std::exp(-0.02 * M) + (W - 600) * 0.01;
    per_ss({{26, 1}, {27, 0.25}});
    const double ufl = fm * W75 * 70 / 1700 + b.crescita_ufl + b.var_peso_ufl + lc * 0.44;
    // Higher availability lowers the requirement: 0.6 subtracts about 1.20, the fallback 0.7 about
    // 1.40.
    v[114] = ufl + (lc * 0.08818 + 0.33903) - 2.00396 * valore_disponibilita(b.disponibilita);
    v[4] = (b.unifeed() ? 0.17 : 0.18) * DM;
    R(8) = (0.24 - M / 800) * DM;
    R(7) = (0.38 - M / 600) * DM;
    R(21) = 2.5 * DM;
    // Category 7 overwrites rows 102, 114 and 4 set above, so this block must stay after them.
    if (cifra_7) {
        R(102) = 0.8 * DM;
        R(12) = W75 * 0.083 + 0.244 * M + 2.52;
        v[114] = ufl;
        v[4] = 0.18 * DM;
        per_ss({{8, 0.23}, {7, 0.38}, {21, 2}});
    }
    v[127] = W75 * 3.25 + b.crescita_pdi + b.var_peso_pdi + lc * 50;
    // Rows 192 and 193 are fixed shares of row 127, which has to be computed first.
    R(192) = 0.068 * v[127];
    R(193) = 0.021 * v[127];

    v[15] = 3 * M + 4.5 * W / 100;
    R(194) = 1.22 * M + 0.034 * W;
    v[16] = singola(4 * W / 100 + 2 * M);
    R(195) = DM + 0.9 * M;
    v[17] = 0.5 * M + 12;
    R(196) = 0.003 * W + 0.15 * M;
    v[18] = 0.6 * M + 10;
    v[22] = 8 * DM;
    v[23] = 45 * DM;
    v[24] = 55 * DM;
    R(28) = 0.15 * DM;
    v[29] = 100;
    v[30] = 20;
    v[31] = 500;
}

}  // namespace mangora::bovini
