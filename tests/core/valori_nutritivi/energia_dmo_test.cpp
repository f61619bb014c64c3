// Energy digestibility from organic-matter digestibility.
#include "alimento_in_maschera.h"

namespace mangora::test {
namespace {

using namespace notazione;
using EnergiaDmo = AlimentoInMaschera;

TEST_F(EnergiaDmo, EquazionePerClasse) {
    struct Caso {
        const char* classe;
        const char* nome;
        double dmo, de, c7, c8;  // C7 before the call is 4.4 and C8 is 50
    } casi[] = {
        {"X.ALTRO", "X", 0.7, 1.0263 * 0.7 - 0.05723, 4.4, 50},
        {"X.ALTRO", "X", 0, -0.05723, 4.4, 50},
        {"F.F.VERDE", "X", 0.7, 0.957 * 0.7 - 0.00068, 4.4, 50},
        {"F.FIENO", "X", 0.7, 0.985 * 0.7 - 0.02556, 4.4, 50},
        {"F.VERDE FIENO", "X", 0.7, 0.985 * 0.7 - 0.02556, 4.4, 50},
        {"f.sottoprodotti", "X", 0.7, 0.985 * 0.7 - 0.02949, 4.4, 50},
        {"F.SOTT.INSILATI", "LOIETTO", 0.7, 1.0263 * 0.7 - 0.05723, 4.598, 66.5},
        {"F.INSILATI", "Mais ceroso", 0.7, 1.001 * 0.7 - 0.0286, 4.37, 66.5},
        {"F.INSILATI", "LOIETTO", 0.7, 1.0263 * 0.7 - 0.05723, 4.598, 66.5},
        {"C.INSILATI", "LOIETTO", 0.7, 0.68, 4.598, 66.5},
        {"C.GRANELLE", "X", 0.7, 0.68, 4.4, 50},
        {"C.GRANELLE", "X", 0, -0.02, 4.4, 50},
        {"c.orig", "X", 0.7, 0.7, 4.4, 50},
        {"C.SOTTOPRODOTTI", "X", 0.7, 0.67, 4.4, 50},
        {"C.FDE.FARINE ESTR.", "X", 0.7, 0.7, 4.4, 50},
        {"C.PANELLI SEMI", "X", 0.7, 0.69, 4.4, 50},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.nome);
        alimento(c.nome, c.classe);
        C(7) = 4.4f;
        C(8) = 50;
        double de = 99;
        conv_dmo_de(c.dmo, de, 95);
        EXPECT_NEAR(de, c.de, 1e-9);
        EXPECT_NEAR(C(7), c.c7, 1e-5);
        EXPECT_NEAR(C(8), c.c8, 1e-5);
    }
}

TEST_F(EnergiaDmo, ErroreSegnalatoDeTieneLUltimoPasso) {
    dialoghi.avviso("Errore nella sub conv_dmo_de");
    alimento("LOIETTO", "C.INSILATI");
    C(7) = 3.3e38f;  // times 1.045 is beyond single precision
    double de = 99;
    conv_dmo_de(0.7, de, 95);
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_NEAR(de, 1.0263 * 0.7 - 0.05723, 1e-9);
    EXPECT_FLOAT_EQ(C(7), 3.3e38f);
}

}  // namespace
}  // namespace mangora::test
