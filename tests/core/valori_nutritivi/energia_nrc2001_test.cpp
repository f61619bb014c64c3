// NRC 2001 summative energy.
#include "alimento_in_maschera.h"

namespace mangora::test {
namespace {

using namespace notazione;
using EnergiaNrc = AlimentoInMaschera;

struct Caso {
    const char* nome;
    const char* classe;
    double pg, grassi, ceneri, ndf, lignina, ndicp, adicp;
    double p46, p51, p52, p53, p54;
    double tdcp, tdnfc, fa2, tdndf, tdn, de;
};

TEST_F(EnergiaNrc, FrazioniTdnEDe) {
    const Caso casi[] = {
        {"concentrato", "C.GRANELLE", 20, 5, 6, 30, 3, 2, 1, 0, 0, 0, 0, 0,
         19.6, 40.18, 9, 14.5234, 76.3034, 3.47114},
        {"foraggio (F maiuscola)", "f.fieno", 20, 5, 6, 30, 3, 2, 1, 0, 0, 0, 0, 0,
         18.8353, 40.18, 9, 14.5234, 75.5388, 3.42826},
        {"tutto zero", "C.GRANELLE", 0, 0, 0, 100, 100, 0, 0, 0, 0, 0, 0, 0,
         0, 0, 0, 0, -7, -0.3},
        {"grassi 1 e lignina 0", "C.GRANELLE", 0, 1, 0, 40, 0, 4, 0, 0, 0, 0, 0, 0,
         0, 0.98 * 63, 0, 27, 0.98 * 63 + 27 - 7, 0.042 * (0.98 * 63 + 27) - 0.3},
        {"fattore di trattamento 0.9", "C.GRANELLE", 0, 0.5, 0, 40, 0, 4, 0, 0.9, 0, 0, 0, 0,
         0, 0.98 * 63.5 * 0.9, 0, 27, 0.98 * 63.5 * 0.9 + 27 - 7, 0.042 * (0.98 * 63.5 * 0.9 + 27) - 0.3},
        {"digeribilita 1 ignorate", "C.GRANELLE", 20, 5, 6, 30, 3, 2, 1, 0, 1, 1, 1, 1,
         19.6, 40.18, 9, 14.5234, 76.3034, 3.47114},
        {"digeribilita misurate", "C.GRANELLE", 20, 5, 6, 30, 3, 2, 1, 0.5, 1.01, 80, 90, 50,
         0.202, 32.8, 10.125, 15, 51.127, 0.042 * 47.8 + 0.056 * 0.202 + 0.094 * 4.5 - 0.3},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        alimento("X", c.classe);
        I(2) = c.pg;
        I(3) = c.grassi;
        I(5) = c.ceneri;
        I(7) = c.ndf;
        I(9) = c.lignina;
        C(23) = c.ndicp;
        C(24) = c.adicp;
        P(46) = c.p46;
        P(51) = c.p51;
        P(52) = c.p52;
        P(53) = c.p53;
        P(54) = c.p54;
        energia_nrc_2001();
        EXPECT_NEAR(C(55), c.tdcp, 1e-3);
        EXPECT_NEAR(C(56), c.tdnfc, 1e-3);
        EXPECT_NEAR(C(57), c.fa2, 1e-3);
        EXPECT_NEAR(C(58), c.tdndf, 1e-3);
        EXPECT_NEAR(C(10), c.tdn, 1e-3);
        EXPECT_NEAR(C(9), c.de, 1e-4);
    }
}

// A measured NFC digestibility is worked in single precision from the
// bracket on: the bracket in double would give 37.1803513.
TEST_F(EnergiaNrc, DigeribilitaMisurataInSingolaPrecisione) {
    alimento("X", "C.GRANELLE");
    I(2) = 6.47;
    I(3) = 8.85;
    I(5) = 4.37;
    I(7) = 42.73;
    C(23) = 4.68;
    P(52) = 87.98;
    energia_nrc_2001();
    EXPECT_EQ(static_cast<float>(C(56)), 37.1803474f);
}

TEST_F(EnergiaNrc, LigninaNegativaSegnalaELasciaIValoriPrecedenti) {
    dialoghi.avviso("Errore nella sub energia_nrc_2001");
    alimento("X", "C.GRANELLE");
    I(2) = 20;
    I(7) = 30;
    I(9) = -1;
    C(9) = 3.5f;
    C(10) = 80;
    C(55) = 1;
    energia_nrc_2001();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_FLOAT_EQ(C(9), 3.5f);
    EXPECT_FLOAT_EQ(C(10), 80);
    EXPECT_FLOAT_EQ(C(55), 1);
}

}  // namespace
}  // namespace mangora::test
