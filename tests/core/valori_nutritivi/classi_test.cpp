// Feed recognition: class codes (case-sensitive), class patterns (upper-cased)
// and the name groups.
#include "core/valori_nutritivi/classi.h"

#include "alimento_in_maschera.h"

namespace mangora::test {
namespace {

using namespace classi;
using Classi = AlimentoInMaschera;

TEST_F(Classi, CodiciSensibiliAlleMaiuscoleModelliNo) {
    struct Caso {
        const char* classe;
        bool codice_ff, inizia_f, inizia_f_maiuscola, fieno, mci;
    } casi[] = {
        {"F.FIENO", true, true, true, true, false},
        {"f.fieno", false, false, true, true, false},
        {"F.F.VERDE", true, true, true, false, false},
        {"C.M.C.I. MANGIMI", false, false, false, false, true},
        {"c.m.c.i. mangimi", false, false, false, false, false},
        {"", false, false, false, false, false},
    };
    for (const auto& c : casi) {
        alimento("X", c.classe);
        SCOPED_TRACE(c.classe);
        EXPECT_EQ(codice_classe("F.F"), c.codice_ff);
        EXPECT_EQ(inizia_classe('F'), c.inizia_f);
        EXPECT_EQ(inizia_classe_maiuscola('F'), c.inizia_f_maiuscola);
        EXPECT_EQ(classe_come("*FIENO*"), c.fieno);
        EXPECT_EQ(classe_come_scritta("*M.C.I.*"), c.mci);
    }
}

TEST_F(Classi, GruppoDelNomeEMaisSorgo) {
    struct Caso {
        const char* nome;
        bool gruppo, mais_sorgo;
    } casi[] = {
        {"Medica", true, false},    {"SULLA", true, false},  {"trifoglio", true, false},
        {"TRITICALE", true, false}, {"Veccia", true, false}, {"MAIS", false, true},
        {"sorgo", false, true},     {"LOIETTO", false, false}, {"ERBA MEDICA", false, false},
    };
    for (const auto& c : casi) {
        alimento(c.nome, "F.FIENO");
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(gruppo_nome(), c.gruppo);
        EXPECT_EQ(nome_mais_sorgo(), c.mais_sorgo);
    }
}

TEST(Modelli, AsteriscoQualunqueSequenzaPuntoLetterale) {
    EXPECT_TRUE(come("F.SOTTOPRODOTTI", "F.SOTT*"));
    EXPECT_TRUE(come("F.INSILATI", "*INSIL*"));
    EXPECT_TRUE(come("INSIL", "*INSIL*"));
    EXPECT_FALSE(come("FXSOTT", "F.SOTT*"));
    EXPECT_FALSE(come("C.GRAN", "C.GRANE*"));
    EXPECT_TRUE(come("", "*"));
}

// A slot without a configured parameter maps to row 0 and is read and
// written there without a test.
TEST_F(Classi, SlotSenzaParametroUsaLaRigaZero) {
    num_par_ord[3][77] = 0;
    notazione::I(10) = 2;
    notazione::I(11) = 3;
    calcola_valori_comuni();
    EXPECT_FLOAT_EQ(valori_masc[3][0], 5);
    EXPECT_FLOAT_EQ(valori_masc[3][77], 0);
}

}  // namespace
}  // namespace mangora::test
