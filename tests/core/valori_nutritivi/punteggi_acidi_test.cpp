// Acid score C74 and silage score C75.
#include "alimento_in_maschera.h"

namespace mangora::test {
namespace {

using namespace notazione;
using Punteggi = AlimentoInMaschera;

TEST_F(Punteggi, PunteggioAcidi) {
    struct Caso {
        double lattico, acetico, butirrico, c74;
    } casi[] = {
        {3, 0.2, 1, 57.46},          // a 63.77, b 4.35, c 31.89: 21.88 + 25 + 10.58
        {0, 0, 0, 0},
        {1, 0, 0, 100},              // c exactly 0: z 50
        {498.5, 0, 1, 98},           // c 0.3: z 48
        {148.5, 0, 1, 94.08},        // c 1: z 44.08
        {1, 0, 1.0427, 24.5},        // c 61: z -10, a 39: x 9.5
        {1, 0.97798, 0, 75},         // b 50: y 10
        {1, 2.2821, 0, 55},          // b 70: y 0
        {-1, 0, 0, 0},               // S below 0
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.lattico << " " << c.acetico << " " << c.butirrico);
        I(45) = c.lattico;
        I(46) = c.acetico;
        I(47) = c.butirrico;
        calcola_punteggi();
        EXPECT_NEAR(C(74), c.c74, 0.01);
    }
}

TEST_F(Punteggi, PunteggioAzotoAmmoniacale) {
    struct Caso {
        double pg, nh3, c75;
    } casi[] = {
        {16, 0.256, 45},   // r 10
        {16, 0.0768, 60},  // r 3
        {16, 0.64, 7.5},   // r 25
        {16, 0.896, -5},   // r 35
        {16, 1.28, -10},   // r 50
        {16, 0, 0},
        {0, 0.256, 0},
    };
    I(45) = 3;
    I(46) = 0.2f;
    I(47) = 1;
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.pg << " " << c.nh3);
        I(2) = c.pg;
        I(44) = c.nh3;
        calcola_punteggi();
        const double atteso = c.pg > 0 && c.nh3 > 0 ? 57.46 / 2.5 + c.c75 : 0;
        EXPECT_NEAR(C(75), atteso, 0.01);
    }
}

TEST_F(Punteggi, AcidoButiricoNegativoSenzaPrecontrolloEErrore) {
    I(45) = 3;
    I(47) = -0.1f;
    EXPECT_THROW(calcola_punteggi(), Errore);
}

}  // namespace
}  // namespace mangora::test
