// Lactating cows and cows in gestation without milk: the reference intakes,
// the crude-protein floors, amino acids, availability and the mend of the
// intake regression.
#include <cmath>

#include "gruppo.h"
#include "models/stato.h"
#include "platform/numeri.h"
#include "requirements/modelli/bovini.h"

namespace mangora::test {
namespace {

using Vacche = Gruppo;

TEST_F(Vacche, IngestioneDiRiferimento) {
    struct Caso {
        const char* categoria;
        const char* tecnica;
        double latte, peso, ss;
    } casi[] = {
        {"2 - Vacche in lattazione", "", 30, 650, 19.4733 * 0.97},
        {"2 - Vacche in lattazione", "unifeed carro", 30, 650, 19.4733},
        {"7 - Vacche a fine lattazione", "", 30, 650, 17.5961},  // no unifeed factor
        {"7 - Vacche a fine lattazione", "", 0, 600, 0.074 * std::pow(600, 0.75) + 2.07},
    };
    for (const auto& c : casi) {
        vacca(c.categoria);
        testo(campo_tecnica_alim, c.tecnica);
        numero(campo_latte, c.latte);
        numero(campo_peso_vivo, c.peso);
        modello_bovini(false);
        EXPECT_NEAR(R(1), c.ss, 1e-4) << c.categoria << " " << c.tecnica;
    }
    EXPECT_FLOAT_EQ(R(13), 13.75);  // 600 kg and no milk: 22 − 8.25
}

TEST_F(Vacche, StimaPrimaDeiFattori) {
    vacca("2 - Vacche in lattazione");
    bovini::Bovino b;
    b.W = 650, b.BCS = 3, b.T = 150, b.M = 30, b.Pr = 30, b.X1 = 0, b.X2 = 1;
    EXPECT_NEAR(bovini::ingestione_lattazione(b), 19.4733, 1e-4);
}

TEST_F(Vacche, RegressioneSenzaLatteOGiorniSegnalaIlDato) {
    for (auto [posizione, voce] : {std::pair{&campo_latte, "latte prodotto"},
                                   std::pair{&campo_ingestione_x2, "secondo regressore dell'ingestione"},
                                   std::pair{&campo_giorni_lattazione, "giorni di lattazione"}}) {
        vacca("2 - Vacche in lattazione");
        numero(*posizione, 0);
        dialoghi.avviso(voce);
        EXPECT_EQ(modello_bovini(false), 0);
        EXPECT_TRUE(dialoghi.finiti()) << voce;
        for (int c = 0; c <= 200; ++c) ASSERT_EQ(R(c), 0) << voce << " " << c;
    }
}

TEST_F(Vacche, MinimiDiProteinaGrezza) {
    // At the end of lactation without milk the NRC protein is below 120 g per kg of DM.
    vacca("7 - Vacche a fine lattazione");
    numero(campo_latte, 0);
    modello_bovini(false);
    EXPECT_LT(R(121) + R(122), 120 * R(1));
    EXPECT_FLOAT_EQ(R(2), singola(120 * R(1)));
    vacca("2 - Vacche in lattazione");
    modello_bovini(false);
    EXPECT_GE(R(2), 120 * R(1) * (1 - 1e-6));
}

TEST_F(Vacche, AmminoacidiTotaliEBypass) {
    for (int k = 1; k <= 11; ++k) {
        aa_tessuti_corn[k] = 0.01 * k;
        aa_latte_corn[k] = 0.5 / k;
    }
    vacca("2 - Vacche in lattazione");
    numero(campo_var_peso, -0.5);
    modello_bovini(false);
    std::array<double, 12> totali{};
    double somma = 0;
    for (int c = 159; c <= 169; ++c) somma += totali[c - 158] = R(c);
    EXPECT_NEAR(R(170), somma, 1e-3);
    vacca("2 - Vacche in lattazione");
    numero(campo_var_peso, -0.5);
    modello_bovini(true);
    for (int c = 159; c <= 169; ++c)
        EXPECT_NEAR(R(c), totali[c - 158] / 0.6 * (R(122) / R(2)), 1e-3 * std::fabs(R(c))) << c;
}

TEST_F(Vacche, DisponibilitaNeiPrimiTreCaratteri) {
    struct Caso {
        const char* disponibilita;
        double valore;
    } casi[] = {{"0.5 kg/capo", 0.5}, {"1.2", 1.2}, {"BUONA", 0.7}, {"", 0.7}};
    vacca("2 - Vacche");
    modello_bovini(false);
    const double ufl_07 = R(114);
    for (const auto& c : casi) {
        vacca("2 - Vacche");
        testo(campo_disponibilita, c.disponibilita);
        modello_bovini(false);
        EXPECT_NEAR(R(114) - ufl_07, -2.00396 * (c.valore - 0.7), 1e-4) << c.disponibilita;
    }
    vacca("7 - Vacche");
    testo(campo_disponibilita, "");
    modello_bovini(false);
    const double ufl_7 = R(114);
    vacca("7 - Vacche");
    testo(campo_disponibilita, "0.5");
    modello_bovini(false);
    EXPECT_EQ(R(114), ufl_7);
}

TEST_F(Vacche, AsciuttaIngestioneDiRiferimento) {
    struct Caso {
        const char* categoria;
        double giorni, ss;
    } casi[] = {
        {"1 - Asciutta", 250, 13.1109},
        {"1 - Asciutta", 270, 13.7109 - 1.0},         // no reduction before day 270
        {"1 - Asciutta", 280, 12.5109 * (1 - 10.0 / 60)},  // 10.4258: one sixtieth a day from 271
        {"6 - Asciutta", 250, 10.7261},
        {"6 - Asciutta", 120, 10.7261},               // the day does not enter
    };
    for (const auto& c : casi) {
        vacca(c.categoria);
        numero(campo_giorni_lattazione, c.giorni);
        modello_bovini(false);
        EXPECT_NEAR(R(1), c.ss, 1e-4) << c.categoria << " " << c.giorni;
        EXPECT_GE(R(2), 110 * R(1) * (1 - 1e-6));
        EXPECT_EQ(R(29), 150);
    }
}

}  // namespace
}  // namespace mangora::test
