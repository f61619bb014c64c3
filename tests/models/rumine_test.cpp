// Passage rates, degradation of each feed and the bacteria they grow. After
// a run the ration's model rows stand four rows down (row k of the rumen in
// model row k + 4), the feeds' rows where the rumen left them.
#include <cmath>

#include "cornell_di_prova.h"
#include "engine/stato.h"
#include "models/cornell/corsa.h"
#include "models/stato.h"
#include "parameters/stato.h"

namespace mangora::test {
namespace {

using Rumine = CornellDiProva;

// What every feed of these rations has besides what a test sets: protein,
// fat, fibre and ash enough for the energy values.
std::map<int, double> con_base(std::map<int, double> valori) {
    for (auto [c, v] : {std::pair{2, 150.0}, {3, 30.0}, {4, 0.2}, {5, 0.08}, {108, 0.6}}) valori.emplace(c, v);
    return valori;
}

TEST_F(Rumine, VelocitaDiPassaggioDellaRazione) {
    // 20 kg DM, 600 kg live weight; the forage share of the ration is 0.08 %,
    // so the basal rate stands as without forage.
    alimento(1, 1, con_base({{102, 0.016}}));
    alimento(2, 19, con_base({{102, 0}}));
    calcola();
    EXPECT_NEAR(riga_alimento(1, 11), 4.017, 0.0005);  // kp_base
    EXPECT_EQ(riga_alimento(1, 12), 0);
    EXPECT_NEAR(riga_alimento(2, 12), 6.067, 0.0005);  // kp_concentrati = 1.45 kp_base + 0.242
    EXPECT_EQ(riga_alimento(2, 11), 0);
    EXPECT_NEAR(riga(9 + 4), 10.78, 0.005);  // kp_liquidi
    EXPECT_NEAR(riga(10 + 4), 2.96 + 0.0411 * 1000.0 * 20 / 600, 1e-12);
    EXPECT_NEAR(std::round(riga(10 + 4) * 100) / 100, 4.33, 1e-12);
    EXPECT_FLOAT_EQ(riga(11 + 4), riga_alimento(1, 11));  // the forages' mean over their 1 kg
    EXPECT_FLOAT_EQ(riga(12 + 4), riga_alimento(2, 12));  // the concentrates' over their 19 kg

    // Without forages the concentrates' rate is divided by the whole intake.
    alimento(1, 10, con_base({{102, 0}, {103, 0.5}}));
    alimento(2, 10, con_base({{102, 0}}));
    calcola();
    EXPECT_EQ(riga(11 + 4), 0);
    EXPECT_NEAR(riga(12 + 4), (riga_alimento(1, 12) * 10.0 + riga_alimento(2, 12) * 10.0) / 20, 1e-5);
}

// Forage or concentrate by the forage share (single precision), and the rate
// slowed by the effective fibre beyond 0.1 (concentrates) or 0.3 (forages);
// against two reference feeds of the same run, concentrate and forage
// without effective fibre.
TEST_F(Rumine, ForaggioOConcentratoEFibraEfficace) {
    struct Caso {
        double quota, fibra;
        bool foraggio;
        double fattore;
    };
    for (const Caso& c :
         {Caso{0.015, 0, false, 1}, Caso{0.016, 0, true, 1}, Caso{0.5, 0, true, 1}, Caso{0, 0.1, false, 1},
          Caso{1, 0.3, true, 1}, Caso{0, 0.5, false, 100.0 / 140}, Caso{1, 0.5, true, 100.0 / 120}}) {
        SCOPED_TRACE(testing::Message() << "quota " << c.quota << " fibra " << c.fibra);
        alimento(1, 10, con_base({{102, 0}}));
        alimento(2, 0.01, con_base({{102, 1}}));
        alimento(3, 10, con_base({{102, c.quota}, {103, c.fibra}}));
        calcola();
        const float rif = riga_alimento(c.foraggio ? 2 : 1, c.foraggio ? 11 : 12);
        EXPECT_NEAR(riga_alimento(3, c.foraggio ? 11 : 12), rif * c.fattore, 1e-5);
        EXPECT_EQ(riga_alimento(3, c.foraggio ? 12 : 11), 0);
    }
}

TEST_F(Rumine, FrazioneDegradataPrimaDelPassaggio) {
    // kp 6, starch 0.30 kg per kg DM at 24 % per hour: 0.30 × 24 / 30.
    alimento(1, 20, con_base({{11, 0.30}, {102, 0}}), {0, 24});
    calcola();
    const double kp_concentrati = riga_alimento(1, 12);
    alimento(1, 20, con_base({{11, 0.30}, {102, 0}, {103, (kp_concentrati * 100 / 6 - 90) / 100}}), {0, 24});
    calcola();
    ASSERT_NEAR(riga_alimento(1, 12), 6, 1e-5);
    EXPECT_NEAR(riga_alimento(1, 14), 0.24, 1e-6);
    EXPECT_NEAR(riga(14 + 4), 0.24 * 20, 1e-4);
    EXPECT_NEAR(riga(2 + 4), 24, 1e-5);  // the mean starch rate
}

TEST_F(Rumine, ProteinaASenzaCineticaIntegraOPerNiente) {
    alimento(1, 10, con_base({{117, 40}}), {0, 0, 0, 0, 0});     // rate 0: none degraded
    alimento(2, 10, con_base({{117, 15}}), {0, 0, 0, 0, 0.5f});  // any rate: all of it
    calcola();
    EXPECT_FLOAT_EQ(riga(17 + 4), 15 * 10);
    EXPECT_NEAR(riga(5 + 4), 0.5 * 150 / (40 * 10 + 150), 1e-6);  // mean rate over all of A
}

// A feed without dry matter has its rows at 0 and changes no row of the ration.
TEST_F(Rumine, AlimentoSenzaQuantitaNonConta) {
    razione_tipo();
    calcola();
    std::array<double, 31> senza{};
    for (int k = 1; k <= 30; ++k) senza[k] = riga(k);
    alimento(3, 0, con_base({{10, 0.2}, {11, 0.3}, {104, 0.2}, {106, 0.6}, {117, 30}, {118, 30}}),
             {100, 100, 100, 100, 100, 100, 100, 100});
    for (int k = 11; k <= 20; ++k) valori_alimenti[3][n_param_raz + k] = 9;
    calcola();
    for (int k = 11; k <= 20; ++k) EXPECT_EQ(riga_alimento(3, k), 0) << k;
    for (int k = 1; k <= 30; ++k) EXPECT_DOUBLE_EQ(riga(k), senza[k]) << k;
    // Its yields are there all the same.
    EXPECT_GT(riga_alimento(3, 21), 0);
    EXPECT_GT(riga_alimento(3, 24), 0);
}

TEST(Peptidi, MiglioramentoDellaResaNSC) {
    struct Caso {
        double peptidi, cho, atteso;
    };
    for (const Caso& c : {Caso{5, 95, 12.09}, Caso{10, 90, 15.99}, Caso{13.99, 86.01, 18.32}, Caso{20, 80, 18},
                          Caso{50, 0, 18}, Caso{0, 0, 0}, Caso{0, 100, 0}})
        EXPECT_NEAR(cornell_passi::miglioramento_peptidi(c.peptidi, c.cho), c.atteso, 0.005)
            << c.peptidi << " / " << c.cho;
}

TEST_F(Rumine, ReseDeiBatteri) {
    cost_corn_04 = 0.5, cost_corn_02 = 0.1, cost_corn_03 = 0.5, cost_corn_01 = 0.1;
    // Carbohydrate degraded and no peptides: no improvement.
    alimento(1, 20, con_base({{10, 0.1}, {104, 0.3}}), {10, 0, 0, 10});
    valori_alimenti[1][n_param_raz + 22] = 9;  // a rate of 0 gives 0, whatever was there
    calcola();
    EXPECT_NEAR(riga_alimento(1, 21), 1.0 / 3, 1e-6);  // 1 / (1 / 0.5 + 0.1 / 0.1)
    EXPECT_NEAR(riga_alimento(1, 24), 1.0 / 3, 1e-6);
    EXPECT_EQ(riga_alimento(1, 22), 0);
    EXPECT_EQ(riga_alimento(1, 23), 0);
    // Bacteria (g) grown on the degraded CA and CB3 (rows 25 and 26, now 29
    // and 30; negative while they lack nitrogen), and all of them.
    const double nsc = riga_alimento(1, 13) * riga_alimento(1, 21) * 20 * 1000.0;
    const double sc = riga_alimento(1, 16) * riga_alimento(1, 24) * 20 * 1000.0;
    EXPECT_NEAR(riga(29), nsc, 1e-2);
    EXPECT_NEAR(riga(30), sc, 1e-2);
    EXPECT_NEAR(numero(14, 1) * (20 - 20 * 0.08), nsc + sc, 0.005 * 20);  // g per kg of organic matter
    EXPECT_NEAR(riga(25), 1.0 / 3, 1e-6);                                 // mean yields over the dry matter
}

// Peptides and no carbohydrate: the improvement is 18, no bacteria grow,
// none take peptides up and all the degraded peptides escape.
TEST_F(Rumine, SoloPeptidi) {
    cost_corn_04 = 0.5, cost_corn_02 = 0.1;
    alimento(1, 20, con_base({{118, 30}}), {10, 0, 0, 0, 0, 50});
    calcola();
    EXPECT_NEAR(riga_alimento(1, 21), 1.18 / 3, 1e-6);
    EXPECT_EQ(riga(29), 0);
    EXPECT_EQ(riga(30), 0);
    EXPECT_EQ(riga(1), 0);  // Np
    const double degradati = riga(22) + riga(23) + riga(24);
    ASSERT_GT(degradati, 0);
    const double D = cost_corn_16 * (S(118) - riga(22)) + cost_corn_17 * (S(119) - riga(23)) +
                     cost_corn_18 * (S(120) - riga(24)) + cost_corn_19 * degradati;
    EXPECT_NEAR(riga(4), D, 1e-6);
}

// Feeds without degradation rates: nothing degraded, no bacteria, no error box.
TEST_F(Rumine, SenzaVelocitaDiDegradazioneNessunErrore) {
    alimento(1, 20, con_base({{10, 0.1}, {11, 0.2}, {104, 0.3}, {106, 0.4}, {117, 20}, {118, 20}}));
    calcola();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_EQ(riga(29), 0);
    EXPECT_EQ(riga(30), 0);
    EXPECT_FALSE(cella(41, 1).empty());
}

}  // namespace
}  // namespace mangora::test
