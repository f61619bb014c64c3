// Percentage and ratio requirements of cattle: the composition of the diet
// (fibre, forage, fat, carbohydrates, soluble protein) derived from the
// model's energy density, and the energy and degradable and undegradable
// protein recomputed from that composition (NRC 2001, with the intake
// discount). Version 2 of `fabb_alternativi`; version 1 loses the
// composition rows.
#include <array>
#include <cmath>

#include "core/avvisi.h"
#include "core/stato.h"
#include "main_window/stato.h"
#include "parameters/stato.h"
#include "platform/errore.h"
#include "requirements/modelli/fabbisogni.h"
#include "requirements/modelli/modelli.h"
#include "requirements/stato.h"

namespace mangora {

using namespace fabbisogni;

namespace {

// Both versions at the codes' rows; a code without a row keeps its values
// here for the later formulas, starting from the model's.
class Versioni {
public:
    Versioni() {
        for (int c = 0; c <= 200; ++c) fuori_lista_[1][c] = fuori_lista_[2][c] = fabbisogni_fuori_lista[c];
    }
    double& operator()(int versione, int codice) {
        const int riga = pos_par_raz.at(codice);
        return riga != 0 ? fabb_alternativi.at(versione)[riga] : fuori_lista_.at(versione)[codice];
    }

private:
    std::array<std::array<double, 201>, 3> fuori_lista_{};
};

struct Composizione {
    double EE = 0, CP = 0, NDF = 0, NFC = 0, F = 0, U = 0, DM = 0;
};

struct StimaTdn {
    double tdNFC, tdCP, tdNDF, tdn;
};

// TDN percent of the DM with lignin coefficient `lambda`.
StimaTdn stima_tdn(const Composizione& k, double lambda) {
    const double L = lambda * k.NDF - 5 * (dividi(k.U, k.DM) - 0.6);
    const double tdNFC = 0.98 * k.NFC;
    const double tdCP = (1 - k.F) * 0.952 * k.CP + k.F * std::exp(-0.144) * k.CP;
    const double NDFn = k.NDF - 0.25 * k.CP;
    const double tdNDF = 0.75 * (NDFn - L) * (1 - potenza(dividi(L, NDFn), 0.667));
    const double grassi = 2.25 * (k.EE - 1);
    return {tdNFC, tdCP, tdNDF, tdNFC + tdCP + grassi + tdNDF - 7};
}

}  // namespace

void fabbis_perc(double pm_endogena) {
    proteggi("fabbis_perc", [pm_endogena] {
        if (modo_formula == 1 || specie_attiva != "BOVINI") return;
        const char categoria = cifra_categoria();
        if (categoria < '0' || categoria > '9') throw Errore(err::tipo_non_corrispondente);
        if (categoria == '3' || categoria == '5') return;

        Versioni V;
        auto M = [](int c) -> double { return R(c); };
        for (int c : {105, 106, 102, 11, 10, 103, 7, 118, 117, 177, 186, 178, 101, 8, 4, 3}) V(1, c) = 0;
        Composizione k;
        const double DM = k.DM = V(2, 1);
        const double BW = N(campo_peso_vivo);
        if (DM > 0) {
            k.U = V(2, 114);
            k.EE = 6 * (k.U / DM - 0.6) + 2;
            if (categoria == '2') k.EE = N(campo_grasso_latte) * N(campo_latte) / DM;
            if (k.EE > 5.5) k.EE = 5.5;
            const double X = 26.5 - 0.29 * (100 * k.U / DM - 60);
            double f = X / 100;
            if (X < 16.5) f = 0.165;
            if (X > 28) f = 0.28;
            V(2, 4) = f * DM;
            V(2, 7) = 2 * V(2, 4);
            k.CP = V(2, 2) / DM / 10;
            const double CF = 100 * V(2, 4) / DM;
            k.NDF = 100 * V(2, 7) / DM;
            V(2, 102) = DM * (0.9 - (0.48 - 2 * CF / 100) / 0.32);
            if (V(2, 102) > 0.9 * DM) V(2, 102) = 0.9 * DM;
            V(2, 3) = 10 * DM * k.EE;
            auto carboidrati = [&] {
                V(2, 106) = DM * (100 - (7 + k.EE + k.NDF + 0.75 * k.CP)) / 100;
                V(2, 105) = DM * (100 - (7 + k.EE + k.NDF + k.CP)) / 100;
                k.NFC = 100 * V(2, 106) / DM;
                k.F = V(2, 102) / DM;
            };
            carboidrati();

            const double tdn1 = stima_tdn(k, 0.25).tdn;
            const double T = DM * tdn1 / 100;
            double I = dividi(T, 0.035 * potenza(BW, 0.75));
            const double t = M(1) > 0 ? 100 * T / M(1) : 60;
            double d = Calcola_discount(t, I);
            const double Td = d * DM * tdn1 / 100;

            V(2, 121) = 1.18 * 130 * Td;
            V(2, 122) = (M(187) - 0.64 * 130 * Td - 0.67 * pm_endogena) / 0.8;
            if (V(2, 122) > 0.42 * V(2, 2)) V(2, 122) = 0.42 * V(2, 2);
            V(2, 2) = V(2, 121) + V(2, 122);
            k.CP = V(2, 2) / DM / 10;
            if (k.CP < 11) {
                k.CP = 11;
                V(2, 2) = 10 * DM * 11;
            }
            carboidrati();
            V(2, 11) = V(2, 106) * (0.825 - 0.55 * V(2, 102) / DM);
            V(2, 10) = 0.1 * V(2, 106);
            V(2, 101) = 1.5 * V(2, 105);
            V(2, 118) = 0.2 * 0.5 * V(2, 121);
            V(2, 117) = 0.8 * 0.5 * V(2, 121);
            if (V(2, 117) + V(2, 118) > 0.3 * V(2, 2)) {
                V(2, 118) = 0.2 * 0.3 * V(2, 2);
                V(2, 117) = 0.8 * 0.3 * V(2, 2);
            }
            V(2, 103) = 0.65 * V(2, 7);
            V(2, 177) = V(2, 10) + V(2, 11);
            V(2, 186) = V(2, 117) + V(2, 118);
            V(2, 178) = V(2, 103);

            const StimaTdn s = stima_tdn(k, 0.21);
            const double GE = 0.042 * k.NFC + 0.042 * k.NDF + 0.056 * k.CP + 0.094 * k.EE;
            const double DE = 0.042 * s.tdNFC + 0.042 * s.tdNDF + 0.056 * s.tdCP + 0.094 * (k.EE - 1) - 0.3;
            const double ME = 1.01 * DE - 0.45;
            const double q = GE > 0 ? ME / GE : 0.6;
            const double NE = (0.463 + 0.24 * q) * ME;
            V(2, 110) = DM * s.tdn / 100;
            V(2, 114) = DM * NE / 1.7;
            V(2, 112) = categoria == '4' ? 0 : DM * (0.703 * ME - 0.19);
            V(2, 111) = 4.18 * DM * ME;
            V(2, 109) = DM * DE;
            I = dividi(V(2, 110), 0.035 * potenza(BW, 0.75));
            d = Calcola_discount(s.tdn, I);
            for (int c : {109, 110, 111, 112}) V(2, c) *= d;
            if (categoria == '4') {
                const double ME4 = 0.82 * DE;
                V(2, 171) = DM * d * (1.42 * ME4 - 0.174 * ME4 * ME4 + 0.0122 * ME4 * ME4 * ME4 - 1.65);
                V(2, 172) = DM * d * (1.37 * ME4 - 0.138 * ME4 * ME4 + 0.0105 * ME4 * ME4 * ME4 - 1.12);
            }
        }
        V(2, 187) = M(187);
        V(2, 159) = 0.072 * M(187);
        V(2, 167) = 0.022 * M(187);
        V(2, 5) = DM * (100 - (k.NDF - 0.25 * k.CP) - k.CP - k.EE - k.NFC) / 100;
    });
}

}  // namespace mangora
