// Physical effectiveness factor, common values, mineral path and fractions.
#include "alimento_in_maschera.h"

namespace mangora::test {
namespace {

using namespace notazione;
using Frazioni = AlimentoInMaschera;

TEST_F(Frazioni, EfficaciaFisicaPerClasseENome) {
    struct Caso {
        const char* nome;
        const char* classe;
        double p50, ndf, p40_prima, p40;
    } casi[] = {
        {"MEDICA", "F.FIENO", 1, 40, 0, 76.09},
        {"MEDICA", "F.INSILATI", 1, 40, 0, 80.33},
        {"MAIS", "F.INSILATI", 1, 40, 0, 79.15},
        {"SORGO", "F.INSILATI", 1, 40, 0, 79.15},
        {"LOIETTO", "F.INSILATI", 1, 40, 0, 76.71},
        {"LOIETTO", "F.FIENO", 1, 40, 0, 69.53},
        {"PAGLIA", "F.SOTTOPRODOTTI", 1, 40, 0, 69.53},
        {"TRITICALE", "F.FIENO", 1, 40, 0, 76.09},
        {"MEDICA", "F.SOTTOPRODOTTI", 1, 40, 33, 33},  // name group, F.S: no rule
        {"LOIETTO", "F.FIENO", 0, 40, 33, 33},         // forage without P50 keeps P40
        {"LOIETTO", "F.FIENO", -2, 40, 33, 33},
        {"LOIETTO", "f.fieno", 1, 40, 33, 33},         // lower case: no class code
        {"CRUSCA", "C.SOTTOPRODOTTI", 1.2, 30, 0, 85},
        {"CRUSCA", "C.SOTTOPRODOTTI", 1.2, 25, 0, 75},
        {"ORZO", "C.GRANELLE", 1, 20, 0, 65},
        {"SOIA", "C.FDE.FARINE ESTR.", 0, 20, 0, 15},  // concentrates do not test P50
        {"ORZO", "C.ORIGINE ANIMALE", 1, 20, 33, 33},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " " + c.classe);
        alimento(c.nome, c.classe);
        P(50) = c.p50;
        P(40) = c.p40_prima;
        I(7) = c.ndf;
        calcola_efficacia_fisica();
        EXPECT_NEAR(P(40), c.p40, 0.005);
    }
}

TEST_F(Frazioni, ValoriComuni) {
    I(7) = 40;
    P(55) = 25;
    I(18) = 10;
    I(19) = 3.9;
    I(20) = 5;
    I(21) = 1.6;
    I(10) = 4;
    I(11) = 20;
    I(2) = 20;
    P(4) = 30;
    calcola_valori_comuni();
    EXPECT_FLOAT_EQ(C(91), 10);
    EXPECT_NEAR(C(76), 10 / 0.023 + 100 - 5 / 0.0355 - 100, 1e-3);
    EXPECT_FLOAT_EQ(C(77), 24);
    EXPECT_FLOAT_EQ(C(86), 6);
}

TEST_F(Frazioni, MineraleAzzeraTuttoTranneDcadEMineraliAssorbibili) {
    I(18) = 10;
    I(20) = 5;
    I(15) = 20;
    I(16) = 10;
    I(17) = 4;
    P(56) = 50;
    P(57) = 70;
    P(58) = 25;
    for (int i = 1; i <= 100; ++i) C(i) = 9;
    calcola_valori_comuni();
    calcola_solo_minerali();
    EXPECT_NEAR(C(76), 293.94, 0.005);
    EXPECT_FLOAT_EQ(C(2), 1);
    EXPECT_FLOAT_EQ(C(94), 10);
    EXPECT_FLOAT_EQ(C(95), 7);
    EXPECT_FLOAT_EQ(C(96), 1);
    for (int i : {1, 4, 10, 40, 77, 91, 97, 100}) EXPECT_FLOAT_EQ(C(i), 0) << i;
}

TEST_F(Frazioni, PiuDiCentoVociFermanoDopoLaRigaCento) {
    n_voci_maschera[4] = 101;
    for (int i = 1; i <= 100; ++i) C(i) = 9;
    EXPECT_THROW(calcola_solo_minerali(), std::out_of_range);
    EXPECT_FLOAT_EQ(C(100), 0);
    EXPECT_FLOAT_EQ(C(2), 0);   // cleared, and not set to 1
    EXPECT_FLOAT_EQ(C(94), 0);
}

TEST_F(Frazioni, FrazioniDiCarboidratiEProteine) {
    alimento("ORZO", "C.GRANELLE");
    analisi(88, 20, 3, 5, 8);
    I(7) = 40;
    I(9) = 5;
    I(10) = 4;
    I(11) = 20;
    I(53) = 2;
    P(1) = 0;
    P(2) = 50;
    P(3) = 10;
    P(4) = 30;
    P(5) = 60;
    P(7) = 15;
    P(8) = 5;
    P(40) = 65;
    calcola_valori_comuni();
    calcola_componenti();
    struct Atteso {
        int slot;
        double valore;
    } attesi[] = {{2, 0},   {3, 20},  {78, 26}, {5, 29},  {23, 3},  {6, 32},  {89, 6},
                  {24, 1},  {17, 2},  {18, 4},  {20, 2},  {19, 11}, {22, 8},  {21, 12},
                  {4, 25}};
    for (const auto& a : attesi) EXPECT_NEAR(C(a.slot), a.valore, 1e-4) << "C" << a.slot;
}

TEST_F(Frazioni, NdfZeroLasciaC4AZeroEProteinaZeroDaFrazioniNulle) {
    analisi(88, 0, 3, 5, 8);
    P(3) = 10;
    P(4) = 30;
    P(5) = 60;
    C(4) = 7;
    calcola_componenti();
    EXPECT_FLOAT_EQ(C(4), 0);
    for (int s : {17, 18, 19, 20, 21, 22, 23, 24}) EXPECT_FLOAT_EQ(C(s), 0) << s;
}

TEST_F(Frazioni, AmminoacidiESommaEDigeribili) {
    I(2) = 20;
    for (int p = 26; p <= 36; ++p) P(p) = 5;
    P(37) = 4;
    for (int p = 41; p <= 45; ++p) P(p) = 50;
    calcola_componenti();
    for (int s = 59; s <= 69; ++s) EXPECT_FLOAT_EQ(C(s), 1) << s;
    EXPECT_FLOAT_EQ(C(70), 11);
    EXPECT_FLOAT_EQ(C(79), 2);
    EXPECT_FLOAT_EQ(C(80), 1.8f);
    EXPECT_FLOAT_EQ(C(81), 0.5f);
    EXPECT_FLOAT_EQ(C(82), 0.5f);
    EXPECT_FLOAT_EQ(C(83), 1);
    EXPECT_FLOAT_EQ(C(84), 0.5f);
    EXPECT_FLOAT_EQ(C(85), 0.5f);
}

}  // namespace
}  // namespace mangora::test
