// Protein truly digestible in the intestine.
#include "alimento_in_maschera.h"

namespace mangora::test {
namespace {

using namespace notazione;
using Pdi = AlimentoInMaschera;

TEST_F(Pdi, PdieEPdinPerClasseESostanzaSecca) {
    struct Caso {
        const char* classe;
        double ss, p5;
        double c25, c73, c27, c26, c28, c92, c93;
    } casi[] = {
        {"C.GRANELLE", 88, 70, 5.7541, 3.996, 9.7501, 5.7629, 9.7589, 0.7001, 0.2238},
        {"F.INSILATI", 30, 70, 4.8261, 3.996, 8.8221, 5.7629, 9.7589, -1, -1},
        {"F.INSILATI", 25, 70, 4.4549, 3.996, 8.4509, 5.7629, 9.7589, -1, -1},
        {"F.INSILATI", 28, 70, 4.4549, 3.996, 8.4509, 5.7629, 9.7589, -1, -1},
        // all protein degradable: microbial parts alone
        {"C.GRANELLE", 88, 100, (70 - 3) * 0.145 * 0.64, 0, (70 - 3) * 0.145 * 0.64, 15 * 0.576, 15 * 0.576, -1, -1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.classe << " SS " << c.ss << " P5 " << c.p5);
        alimento("X", c.classe);
        analisi(c.ss, 15, 3, 0, 0);
        C(8) = 70;
        P(5) = c.p5;
        P(6) = 80;
        P(26) = 6;
        P(34) = 2;
        calcola_pdi();
        EXPECT_NEAR(C(25), c.c25, 1e-4);
        EXPECT_NEAR(C(73), c.c73, 1e-4);
        EXPECT_NEAR(C(27), c.c27, 1e-4);
        EXPECT_NEAR(C(26), c.c26, 1e-4);
        EXPECT_NEAR(C(28), c.c28, 1e-4);
        if (c.c92 >= 0) {
            EXPECT_NEAR(C(92), c.c92, 1e-4);
            EXPECT_NEAR(C(93), c.c93, 1e-4);
        }
    }
}

TEST_F(Pdi, SenzaCoefficientiNienteCambia) {
    struct Caso {
        double c8, p5, p6;
    } casi[] = {{70, 0, 80}, {70, 70, 0}, {0, 70, 80}, {-1, 70, 80}};
    for (const auto& c : casi) {
        alimento("X", "C.GRANELLE");
        analisi(88, 15, 3, 0, 0);
        for (int s : {25, 73, 27, 26, 28, 92, 93}) C(s) = 7;
        C(8) = c.c8;
        P(5) = c.p5;
        P(6) = c.p6;
        calcola_pdi();
        for (int s : {25, 73, 27, 26, 28, 92, 93}) EXPECT_FLOAT_EQ(C(s), 7) << s;
    }
}

TEST_F(Pdi, FermentescibileNegativoMemorizzatoComeCalcolato) {
    alimento("X", "C.GRANELLE");
    analisi(88, 15, 80, 0, 0);
    C(8) = 70;
    P(5) = 70;
    P(6) = 80;
    calcola_pdi();
    EXPECT_NEAR(C(25), (70 - 80 - 4.995) * 0.0928, 1e-4);
    EXPECT_LT(C(27), C(73));
}

}  // namespace
}  // namespace mangora::test
