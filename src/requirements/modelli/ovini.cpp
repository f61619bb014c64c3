// Sheep requirements ("OVINI"), categories 1 to 5, with the factors of
// season, grazing and availability of feed.
#include <string>

#include "core/avvisi.h"
#include "requirements/modelli/fabbisogni.h"
#include "requirements/modelli/modelli.h"
#include "requirements/stato.h"

namespace mangora {

using namespace fabbisogni;

namespace {

struct Ovino : PesoVivo {
    double Ss = 1, Sp = 1, Sd = 1.1;
};

void categoria_1(const Ovino& o) {
    const double D = N(campo_giorni_lattazione), K = N(campo_perc_primipare), W75 = o.W75, G = o.G;
    R(1) = 0.08 * W75;
    if (D > 80) R(1) = (1 - (D - 80) / 1200) * R(1);
    double t1 = 0, t2 = 0, t3 = 0, t4 = 0, t5 = 0;
    R(2) = 100 * R(1);
    R(102) = R(1);
    R(122) = 0.35 * R(2);
    per_ss({{4, 0.27}, {177, 0.1}, {7, 0.52}});
    if (D > 100) {
        t1 = (D * 0.0017 - 0.1834) * K;
        t2 = (D * 0.18 - 15.1333) * K;
        t3 = (D * 0.15 - 12.5333) * K;
        t4 = (D * 0.0125 - 0.775) * K;
        t5 = (D * 0.01 - 0.9) * K;
        R(2) = ((D - 100) / 2.5 + 100) * R(1);
        R(102) = (1 - (D - 100) / 150) * R(1);
        R(122) = ((D - 100) / 1000 + 0.35) * R(2);
        R(4) = (0.27 - (D - 100) / 1250) * R(1);
        R(177) = ((D - 100) / 1650 + 0.1) * R(1);
        R(7) = (0.52 - (D - 100) / 600) * R(1);
    }
    R(131) = o.Sd * (0.033 * W75 * o.Ss * o.Sp + t1 + G * 10 * 0.32);
    R(133) = o.Sd * (2.52 * W75 + t2 + G * 10 * 24);
    R(127) = o.Sd * (2.64 * W75 + t3 + G * 10 * 22);
    R(15) = t4 + 3 * R(1);
    R(16) = t5 + 2.4 * R(1);
    R(17) = D * 0.01 + 1;
    R(18) = D * 0.01 + 1;
    R(19) = D * 0.15 + 2;
    R(29) = 0.3 * o.BW;
    R(30) = 0.1 * o.BW;
}

// Categories 2 and 3: milking ewes; category 2 first estimates the milk
// yield from another item and fixes the fat, both kept in the group's items.
void categorie_latte(const Ovino& o, bool stima_latte) {
    const double D = N(campo_giorni_lattazione), W75 = o.W75, BW = o.BW, G = o.G;
    if (stima_latte) {
        const double stima = N(campo_ingestione_x1) * 0.00368 * 1000 + 1.171229 - D * 0.02346;
        N(campo_latte) = stima < 0.3 ? 0.3 : stima;
        N(campo_grasso_latte) = 6.4;
    }
    const double Y = N(campo_latte), F = N(campo_grasso_latte);
    R(1) = (Y / 10 * 1.4 + (BW * 0.023 + 1)) * o.Sp * 0.9;
    if (D < 60) R(1) = (D * 0.00167 + 0.9) * R(1);
    R(131) = F / 10 * Y + 0.033 * W75 * o.Ss * o.Sp;
    R(131) = R(131) + G * (G >= 0 ? 3.2 : 2.5);
    R(133) = 2.52 * W75 + 120 * Y;
    if (G > 0) R(133) = G * 10 * 25 + R(133);
    R(127) = 2.64 * W75 + 100 * Y;
    if (G > 0) R(127) = G * 10 * 24 + R(127);
    R(2) = (Y * 6.67 + 140) * R(1);
    R(102) = (1 - Y * 0.16) * R(1);
    R(122) = (0.4 - Y * 0.016) * R(2);
    R(4) = (0.25 - Y * 0.0167) * R(1);
    R(177) = (Y * 0.0167 + 0.13) * R(1);
    R(7) = (0.45 - Y * 0.032) * R(1);
    per_ss({{15, 5}, {16, 2.8}});
    R(17) = Y * 0.8 + 1;
    R(18) = Y * 2 + 2;
    R(29) = 0.25 * BW;
    R(30) = 0.07 * BW;
}

void chiusura_4_5(const Ovino& o) {
    R(15) = o.G * 20 + 1.75;
    R(16) = o.G * 5.7 + 1.15;
    per_ss({{17, 0.7}, {18, 0.6}, {36, 4}});
    R(29) = 0.5 * o.BW;
    R(30) = 0.15 * o.BW;
}

void categoria_4(const Ovino& o) {
    const double BW = o.BW, W75 = o.W75, G = o.G;
    R(1) = BW * 0.037 * 0.9 + 0.3;
    R(131) = 0.034 * W75 + G * 0.28 * 10;
    R(133) = 2.52 * W75 + G * 25 * 10;
    R(127) = 2.63 * W75 + G * 24 * 10;
    R(102) = (BW * 0.022 + 0.2) * R(1);
    if (R(102) > R(1)) R(102) = R(1);
    R(2) = (170 - BW * 1.33) * R(1);
    R(4) = (BW * 0.0023 + 0.16) * R(1);
    R(7) = (BW * 0.004 + 0.3) * R(1);
    R(177) = (0.22 - BW * 0.0025) * R(1);
    R(122) = (0.43 - BW * 0.00167) * R(2);
    chiusura_4_5(o);
}

void categoria_5(const Ovino& o) {
    const double BW = o.BW, G = o.G;
    R(1) = BW * 0.0383 + 0.1638;
    struct Valori {
        double r132, r127;
    };
    const bool maschi = T(campo_sesso) == "MASCHI";
    const Valori piccola = maschi ? Valori{BW * 0.039052 - 0.26774 + G * 1.119979, BW * 0.268958 + 25.87809 + G * 254.22}
                                  : Valori{BW * 0.029732 + 0.034535 + G * 1.046842, BW * 0.4 + 21.33 + G * 240};
    const Valori grande = maschi ? Valori{BW * 0.029 - 0.07596 + G * 0.6648, BW * 0.13359 + 31.81 + G * 258}
                                 : Valori{BW * 0.0252 + 0.06825 + G * 0.79, 42.99 - BW * 0.3053 + G * 234.87};
    const std::string taglia = T(campo_taglia);
    auto scrivi = [](const Valori& v) {
        R(132) = v.r132;
        R(127) = v.r127;
    };
    if (taglia == "PICCOLA") scrivi(piccola);
    if (taglia == "GRANDE") scrivi(grande);
    if (taglia == "MEDIA") scrivi({(grande.r132 + piccola.r132) / 2, (grande.r127 + piccola.r127) / 2});
    R(133) = 2.52 * o.W75 + G * 25 * 10;
    R(102) = (BW * 0.0066 + 0.4) * R(1);
    R(2) = (160 - BW) * R(1);
    R(4) = (BW * 0.00067 + 0.16) * R(1);
    R(7) = (BW * 0.002 + 0.3) * R(1);
    R(177) = 0.2 * R(1);
    R(122) = 0.38 * R(2);
    chiusura_4_5(o);
}

}  // namespace

void fabbis_ovini() {
    proteggi("fabbis_ovini", [] {
        Ovino o{peso_vivo()};
        if (T(campo_stagione) == "INVERNO") o.Ss = 1.05;
        if (T(campo_stabulazione) == "PASCOLO") o.Sp = 1.25;
        const std::string disponibilita = T(campo_disponibilita);
        if (disponibilita == "PESSIME") o.Sd = 1.2;
        else if (disponibilita == "SCARSE") o.Sd = 1.16;
        else if (disponibilita == "MEDIE") o.Sd = 1.13;

        const char c = cifra_categoria();
        switch (c) {
            case '1': categoria_1(o); break;
            case '2': categorie_latte(o, true); break;
            case '3': categorie_latte(o, false); break;
            case '4': categoria_4(o); break;
            case '5': categoria_5(o); break;
            default: break;
        }
        R(128) = R(127);
        R(121) = R(2) - R(122);
        R(3) = 20 * R(1);
        R(186) = R(121) / 2;
        per_ss({{21, 1.5}, {22, 10}, {25, 50}, {23, 50}, {24, 50}, {28, 0.1}, {27, 0.1}, {26, 0.2}});
        if (c == '2' || c == '3') R(26) = 0.8 * R(1);
    });
}

}  // namespace mangora
