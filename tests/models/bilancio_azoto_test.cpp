// The rumen nitrogen balance: recycled nitrogen, the balance rows with
// their integer parts, and the deficiency warned of when the shown ammonia
// balance of the SC bacteria falls below 0,00, no supply turned negative.
#include <cmath>

#include "cornell_di_prova.h"
#include "engine/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "sets/stato.h"

namespace mangora::test {
namespace {

using BilancioAzoto = CornellDiProva;

TEST_F(BilancioAzoto, AzotoRiciclato) {
    // 20 kg DM with 3200 g of crude protein: p = 16, 512 × 0.12356.
    alimento(1, 20, {{2, 160}, {3, 30}, {4, 0.2}, {5, 0.08}});
    calcola();
    EXPECT_EQ(cella(6, 0), " N-NH3 riciclo");
    EXPECT_EQ(cella(6, 1), "63,26");
}

// The NSC bacteria's peptide balance Np − Nr: with no peptides degraded it
// is −Nr, −0.066 g per g of NSC bacteria, which grow with the sugars.
TEST_F(BilancioAzoto, BilancioPeptidiParteInteraVersoMenoInfinito) {
    razione_tipo();
    calcola();
    ASSERT_TRUE(cella(10, 2).ends_with(" %"));  // a run with uptake
    EXPECT_TRUE(cella(11, 2).ends_with("%") && !cella(11, 2).ends_with(" %")) << cella(11, 2);
    // Sugars only, no peptides: aim at Np − Nr = −2.5.
    auto solo_zuccheri = [](double zuccheri) {
        alimento(1, 20, {{2, 160}, {3, 30}, {4, 0.2}, {5, 0.08}, {10, zuccheri}}, {50});
        n_alimenti = 1;
    };
    solo_zuccheri(0.1);
    calcola();
    const double nsc = riga(29);
    ASSERT_GT(nsc, 0);
    solo_zuccheri(0.1 * 2.5 / (0.066 * nsc));
    calcola();
    EXPECT_EQ(cella(3, 3), "-2,50");
    EXPECT_EQ(cella(10, 1), "-3 g/d");
    EXPECT_EQ(cella(10, 2), "");  // Np = 0: no percentage, the earlier one gone
}

// The threshold on the shown values: row 9 column 3 at 0,00 is sufficient,
// at −0,01 the bacteria lack nitrogen. The degraded fraction A moves the
// ammonia a without touching the bacteria, so a aims at b + d + t.
TEST_F(BilancioAzoto, CarenzaSuiValoriMostrati) {
    auto con_A = [](double A) {
        razione_tipo();
        valori_alimenti[1][pos_par_raz[117]] = static_cast<float>(A / 12);  // feed 1 degrades all its A
    };
    con_A(0);
    calcola();
    const double Nr = fabbisogni_attivi[n_param_raz + 1];
    const double a0 = riga(2) - Nr;  // A ÷ 6.25 + Nrec + Np − Nr at A = 0
    const double b = numero(7, 2), d = numero(9, 2);

    con_A(6.25 * (b + d - 0.01 - a0));
    griglia_ottimizzazione().TextMatrix(12, 0, "x");
    calcola();
    EXPECT_EQ(cella(9, 3), "-0,01");
    EXPECT_EQ(cella(12, 0), "x");  // column 0 keeps its text
    EXPECT_EQ(cella(12, 1), "N carente");
    EXPECT_EQ(cella(12, 2), "Sintesi batteri");
    EXPECT_EQ(cella(12, 3), "sovrastimate");
    // A warning: the bacteria, their digested protein, the metabolizable
    // protein and the energy supplies stay positive.
    for (double v : {riga(29), riga(30), riga(3), S(187), S(110), S(111), S(112), S(114)}) EXPECT_GT(v, 0);
    const double carente[] = {S(110), S(111), S(112), S(114)};

    con_A(6.25 * (b + d - a0));
    calcola();
    EXPECT_EQ(cella(9, 3), "0,00");
    for (int c = 0; c < 4; ++c) EXPECT_EQ(cella(12, c), "") << c;
    EXPECT_GT(riga(29), 0);
    EXPECT_GT(riga(30), 0);
    EXPECT_GT(riga(3), 0);
    // The energy supplies do not depend on the warning, the UFL neither.
    EXPECT_DOUBLE_EQ(S(110), carente[0]);
    EXPECT_DOUBLE_EQ(S(111), carente[1]);
    EXPECT_DOUBLE_EQ(S(112), carente[2]);
    EXPECT_DOUBLE_EQ(S(114), carente[3]);
}

// Rows 0 to 13 with their titles; the numbers of rows 7 and 9 go on as shown.
TEST_F(BilancioAzoto, RigheDelBilancio) {
    razione_tipo();
    calcola();
    const char* titoli[][4] = {{"", "BILANCIO N (g)", "", ""},
                               {"", "N disponibile", "N richiesto", "Differenza"},
                               {"Batteri NSC", "", "", ""},
                               {" Peptidi (N)"},
                               {" N-NH3 da batt"},
                               {" N-NH3 da raz."},
                               {" N-NH3 riciclo"},
                               {" N-NH3 rumine"},
                               {"Batteri SC", "", "", ""},
                               {" N-NH3"},
                               {"Bil. peptidi"},
                               {"Bilancio N"},
                               {},
                               {"", "Tradizionale", "CNCPS       ", ""}};
    for (int r = 0; r <= 13; ++r)
        for (int c = 0; c < 4; ++c)
            if (titoli[r][c]) EXPECT_EQ(cella(r, c), titoli[r][c]) << r << "," << c;
    const double Np = riga(1), Nr = fabbisogni_attivi[n_param_raz + 1];
    EXPECT_EQ(cella(3, 1), formato_fixed(Np));
    EXPECT_NEAR(numero(3, 2), Nr, 0.005);
    EXPECT_NEAR(numero(5, 1), riga(21) / 6.25, 0.005);
    const double a = numero(7, 1), b = numero(7, 2), c = numero(9, 1), d = numero(9, 2);
    EXPECT_NEAR(a, numero(5, 1) + numero(6, 1) + numero(4, 1), 0.015);
    EXPECT_NEAR(b, riga(29) * 0.1 - Nr, 0.005);
    EXPECT_EQ(cella(7, 3), formato_fixed(a - b));
    EXPECT_EQ(cella(9, 1), formato_fixed(a - b));
    EXPECT_NEAR(d, riga(30) * 0.1, 0.005);
    EXPECT_EQ(cella(9, 3), formato_fixed(c - d));
    EXPECT_EQ(cella(11, 1), testo_numero(Int(c - d)) + " g/d");
    EXPECT_EQ(cella(10, 2), testo_numero(Int(100 * (Np - Nr) / Np)) + " %");
    // Model rows 1 and 2 with their requirements.
    EXPECT_NEAR(riga(2), Np + riga(21) / 6.25 + numero(6, 1), 0.005);
    EXPECT_FLOAT_EQ(fabbisogni_attivi[n_param_raz + 2], static_cast<float>(Nr + b + d));
}

}  // namespace
}  // namespace mangora::test
