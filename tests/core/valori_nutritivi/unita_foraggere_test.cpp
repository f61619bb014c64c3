// Feed units of ruminants and horses, and pig energy.
#include "alimento_in_maschera.h"

namespace mangora::test {
namespace {

using namespace notazione;
using UnitaForaggere = AlimentoInMaschera;

// CP 10, fat 4, crude fibre 3, ash 2, C1 81, C16 8, OM 98.
void granella(const char* classe) {
    testi_masc[1][1] = "ORZO";
    testi_masc[1][2] = classe;
    I(1) = 88;
    I(2) = 10;
    I(3) = 4;
    I(4) = 3;
    I(5) = 2;
    C(1) = 81;
    C(16) = 8;
}

TEST_F(UnitaForaggere, GranellaEMangimeComposto) {
    struct Caso {
        const char* classe;
        double p9;
        double c7, c8, c47, c48, c49, c14, c15;
        float flag8, flag14;
    } casi[] = {
        // C14/C15 from ME through conv_dmo_de (dE = d - 0.02)
        {"C.GRANELLE", 0, 4.4452, 85.17, 83.71, 2.8365, 123.16, -1, -1, 1, 0},
        {"C.M.C.I. MANGIMI", 0, 4.4452, 85.17, 83.71, 2.8365, 104.62, 120.07, 120.55, 1, 1},
        {"C.ALTRO", 0, 4.4452, 85.17, 83.71, 2.8365, 104.62, 120.07, 120.55, 1, 1},
        // "M.C.I." compared as written; "c" is no concentrate for the horse (h = 0)
        {"c.m.c.i. mangimi", 0, 4.4452, 85.17, 83.71, 2.8365, 0, -1, -1, 1, 0},
        // measured digestibility: the compound rule does not apply
        {"C.M.C.I. MANGIMI", 80, 4.4452, 78.4, 83.71, 2.8365, 104.62, 107.087, 104.707, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.classe << " P9 " << c.p9);
        granella(c.classe);
        P(9) = c.p9;
        flag_calcolato.fill(0);
        calcola_unita_foraggere();
        EXPECT_NEAR(C(7), c.c7, 1e-4);
        EXPECT_NEAR(C(8), c.c8, 0.005);
        EXPECT_NEAR(C(47), c.c47, 0.005);
        EXPECT_NEAR(C(48), c.c48, 1e-4);
        EXPECT_NEAR(C(49), c.c49, 0.01);
        if (c.c14 >= 0) {
            EXPECT_NEAR(C(14), c.c14, 0.01);
            EXPECT_NEAR(C(15), c.c15, 0.01);
        }
        EXPECT_FLOAT_EQ(C(31), C(14));
        EXPECT_FLOAT_EQ(C(32), C(15));
        EXPECT_EQ(flag_calcolato[8], c.flag8);
        EXPECT_EQ(flag_calcolato[14], c.flag14);
        EXPECT_EQ(flag_calcolato[15], c.flag14);
    }
}

TEST_F(UnitaForaggere, EnergiaDigeribileEquiniConAdf) {
    struct Caso {
        const char* classe;
        double adf, c48, c49;
    } casi[] = {
        {"F.FIENO", 35, 2.074, -1},
        {"C.GRANELLE", 10, 3.52, -1},
        {"X.ALTRO", 10, 2.8365, 0},  // neither F nor C: no ADF rule, h = 0
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.classe);
        granella(c.classe);
        I(8) = c.adf;
        calcola_unita_foraggere();
        EXPECT_NEAR(C(48), c.c48, 1e-3);
        if (c.c49 >= 0) {
            EXPECT_NEAR(C(49), c.c49, 1e-4);
        }
    }
}

TEST_F(UnitaForaggere, EnergiaSuini) {
    I(2) = 10;
    I(3) = 4;
    I(4) = 3;
    I(5) = 2;
    I(11) = 60;
    calcola_energia_suini();
    EXPECT_NEAR(C(40), 3.8047, 1e-4);
    EXPECT_NEAR(C(41), 15.2821, 1e-4);
    EXPECT_NEAR(C(39), 2.6970, 1e-4);
}

}  // namespace
}  // namespace mangora::test
