// Horse requirements ("EQUINI"), categories 1 to 6, with the factors of
// housing, season and breed and the rows that follow the DM intake.
#include <array>
#include <string>

#include "core/avvisi.h"
#include "requirements/modelli/fabbisogni.h"
#include "requirements/modelli/modelli.h"
#include "requirements/stato.h"

namespace mangora {

using namespace fabbisogni;

namespace {

struct Cavallo : PesoVivo {
    // Fh and Fs scale the requirements, Ih and Is the DM intake; 1 means no effect. Mn has no
    // usable default and must be computed before a category function runs.
    double Mn = 0, Fh = 1, Ih = 1, Fs = 1, Is = 1;
    std::string razza;
};

// Breed factor: PESANTI, SELLA, PUROSANGUE, then any other breed.
double fattore_razza(const Cavallo& h, const std::array<double, 4>& fattori) {
    // The whole text must match, so a blank or longer breed name falls through to the fourth
    // factor.
    if (h.razza == "PESANTI") return fattori[0];
    if (h.razza == "SELLA") return fattori[1];
    if (h.razza == "PUROSANGUE") return fattori[2];
    return fattori[3];
}

// Shares of the DM intake that close every category, in the order written
// (code 159 is given by the category).
void multipli(int categoria, double lisina) {
    struct Riga {
        int codice;
        std::array<double, 6> k;  // categories 1 to 6
    };
    static const Riga righe[] = {
        {29, {4.2, 3.5, 3.5, 3.7, 3.5, 3.7}},        {30, {0.6, 0.85, 0.6, 0.6, 0.6, 0.6}},
        {31, {11, 7, 10, 10, 10, 10}},               {36, {5.1, 5.1, 4.8, 5, 4.8, 5}},
        {37, {13, 8, 10, 10, 10, 10}},               {39, {0.063, 0.084, 0.06, 0.06, 0.06, 0.06}},
        {33, {2.5, 2.5, 2.5, 2.5, 2.5, 2.5}},        {34, {4.2, 4.2, 4, 4, 4, 4}},
        {35, {1.3, 1.2, 1.2, 1.2, 1.2, 1.2}},        {41, {1.3, 1.2, 1.2, 1.2, 1.2, 1.2}},
    };
    // Every row here is a multiple of R(1), so the category must have finished its intake first.
    // The index needs a category from 1 to 6: category 2 with an intake of 10 gives code 29 the
    // value 35.
    R(159) = lisina * R(1);
    for (const Riga& r : righe) R(r.codice) = r.k[categoria - 1] * R(1);
}

// The weight-change term of the young horses (categories 3 and 5), A in years.
double termine_crescita(double A, double G) {
    // The factor 12 turns years into months. For A = 1 and G = 0.5 the result is (14.04 + 4.81 -
    // 0.076) * 0.5, about 9.39.
    const double x = A * 0.023 * 12;
    return (A * 1.17 * 12 + 4.81 - x * x) * G;
}

// Crude protein per unit of R(148) by age.
double proteina_eta(double A) { return A < 1 ? 50 : A < 2 ? 45 : 42.5; }

void minerali_giovani(double A, double BW, double G) {
    // Age, weight and gain add up independently: A = 1, BW = 300 and G = 0.5 give 4.63 - 3.32 +
    // 8.18 + 22.04, about 31.5.
    R(15) = A * 0.3857 * 12 - 3.32 + BW * 0.02727 + G * 0.04407 * 1000;
    R(16) = A * 0.31282 * 12 - 1.66937 + BW * 0.01032 + G * 0.03635 * 1000;
    R(18) = A * 0.7842 * 12 + 2.05 + BW * 0.01661 + G * 0.00596 * 1000;
}

void categoria_1(const Cavallo& h) {
    const double D = N(campo_giorni_lattazione), W75 = h.W75, BW = h.BW, G = h.G;
    const double B = fattore_razza(h, {1, 1.05, 1.1, 1});
    // The term grows linearly with the days and crosses zero near day 159; D = 300 gives 0.249.
    const double gestazione = D * 0.053 / 30 - 0.281;
    // R(149) holds the maintenance part first and the next line reads it back to add gestation and
    // weight change, so the two lines cannot be swapped. R(150) is built the same way.
    R(149) = 0.03 * W75 * B * h.Fh * h.Fs;
    R(149) = W75 * 0.45 * 1280 * 1.2 / 0.32 / 30 / 2200 * gestazione + R(149) + 4 * G;
    R(150) = 2.8 * W75 * B * h.Fh * h.Fs;
    R(150) = W75 * 0.45 * 171 * 1.2 / 0.55 / 30 * gestazione + R(150) + 250 * G;
    R(15) = 0.0786 * BW + 3.5784;
    R(16) = 0.0605 * BW - 1.6157;
    R(18) = 0.0288 * BW - 0.9608;
    R(1) = (0.01705 * BW + 3.713 - D * 0.482 / 30) * h.Ih * h.Is;
    // The share stays at 0.8 up to day 270, then loses 0.002 a day without a jump: day 330 gives
    // 0.68.
    R(102) = D > 270 ? (0.8 - (D - 270) * 0.002) * R(1) : 0.8 * R(1);
    per_ss({{17, 1.3}, {19, 4}});
    // 0.999, not 1: a breed factor of 1 still raises E by 0.04 %.
    const double E = h.Mn * (1 + (B - 0.999) / 2.5) * h.Fh * h.Fs;
    R(148) = D < 170 ? E : ((D - 200) * 0.001125 + 1) * E;
    // Protein is taken from R(148) before the weight change is added, so G does not enter R(2).
    R(2) = 44 * R(148);
    R(148) = 1.4 * G + R(148);
    multipli(1, 3.7);
}

void categoria_2(const Cavallo& h) {
    // The cap is written back into the group's item, so later readers of that field also see 90.
    // It also keeps the lysine factor at the end from falling below 4.8 - 0.9 = 3.9.
    if (N(campo_giorni_lattazione) > 90) N(campo_giorni_lattazione) = 90;
    const double D = N(campo_giorni_lattazione), Y = N(campo_latte), F = N(campo_grasso_latte);
    const double W75 = h.W75, BW = h.BW, G = h.G;
    const double B = fattore_razza(h, {1, 1.05, 1.1, 1});
    R(149) = 0.038 * W75 * B * h.Fh * h.Fs;
    R(149) = (0.15 * F + 0.7) * (0.3 * Y) + R(149) + 4 * G;
    R(150) = 2.8 * W75 * B * h.Fh * h.Fs;
    R(150) = Y * 50 * (0.15 * F + 0.7) + R(150) + 250 * G;
    R(1) = D * 1.3625 / 30 * h.Is * h.Ih + (0.01948 * BW + 0.06732);
    R(15) = 0.27 * W75 + 2.8 * Y;
    R(16) = 0.16 * W75 + 1.8 * Y;
    R(18) = 0.13 * W75 + 0.18 * Y;
    R(17) = 1.27 * BW / 100 + 0.15 * Y;
    R(19) = 4 * R(1);
    const double E = h.Mn * B * h.Fs * h.Fh;
    R(102) = (0.002 * D + 0.5) * R(1);
    const double Pm = 40 * h.Mn * B * h.Fs * h.Fh;
    const bool leggero = BW < 300;
    double m, n;
    // Both m and n are fractions of body weight and drop on reaching day 90. BW = 500 at day 30
    // gives m = 0.035, adding 13.86 to R(148), and n = 0.000672, adding about 940 to R(2).
    if (D < 90) m = leggero ? 0.04 : 0.035, n = (leggero ? 0.04 : 0.032) * 0.021;
    else m = leggero ? 0.035 : 0.03, n = (leggero ? 0.032 : 0.025) * 0.018;
    R(148) = E + BW * m * 0.792;
    R(2) = Pm + BW * n * 1000 / 0.65 / 0.55;
    R(148) = 14 * G + R(148);
    R(2) = 300 * G + R(2);
    multipli(2, 4.8 - 0.01 * D);
}

void categoria_3(const Cavallo& h) {
    const double A = N(campo_ordine_parto), L = N(campo_ingestione_x1), W75 = h.W75, BW = h.BW, G = h.G;
    const double B = fattore_razza(h, {1, 1.05, 1.1, 1});
    R(150) = W75 * (3.7 - A * 0.3672) * B + (445.68 - A * 2.9091 * 12) * G;
    if (h.razza == "PESANTI") R(149) = W75 * (0.0254 * potenza(G, 1.4) + 0.0476);
    if (h.razza == "SELLA") R(149) = W75 * (0.0293 * potenza(G, 1.4) + 0.0578);
    if (h.razza == "PUROSANGUE") R(149) = W75 * (0.0293 * potenza(G, 1.4) + 0.0578) * 1.05;
    if (L > 1.5) R(149) = 1.1 * R(149);
    R(1) = A * 0.07465 * 12 + 0.247 + BW * 0.014 + G * 0.00146 * 1000;
    minerali_giovani(A, BW, G);
    per_ss({{17, 1.5}, {19, 10}});
    const double Tc = termine_crescita(A, G);
    R(148) = L >= 1.5 ? 1.25 * h.Mn + Tc * 0.75 : Tc * 0.75 + h.Mn;
    R(2) = proteina_eta(A) * R(148);
    // The share is 0.3 at half a year and rises 0.13 a year. A = 1.5 gives 0.43, which L = 1
    // raises by 15 % to about 0.49; above two years the raise is 30 %.
    R(102) = ((A - 0.5) * 0.13 + 0.3) * R(1);
    if (L == 1) R(102) = (A > 2 ? 1.3 : 1.15) * R(102);
    multipli(3, 6.2 - (A - 0.5) * 0.8);
}

void categoria_4(const Cavallo& h) {
    const double W1 = N(campo_cavalli_x1), W2 = N(campo_cavalli_x2), W3 = N(campo_cavalli_x3);
    const double W4 = N(campo_cavalli_x4), H = N(campo_cavalli_x5), W75 = h.W75, BW = h.BW, G = h.G;
    const double I =
        (4.78 - 0.0652 * W1 + 0.07792 + 0.39351 * W2 - 0.00987 * W2 * W2 + 0.8889 + 0.1111 * W3 + 0.9333 + 0.1333 * W4) /
        4;
    const double B = fattore_razza(h, {1.05, 1.1, 1.15, 1});
    // The −0.315 stands outside the product with H: with H = 0 it remains.
    R(149) = 4 * G + 0.0395 * W75 * B * h.Fs * h.Fh + H * (0.65 * I - 0.315);
    R(150) = 250 * G + 63 * (0.65 * I * H - 0.315) + 2.8 * W75 * B * h.Fs * h.Fh;
    R(1) = 0.071 * W75 + (0.65 * I - 0.45) * H * 0.7 * h.Is * h.Ih;
    if (H == 0) R(1) = 1.1 * R(1);
    R(18) = 0.12 * W75 + 10 * (0.65 * I * H - 0.315);
    R(15) = 1.85 * I * H + 0.0473 * BW + 0.02819;
    R(16) = 1.1125 * I * H + 0.03 * BW - 1.167;
    per_ss({{17, 1.3}, {19, 4}});
    R(148) = h.Mn * B * h.Fs * h.Fh + 14 * G;
    // K is held between 1 and 2, so work can at most double R(148) and never lowers it, while the
    // share in R(102) runs from 0.65 down to 0.35. I = 1.67 with H = 4 gives K = 1.67. R(2)
    // follows the scaled R(148), so it must come after.
    double K = 0.25 * I * H;
    if (K < 1) K = 1;
    if (K > 2) K = 2;
    if (H > 0) R(148) = K * R(148);
    R(2) = 40 * R(148);
    R(102) = (0.95 - 0.3 * K) * R(1);
    multipli(4, 3.5 + 0.07 * I * H);
}

void categoria_5(const Cavallo& h) {
    const double A = N(campo_ordine_parto), W75 = h.W75, BW = h.BW, G = h.G;
    R(150) = W75 * (3.9 - A * 0.3672) + 390 * G;
    R(149) = (0.038 * W75 + 3.25 * G) * 1.2;
    // Housing and season act only on the intake in this category; the requirement rows do not use
    // them.
    R(1) = 0.092 * W75 * h.Is * h.Ih;
    minerali_giovani(A, BW, G);
    per_ss({{17, 1.5}, {19, 10}});
    R(148) = h.Mn + termine_crescita(A, G) * 0.8;
    R(2) = proteina_eta(A) * R(148);
    multipli(5, 6.2 - (A - 0.5) * 0.8);
}

void categoria_6(const Cavallo& h) {
    const double L = N(campo_ingestione_x1), W75 = h.W75, BW = h.BW;
    const double B = L == 1 ? fattore_razza(h, {1.1, 1.15, 1.2, 0}) : fattore_razza(h, {1.25, 1.3, 1.35, 0});
    // Only the weight part is scaled by season and housing. With both at 1, BW = 500 and L = 2
    // give 5.76 + 3.60, about 9.35.
    R(1) = BW * 0.01535 * h.Is * h.Ih * 0.75 + (L + 1.5985);
    // Breed, season and housing enter as their excess over 0.999, multiplied together.
    const double eccesso = (B - 0.999) * (h.Fs - 0.999) * (h.Fh - 0.999);
    R(149) = 0.038 * W75 * eccesso + (0.685 * L + 2.88 + 0.00465 * BW);
    R(150) = 2.8 * W75 * eccesso + (64.3 * L + 116.5 + 0.4102 * BW);
    R(15) = 0.0504 * BW + 0.7183;
    R(16) = 0.0312 * BW + 0.5352;
    R(18) = 0.0272 * BW - 0.5387;
    per_ss({{17, 1.5}, {19, 4}});
    R(148) = h.Mn * (L / 8 + 1);
    R(2) = 40 * R(148);
    R(102) = 0.7 * R(1);
    multipli(6, 3.4);
}

}  // namespace

void fabbis_cavalli() {
    proteggi("fabbis_cavalli", [] {
        // Only the inherited weight part is initialised here; the factors keep their neutral 1
        // until housing and season are read below.
        Cavallo h{peso_vivo()};
        // The two curves meet at 600, where both give 19.4, so there is no step at the change of
        // formula.
        h.Mn = h.BW < 600 ? 1.4 + 0.03 * h.BW : 1.82 + 0.0383 * h.BW - 0.000015 * h.BW * h.BW;
        if (T(campo_stabulazione) == "LIBERA") h.Fh = 1.04, h.Ih = 1.03;
        if (T(campo_stagione) == "INVERNO") h.Fs = 1.03, h.Is = 1.02;
        h.razza = T(campo_razza);

        const char c = cifra_categoria();
        switch (c) {
            case '1': categoria_1(h); break;
            case '2': categoria_2(h); break;
            case '3': categoria_3(h); break;
            case '4': categoria_4(h); break;
            case '5': categoria_5(h); break;
            case '6': categoria_6(h); break;
            default: break;
        }
        // These fixed additions come after the category function because they build on its
        // finished rows. R(2) gets its own 30 instead of being recomputed from the raised R(148).
        // An item left at 0 also counts as below 4.
        if ((c == '1' || c == '2' || c == '4') && N(campo_ordine_parto) < 4) {
            R(149) = R(149) + 0.4;
            R(150) = R(150) + 28;
            R(148) = R(148) + 1.4;
            R(2) = R(2) + 30;
        }
        // These rows depend on the DM intake, so they wait until the category has set it.
        per_ss({{22, 10}, {23, 40}, {24, 50}, {21, 1.5}, {25, 100}, {26, 0.3}, {27, 0.2}, {28, 0.1}});
    });
}

}  // namespace mangora
