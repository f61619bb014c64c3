// Growing heifers (categories 3 and 4): intake from weight, gain energy by
// breed size, the diet's energy concentration from the share of the mature
// weight, and NRC growth and metabolizable protein.
#include <cmath>

#include "requirements/modelli/bovini.h"
#include "requirements/modelli/fabbisogni.h"

namespace mangora::bovini {

using namespace fabbisogni;

EnergiaManze energia_manze(double W, double G, const std::string& taglia) {
    const double W75 = potenza(W, 0.75), G1119 = potenza(G, 1.119);
    const double Ns = 0.045 * W75 * G1119 + G, Nl = 0.035 * W75 * G1119 + G;
    EnergiaManze e{Nl, 700, 0, 0, 0, 0};
    if (taglia.starts_with("PICCOLA")) e.Ng = Ns, e.Wm = 600;
    if (taglia.starts_with("MEDIA")) e.Ng = (Ns + Nl) / 2, e.Wm = 700;
    if (taglia.starts_with("GRANDE")) e.Ng = Nl, e.Wm = 800;
    e.r = W / e.Wm;
    e.X = 2;
    if (e.r < 0.125) e.X = 2.67;
    else if (e.r < 0.75) e.X = 2.67 - 0.67 * (e.r - 0.125) / 0.625;
    const double X = e.X;
    e.Cm = 1.37 * X - 0.138 * X * X + 0.0105 * X * X * X - 1.12;
    e.Cg = 1.42 * X - 0.174 * X * X + 0.0122 * X * X * X - 1.65;
    return e;
}

bool manze(Bovino& b) {
    if (!incremento_calcolabile(b)) return false;
    const double W = b.W, G = b.G;
    auto& v = b.valore;
    R(1) = potenza(W / 100, 0.719531) * 3.142807 * 0.96;
    R(12) = std::sqrt(W * 0.227 + 17.1);
    R(1) = R(1) * b.fatt_ingestione;
    double quota_foraggi = (0.7 - G) * 0.33 + (W - 200) * 0.002 + 0.5;
    if (quota_foraggi > 0.9) quota_foraggi = 0.9;
    const double DM = R(1);
    R(102) = quota_foraggi * DM;
    v[111] = (W * 0.029973 + 1.06213 + G * 9.50498) * 4.18;
    v[114] = W * 0.01005289 + 0.2424 + G * 2.0914;

    const EnergiaManze e = energia_manze(W, G, b.taglia);
    R(171) = e.Ng;
    const double Nm = 0.086 * potenza(W, 0.75);
    R(172) = Nm;
    const double Dn = dividi(e.Ng, e.Cg) + dividi(Nm, e.Cm);
    const double De = Dn * (e.X + 0.405) / 1.01;
    const double tdn_fabbisogno = De / 4.409;
    v[110] = tdn_fabbisogno;

    ProteineNrc p;
    const double pn_fecale = DM * 0.33 * 65 * 1.2;
    p.pn_mantenimento = 1.3 * b.pn_desquamazione + 1.3 * b.pn_urinaria + pn_fecale;
    p.pm_endogena = b.pm_endogena = DM * 11.8 * 0.4 / 0.67;
    p.pm_mantenimento = 1.25 * b.pm_desquamazione + 1.25 * b.pm_urinaria + p.pm_endogena;
    const CrescitaManze c = fabb_manze();
    p.pn_crescita = c.pn_crescita;
    p.pm_crescita = c.pm_crescita;
    R(111) = (R(172) / 0.8 + R(171) / 0.55) * 4.18;
    b.pg_fabbisogno = fabb_pgnrc(p, tdn_fabbisogno);
    minimo_proteina(b, 120);

    v[116] = ln(W / 100) * 289.66 * 0.434294 + 345.003;
    v[127] = W * 0.543125 + 72.0309 + G * 295.3526;
    v[4] = 0.2 * DM;
    per_ss({{11, 0.15}, {8, 0.23}, {7, 0.36}});
    v[15] = W * 0.051 + 15.7;
    v[16] = W * 0.047 + 6.5;
    R(21) = 1.6 * DM;
    return true;
}

}  // namespace mangora::bovini
