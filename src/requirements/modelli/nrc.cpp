// NRC relations of cattle: lactation energy of cows (NRC dairy), metabolizable
// protein, heifer growth and the intake discount of TDN (NRC 2001).
#include <algorithm>

#include "core/avvisi.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "models/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "requirements/modelli/fabbisogni.h"
#include "requirements/modelli/modelli.h"
#include "requirements/stato.h"

namespace mangora {

using namespace fabbisogni;

void Energia_nrc() {
    proteggi("Energia_nrc", [] {
        if (specie_attiva != "BOVINI") return;
        const char c = cifra_categoria();
        const int cifra = c >= '0' && c <= '9' ? c - '0' : 0;
        if (cifra > 7 || c == '5' || c == '3' || c == '4') return;
        // Dry cows carry no milk items: their positions would read another category's rows.
        const bool senza_latte = c == '1' || c == '6';
        const double W = N(campo_peso_vivo), G = N(campo_var_peso), A = N(campo_ordine_parto);
        const double T = N(campo_giorni_lattazione);
        const double M = senza_latte ? 0.0 : N(campo_latte);
        const double F = senza_latte ? 0.0 : N(campo_grasso_latte);
        const double P = senza_latte ? 0.0 : N(campo_proteine_latte);

        const double W75 = potenza(W, 0.75);
        const double s = W75 / potenza(600, 0.75);
        const double e = 0.0929 * F + 0.0547 * (P * 0.95 / 0.93) + 0.192;
        const double T10 = 10 * s * e / 0.74, T40 = 40 * s * e / 0.74;

        double densita = 0;
        if (M < T10) densita = 1.42;
        if (M == 0) densita = 1.25;
        if (T10 <= M && M <= T40) densita = 1.42 + dividi(0.01 * (M - T10) * e, 0.74 * s);
        if (M > T40) densita = 1.72;

        const double t = (densita + 0.12) / 2.45, d = 4.409 * t, m = 1.01 * d - 0.45;
        double NEm = 0.08 * W75;
        if (A < 3) NEm *= 1.2;
        else if (A < 5) NEm *= 1.1;
        const double Dm = dividi(NEm, densita), L = M * e, Dl = dividi(L, densita);

        const bool gravida = T > 210;
        const double g_tdn = gravida ? 0.0106 * W75 : 0, g_nel = gravida ? 0.024 * W75 : 0;
        const double g_me = gravida ? 0.04 * W75 : 0, g_de = gravida ? 0.046 * W75 : 0;

        R(112) = NEm + L + g_nel + 5.12 * G;
        R(110) = t * Dm + t * Dl + g_tdn + 2.26 * G;
        R(109) = d * Dm + d * Dl + g_de + 9.96 * G;
        R(111) = 4.18 * (m * Dm + m * Dl + g_me + 8.55 * G);
    });
}

namespace {

struct ProteinaMetabolizzabile {
    double pm, pn, rdp, rup;
};

// The relations shared by the requirement and its recalculation from the ration.
ProteinaMetabolizzabile proteina_nrc(const ProteineNrc& p, double ss, double tdn, double divisore_rup) {
    const double B = 0.64 * 130 * tdn;
    const double fecale = 1000 * ss * 0.03 - 0.5 * (B / 0.8 - B);
    const double pm = fecale + p.pm_mantenimento + p.proteina_latte / 0.67 + p.pm_variazione_peso +
                      p.pn_gravidanza / 0.33 + p.pm_crescita;
    const double pn = p.pn_mantenimento + p.proteina_latte + p.pm_variazione_peso + p.pn_gravidanza + p.pn_crescita;
    // Bacterial protein beyond the need leaves no by-pass protein to
    // supply: none, never a negative amount.
    const double rup = dividi(pm - 0.64 * 130 * tdn - 0.67 * p.pm_endogena, divisore_rup);
    return {pm, pn, 152.94 * tdn, std::max(rup, 0.0)};
}

}  // namespace

double fabb_pgnrc(const ProteineNrc& p, double tdn_fabbisogno) {
    double pg_fabbisogno = 0;
    proteggi("fabb_pgnrc", [&] {
        const auto r = proteina_nrc(p, R(1), tdn_fabbisogno, 0.75);
        R(187) = r.pm;
        R(188) = r.pn;
        R(121) = r.rdp;
        R(122) = r.rup;
        pg_fabbisogno = R(122) + R(121);
    });
    return pg_fabbisogno;
}

void Fabb_pgnrc_ricalc(const ProteineNrc& p) {
    proteggi("Fabb_pgnrc_ricalc", [&] {
        if (rapporto_pm_rup == 0) rapporto_pm_rup = 0.75;
        const auto r = proteina_nrc(p, apporti.at(pos_par_raz[1]), apporti.at(pos_par_raz[110]), rapporto_pm_rup);
        ricalcolato(187) = singola(r.pm);
        ricalcolato(188) = singola(r.pn);
        ricalcolato(121) = singola(r.rdp);
        ricalcolato(122) = singola(r.rup);
        ricalcolato(2) = ricalcolato(122) + ricalcolato(121);
    });
}

CrescitaManze fabb_manze() {
    CrescitaManze c;
    proteggi("fabb_manze", [&] {
        // Mature weight 650 kg, reference weight 478 kg.
        const double W = N(campo_peso_vivo), G = N(campo_var_peso);
        const double EQSBW = 0.96 * W * 478 / (650 * 0.96), SWG = 0.96 * G;
        const double EQEBW = 0.891 * EQSBW, EBG = 0.956 * SWG;
        const double RE = 0.0635 * potenza(EQEBW, 0.75) * potenza(EBG, 1.097);
        R(171) = RE;
        c.pn_crescita = SWG == 0 ? 0 : SWG * (268 - 29.4 * RE / SWG);
        const double E = EQSBW <= 478 ? (83.4 - 0.114 * EQSBW) / 100 : 0.28908;
        c.pm_crescita = dividi(c.pn_crescita, E);
    });
    return c;
}

double Calcola_discount(double tdn, double assunzione) {
    double D = (assunzione - 1) * (0.18 * tdn - 10.3);
    if (D < 0) D = 0;
    if (tdn < 60) return 1;
    if (tdn > 60 && tdn - D < 60) return 60 / tdn;
    return (tdn - D) / tdn;
}

}  // namespace mangora
