// After the rumen: degraded and undegraded protein, amino acids and
// metabolizable protein, faeces by origin, digestibility, energy values,
// and the model rows the characteristics window lists.
#include <cmath>

#include "cornell_di_prova.h"
#include "engine/stato.h"
#include "models/griglia_modelli.h"
#include "models/stato.h"
#include "parameters/stato.h"
#include "platform/numeri_locale.h"
#include "sets/stato.h"

namespace mangora::test {
namespace {

using ProteinaEnergia = CornellDiProva;

double feci(int c) { return escrezione_feci[pos_par_raz[c]]; }

TEST_F(ProteinaEnergia, ProteinaDegradataEIndegradataFannoLaGrezza) {
    razione_tipo();
    calcola();
    EXPECT_NEAR(S(121) + S(122), S(2), 1e-9);
    EXPECT_NEAR(S(121), riga(21) + riga(22) + riga(23) + riga(24), 1e-9);
    EXPECT_NEAR(numero(18, 2), 100 * (S(2) - S(124) - S(121)) / S(2), 0.005);
}

// Amino acids: 90 % of those of the bacterial true protein and of each
// feed's digestible undegraded protein in the feed's own proportion to its
// crude protein; the codes 161 to 169 are not in this list and add nothing.
TEST_F(ProteinaEnergia, AmminoacidiEProteinaMetabolizzabile) {
    razione_tipo();
    alimento(3, 1, {{159, 50}, {160, 50}, {3, 10}}, {}, 0.9);  // no crude protein: no share of it
    calcola();
    const double B = riga(29) + riga(30);
    const double aa[] = {0, 0.082, 0.0696};
    for (int k : {159, 160}) {
        double atteso = B * 0.625 * 0.6 * aa[k - 158] * 0.9;
        for (int j = 1; j <= 2; ++j)
            atteso += valori_alimenti[j][pos_par_raz[k]] / static_cast<double>(valori_alimenti[j][pos_par_raz[2]]) *
                      (riga_alimento(j, 17) * static_cast<double>(kg_ss[j])) * 0.9;
        EXPECT_NEAR(S(k), atteso, 1e-6) << k;
    }
    EXPECT_DOUBLE_EQ(S(170), S(159) + S(160));
    // Each feed's row 17: its digestible undegraded B1, B2, B3 plus the
    // escaping peptides of the whole ration per kg of its dry matter, so
    // that over the ration the rows add up to D, the peptides counted once.
    const double E = riga(4) - (S(118) - riga(22)) - (S(119) - riga(23)) - 0.8 * (S(120) - riga(24));
    ASSERT_GT(E, 0);
    double D = 0;
    for (int j = 1; j <= 3; ++j) D += riga_alimento(j, 17) * static_cast<double>(kg_ss[j]);
    EXPECT_NEAR(D, riga(4), 0.01);
    for (int j = 1; j <= 2; ++j) {
        const double v118 = valori_alimenti[j][pos_par_raz[118]], v119 = valori_alimenti[j][pos_par_raz[119]],
                     v120 = valori_alimenti[j][pos_par_raz[120]];
        const float d1 = static_cast<float>(v118) - riga_alimento(j, 18),
                    d2 = static_cast<float>(v119) - riga_alimento(j, 19),
                    d3 = static_cast<float>(v120) - riga_alimento(j, 20);
        EXPECT_NEAR(riga_alimento(j, 17), d1 + d2 + 0.8 * d3 + E / apporti[1], 1e-3) << j;
    }
    // Metabolizable protein: T + D, as model rows 3 and 4 hold them.
    EXPECT_NEAR(S(187), riga(3) + riga(4), 1e-6);
    EXPECT_NEAR(riga(3), B * 0.625 * 0.6, 1e-6);
}

// Bacteria short of nitrogen: the digested bacterial protein is the share
// of T that the available nitrogen supports (model row 2 over its
// requirement); the metabolizable protein, the UFL and the bacteria stay
// positive, and the shortage is the warning of row 12.
TEST_F(ProteinaEnergia, BatteriCarentiDiAzotoSintesiRidotta) {
    struct Caso {
        const char* nome;
        double assorbimento;
        bool carente;
    };
    for (const Caso& c : {Caso{"peptides taken up", 7, false}, Caso{"peptides escaping", 0.07, true}}) {
        SCOPED_TRACE(c.nome);
        cost_corn_28 = c.assorbimento;
        razione_tipo();
        calcola();
        ASSERT_EQ(cella(12, 1), c.carente ? "N carente" : "");
        const double T = (riga(29) + riga(30)) * 0.625 * 0.6;
        const double quota = riga(2) / fabbisogni_attivi[n_param_raz + 2];
        ASSERT_GT(T, 0);
        EXPECT_EQ(quota < 1, c.carente) << quota;
        EXPECT_NEAR(riga(3), T * std::min(1.0, quota), 1e-3);
        EXPECT_NEAR(S(187), riga(3) + riga(4), 1e-6);
        EXPECT_GT(S(187), 0);
        EXPECT_NEAR(S(114), numero(41, 1) * apporti[1], 0.005 * apporti[1]);
    }
}

TEST_F(ProteinaEnergia, FeciPerOrigine) {
    razione_tipo();
    calcola();
    const char* titoli[] = {"Proteine  g", "CHO       g", "Grassi    g", "Ceneri    g"};
    for (int r = 25; r <= 28; ++r) EXPECT_EQ(cella(r, 0), titoli[r - 25]);
    EXPECT_EQ(cella(23, 0), "Indigerito (feci)");
    EXPECT_NEAR(feci(2), numero(25, 1) + numero(25, 2) + numero(25, 3), 0.015);
    EXPECT_NEAR(feci(3), numero(27, 1) + numero(27, 2) + numero(27, 3), 0.015);
    EXPECT_NEAR(feci(7) + feci(106), (numero(26, 1) + numero(26, 2)) / 1000, 0.00001);
    // Faecal dry matter: protein and fat in kg, NDF, non-fibre carbohydrates and ash.
    const double ceneri = numero(28, 1) + numero(28, 2) + numero(28, 3);
    EXPECT_NEAR(escrezione_feci[1], feci(2) / 1000 + feci(3) / 1000 + feci(7) + feci(106) + ceneri / 1000, 0.00002);
    // All the ash eaten, the bacterial and the endogenous.
    EXPECT_NEAR(numero(28, 1), S(5) * 1000, 0.005);
}

TEST_F(ProteinaEnergia, SenzaBatteriNeCeneriEndogeneLeCeneriNonSonoDigerite) {
    cost_corn_27 = 0;
    alimento(1, 20, {{2, 160}, {3, 30}, {4, 0.2}, {5, 0.08}, {108, 0.6}});  // no rates: no bacteria
    calcola();
    EXPECT_EQ(cella(34, 0), "Ceneri   %");
    EXPECT_EQ(cella(34, 1), "0,00");
    EXPECT_EQ(cella(34, 2), "0,00");
}

// The energy rows go on with the TDN the cells show; the supplies take the
// apparent values.
TEST_F(ProteinaEnergia, EnergiaDalTDNMostrato) {
    razione_tipo();
    calcola();
    const double DM = apporti[1], TDNa = numero(37, 1), TDNt = numero(37, 2);
    EXPECT_EQ(cella(37, 0), "TDN  % ss");
    EXPECT_EQ(cella(38, 0), "ED   Mcal/kg ss");
    EXPECT_EQ(cella(38, 1), formato_fixed(0.04409 * TDNa));
    EXPECT_EQ(cella(38, 2), formato_fixed(0.04409 * TDNt));
    EXPECT_EQ(cella(40, 1), formato_fixed(0.0245 * TDNa - 0.12));
    EXPECT_DOUBLE_EQ(S(110), TDNa * DM / 100);
    EXPECT_DOUBLE_EQ(S(112), (0.0245 * TDNa - 0.12) * DM);
    EXPECT_NEAR(S(111), numero(39, 1) * DM * 4.18, 0.005 * DM * 4.18);
    EXPECT_NEAR(S(114), numero(41, 1) * DM, 0.005 * DM);
}

TEST_F(ProteinaEnergia, IlNumeroMostratoERipresoDallaCella) {
    const ui::Grid& g = griglia_ottimizzazione();
    EXPECT_DOUBLE_EQ(modelli::cella_ripresa(37, 1, 68.456), 68.46);
    EXPECT_EQ(g.TextMatrix(37, 1), "68,46");
    EXPECT_EQ(g.Row(), 37);
    EXPECT_EQ(g.Col(), 1);
}

// Without the nitrogen-free extract in the list the gross energy counts it
// as 0, whatever position 0 holds.
TEST_F(ProteinaEnergia, EstrattiviInattiviContanoZero) {
    razione_tipo();
    for (int i = 1; i <= 2; ++i) valori_alimenti[i][pos_par_raz[101]] = 0;
    calcola();
    const std::string ufl[] = {cella(41, 1), cella(41, 2)};
    std::vector<int> senza;
    for (int c : lista_completa())
        if (c != 101) senza.push_back(c);
    lista(senza);
    razione_tipo();
    apporti[0] = 50;
    calcola();
    EXPECT_EQ(cella(41, 1), ufl[0]);
    EXPECT_EQ(cella(41, 2), ufl[1]);
}

// The model rows the window lists: 1 and 2 with a requirement, 3 and 4 the
// protein, then the rumen's rows 1 to 26 moved four down.
TEST_F(ProteinaEnergia, RigheDelModelloDopoLoSpostamento) {
    razione_tipo();
    calcola();
    std::array<double, 31> rumine{};
    for (int k = 5; k <= 30; ++k) rumine[k] = riga(k);
    EXPECT_NEAR(rumine[5], 300, 1e-4);                                            // mean rate of CA
    EXPECT_NEAR(rumine[13], 10.78, 0.01);                                         // liquid passage
    EXPECT_NEAR(rumine[29] * 0.066, fabbisogni_attivi[n_param_raz + 1], 0.001);  // NSC bacteria
    // Nothing after row 30 is touched.
    apporti[n_param_raz + 31] = 5;
    calcola();
    EXPECT_EQ(apporti[n_param_raz + 31], 5);
    for (int k = 5; k <= 30; ++k) EXPECT_DOUBLE_EQ(riga(k), rumine[k]) << k;
}

// The longest list, 200 parameters: the 30 model rows, the feeds' 24 and
// the two requirements still fit.
TEST_F(ProteinaEnergia, ListaDiDuecentoParametri) {
    std::vector<int> tutti;
    for (int c = 1; c <= 200; ++c) tutti.push_back(c);
    lista(tutti);
    razione_tipo();
    calcola();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_EQ(n_param_raz, 200);
    EXPECT_NE(riga(30), 0);
    EXPECT_GT(riga_alimento(1, 24), 0);
    EXPECT_GT(fabbisogni_attivi[202], fabbisogni_attivi[201]);
}

}  // namespace
}  // namespace mangora::test
