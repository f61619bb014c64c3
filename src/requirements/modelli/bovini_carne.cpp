// Beef cattle (category 5): regressions on weight and gain by maturity type,
// net energies for gain and maintenance, NRC protein.
#include <array>

#include "requirements/modelli/bovini.h"
#include "requirements/modelli/fabbisogni.h"

namespace mangora::bovini {

using namespace fabbisogni;

namespace {

// Code 115 = a1 W + a0 + a2 G; value 127 = b1 W + b0 + b2 G; value 116 =
// c1 W + c0 + c2 G; code 1 = (W / 100)^0.719531 d; code 12 = W^0.6 e.
struct Tipo {
    bool (*riconosce)(const std::string& tipo, const std::string& razza);
    double a1, a0, a2, b1, b0, b2, c1, c0, c2, d, e;
};

const std::array<Tipo, 3> tipi{{
    {[](const std::string& tipo, const std::string&) { return tipo.starts_with("CARNE TARDIVO"); },
     0.010082, -0.8799, 2.458, 0.912706, 16.39111, 221.546, 0.540121, 100.1332, 295.006, 2.75, 0.197},
    // Code 127: the gain coefficient is the same number as the constant term.
    {[](const std::string&, const std::string& razza) {
         return razza.starts_with("INTERMEDIO") || razza.starts_with("CARNE INTERMEDIO");
     },
     0.012062, -1.88957, 2.983, 0.635901, 157.5342, 157.5342, 0.532028, 114.2207, 276.928, 2.82, 0.206},
    {[](const std::string&, const std::string& razza) {
         return razza.starts_with("LATTE") || razza.starts_with("CARNE PRECOCE");
     },
     0.012276, -1.75414, 2.922, 0.671176, 116.7407, 184.755, 0.518431, 128.0029, 256.235, 2.9, 0.219},
}};

}  // namespace

bool bovini_carne(Bovino& b) {
    if (!incremento_calcolabile(b)) return false;
    const double W = b.W, G = b.G;
    auto& v = b.valore;
    const std::string& razza = b.razza;
    const bool tardiva = razza == "LIMOUSINE" || razza == "GARONNESE" || razza == "CHAROLLAISE" || razza == "PIEMONTESE";
    const std::string tipo = tardiva ? "CARNE TARDIVO" : razza;
    for (const Tipo& t : tipi) {
        if (!t.riconosce(tipo, razza)) continue;
        R(115) = t.a1 * W + t.a0 + t.a2 * G;
        v[127] = t.b1 * W + t.b0 + t.b2 * G;
        v[116] = t.c1 * W + t.c0 + t.c2 * G;
        R(1) = potenza(W / 100, 0.719531) * t.d;
        R(12) = potenza(W, 0.6) * t.e;
    }
    const double DM = R(1);
    R(102) = ((2 - G) * 0.2 + 0.2) * DM;
    per_ss({{11, 0.2}, {8, 0.21}, {7, 0.28}});
    R(121) = 0.65 * v[116] / 0.7;
    v[4] = 0.16 * DM;

    const double W75 = potenza(W, 0.75);
    const double Ng = 0.035 * W75 * potenza(G, 1.097) + G, Nm = 0.086 * W75;
    R(171) = Ng;
    R(172) = Nm;
    const double Em = Ng / 0.4 + Nm / 0.6, De = (Em + 0.405) / 1.01;
    const double tdn_fabbisogno = De / 4.409;
    v[110] = tdn_fabbisogno;

    ProteineNrc p;
    const double pn_fecale = DM * 0.33 * 65;
    if (G > 0) p.pn_crescita = G * (211 - 26.2 * Ng / G);
    p.pm_crescita = p.pn_crescita / 0.67;
    p.pm_endogena = b.pm_endogena = DM * 11.8 * 0.4 / 0.67;
    p.pm_mantenimento = b.pm_desquamazione + b.pm_urinaria + p.pm_endogena;
    p.pn_mantenimento = b.pn_desquamazione + b.pn_urinaria + pn_fecale;
    b.pg_fabbisogno = fabb_pgnrc(p, tdn_fabbisogno);
    minimo_proteina(b, 120);

    v[15] = 5.5 * DM;
    v[16] = 3.6 * DM;
    R(21) = 1.6 * DM;
    return true;
}

}  // namespace mangora::bovini
