// Digestible nutrients and cattle energy. NRC 2001 is made to fail (negative
// lignin) where a case looks at TDN and DE before it replaces them: its
// failure is reported and the step goes on.
#include "alimento_in_maschera.h"

namespace mangora::test {
namespace {

using namespace notazione;
using EnergiaBovini = AlimentoInMaschera;

TEST_F(EnergiaBovini, ProteinaDigeribileUfTdnEDePrimaDiNrc) {
    struct Caso {
        const char* classe;
        double ss, pg, grassi, fg, ceneri;
        double c16, c50, c1, c13, c10;
        bool flag16;
    } casi[] = {
        {"C.GRANELLE", 88, 10, 4, 3, 2, 8, 8.039, 81, 124.99, 88.98, true},
        {"F.PASCOLO", 88, 12, 2, 30, 8, 7.0244, 7.3722, 48, 55.55, 57.03, false},
        // lower-case c: no concentrate rule for C50, not a forage for C16
        {"c.granelle", 88, 10, 4, 3, 2, 8, 5.684, 81, 124.99, 88.98, true},
        // lower-case f: a forage for C16 (upper-cased test)
        {"f.pascolo", 88, 12, 2, 30, 8, 7.0244, 7.3722, 48, 55.55, 57.03, false},
        {"C.GRANELLE", 88, 50, 30, 20, 10, 40, 42.171, 0, 0, 0, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.classe);
        dialoghi.avviso("Errore nella sub energia_nrc_2001");
        alimento("X", c.classe);
        analisi(c.ss, c.pg, c.grassi, c.fg, c.ceneri);
        I(7) = 50;
        I(9) = -1;
        flag_calcolato.fill(0);
        calcola_energia_bovini();
        EXPECT_NEAR(C(16), c.c16, 1e-4);
        EXPECT_NEAR(C(50), c.c50, 1e-4);
        EXPECT_NEAR(C(1), c.c1, 1e-4);
        if (c.c13 != 0) {
            EXPECT_NEAR(C(13), c.c13, 0.005);
        }
        if (c.c10 != 0) {
            EXPECT_NEAR(C(10), c.c10, 0.005);
            EXPECT_NEAR(C(9), c.c10 * 0.044, 1e-3);
        }
        EXPECT_EQ(flag_calcolato[16], c.flag16 ? 1.0f : 0.0f);
    }
    EXPECT_TRUE(dialoghi.finiti());
}

TEST_F(EnergiaBovini, FattoriDellaClasseSiCumulano) {
    struct Caso {
        const char* classe;
        double c50;
    } casi[] = {
        {"F.F.VERDE", (12 * 0.9568 - 7.452 + 30 * 0.1167) * 0.9},
        {"F.INSILATI", (12 * 0.9568 - 7.452 + 30 * 0.1167) * 0.7},
        {"F.FIENO", (12 * 0.8441 - 2.757) * 0.85},
        {"F.SOTTOPRODOTTI", (12 * 0.8441 - 2.757) * 0.8},
        {"F.FIENO VERDE", (12 * 0.9568 - 7.452 + 30 * 0.1167) * 0.9 * 0.85},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.classe);
        alimento("X", c.classe);
        analisi(88, 12, 2, 30, 8);
        calcola_energia_bovini();
        EXPECT_NEAR(C(50), c.c50, 1e-4);
    }
}

// DE 3 as NRC 2001 leaves it: CP, NDF and ash 0, fat 5 and a measured NFC
// digestibility giving tdNFC 69.619.
TEST_F(EnergiaBovini, EnergieMetabolizzabileENetteDallaDeNrc) {
    struct Caso {
        double grassi, p52, c11, c12, c90, c71, c72;
    } casi[] = {
        {5, 73.283208, 10.8229, 1.6393, 0.9499, 1.0719, 1.6843},
        // fat 3: the fat terms are left out
        {3, 76.386843, 2.58 * 4.18, 2.58 * 0.703 - 0.19, 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.grassi);
        alimento("X", "C.GRANELLE");
        analisi(88, 0, c.grassi, 0, 0);
        P(52) = c.p52;
        calcola_energia_bovini();
        EXPECT_NEAR(C(9), 3, 2e-4);
        EXPECT_NEAR(C(11), c.c11, 1e-3);
        EXPECT_NEAR(C(12), c.c12, 1e-3);
        if (c.c90 != 0) {
            EXPECT_NEAR(C(90), c.c90, 1e-3);
            EXPECT_NEAR(C(71), c.c71, 1e-3);
            EXPECT_NEAR(C(72), c.c72, 1e-3);
        }
    }
}

}  // namespace
}  // namespace mangora::test
