// Horse requirements: maintenance term, breed factors, the day-dependent
// terms of categories 1 and 2, the index of category 4 and the categories
// without formulas.
#include <cmath>

#include "gruppo.h"

namespace mangora::test {
namespace {

class Cavalli : public Gruppo {
protected:
    void cavallo(const char* categoria, double peso) {
        gruppo("EQUINI", categoria);
        numero(campo_peso_vivo, peso);
        numero(campo_ordine_parto, 5);
    }
};

TEST_F(Cavalli, ManutenzioneSopraESotto600Kg) {
    struct Caso {
        double peso, M;
    } casi[] = {{600, 19.4}, {599.9, 1.4 + 0.03 * 599.9}, {400, 13.4}};
    for (const auto& c : casi) {
        cavallo("6 - Riproduttori", c.peso);
        numero(campo_ingestione_x1, 0);
        fabbis_cavalli();
        EXPECT_NEAR(R(148), c.M, 1e-4) << c.peso;  // M × (L / 8 + 1) with L = 0
    }
}

TEST_F(Cavalli, FattoreDiRazzaPerCategoria) {
    struct Caso {
        const char* categoria;
        double L;
        const char* razza;
        double B;
    } casi[] = {
        {"2", 0, "PESANTI", 1},    {"2", 0, "sella", 1.05},     {"2", 0, "PUROSANGUE", 1.1},  {"2", 0, "TROTTO", 1},
        {"4", 0, "PESANTI", 1.05}, {"4", 0, "SELLA", 1.1},      {"4", 0, "PUROSANGUE", 1.15}, {"4", 0, "", 1},
        {"6", 1, "PESANTI", 1.1},  {"6", 1, "SELLA", 1.15},     {"6", 1, "PUROSANGUE", 1.2},  {"6", 1, "ALTRO", 0},
        {"6", 2, "PESANTI", 1.25}, {"6", 2, "SELLA", 1.3},      {"6", 2, "PUROSANGUE", 1.35}, {"6", 2, "ALTRO", 0},
    };
    const double W75 = std::pow(500, 0.75);
    for (const auto& c : casi) {
        cavallo(c.categoria, 500);
        numero(campo_ingestione_x1, c.L);
        testo(campo_razza, c.razza);
        testo(campo_stabulazione, "libera");
        testo(campo_stagione, "INVERNO");
        fabbis_cavalli();
        double B = 0;
        switch (c.categoria[0]) {
            case '2': B = R(150) / (2.8 * W75 * 1.04 * 1.03); break;
            case '4': B = (R(150) + 63 * 0.315) / (2.8 * W75 * 1.04 * 1.03); break;
            default:  // factors as their excess over 0.999
                B = 0.999 + (R(150) - (64.3 * c.L + 116.5 + 0.4102 * 500)) / (2.8 * W75 * 0.031 * 0.041);
        }
        EXPECT_NEAR(B, c.B, 2e-3) << c.categoria << " " << c.razza << " " << c.L;
    }
}

TEST_F(Cavalli, Categoria1GiorniDiGestazione) {
    cavallo("1 - Fattrici", 500);
    numero(campo_giorni_lattazione, 169);
    fabbis_cavalli();
    const double proteina_169 = R(2);
    numero(campo_giorni_lattazione, 170);
    fabbis_cavalli();
    EXPECT_NEAR(R(2) / proteina_169, 0.96625, 1e-6);
    numero(campo_giorni_lattazione, 271);
    fabbis_cavalli();
    EXPECT_NEAR(R(102) / R(1), 0.798, 1e-6);
}

TEST_F(Cavalli, Categoria2GiorniFermatiA90) {
    cavallo("2 - Fattrici in lattazione", 300);
    numero(campo_giorni_lattazione, 120);
    fabbis_cavalli();
    EXPECT_EQ(valori_masc[1][campo_giorni_lattazione], 90);
    EXPECT_NEAR(R(148), 0.03 * 300 * 0.792 + (1.4 + 0.03 * 300), 1e-4);  // the D ≥ 90, BW ≥ 300 factors
    EXPECT_NEAR(R(159) / R(1), 4.8 - 0.9, 1e-5);
}

TEST_F(Cavalli, AggiunteSoloSottoIlQuartoParto) {
    cavallo("1 - Fattrici", 500);
    fabbis_cavalli();
    const double proteina_4 = R(2), energia_4 = R(148);
    numero(campo_ordine_parto, 3);
    fabbis_cavalli();
    EXPECT_NEAR(R(2) - proteina_4, 30, 1e-3);
    EXPECT_NEAR(R(148) - energia_4, 1.4, 1e-4);
}

TEST_F(Cavalli, Categoria4IndiceEMoltiplicatore) {
    cavallo("4 - Sportivi", 500);
    const double W75 = std::pow(500, 0.75), M = 1.4 + 0.03 * 500;
    fabbis_cavalli();  // H = 0: K is 1 and does not scale
    EXPECT_NEAR(R(1), 1.1 * 0.071 * W75, 1e-4);
    EXPECT_NEAR(R(102), 0.65 * R(1), 1e-4);
    EXPECT_NEAR(R(148), M, 1e-4);
    numero(campo_cavalli_x5, 10);  // I × H = 16.7: K held at 2
    fabbis_cavalli();
    EXPECT_NEAR(R(102), 0.35 * R(1), 1e-4);
    EXPECT_NEAR(R(148), 2 * M, 1e-4);
}

TEST_F(Cavalli, CategoriaSenzaFormuleTuttoAZero) {
    for (const char* categoria : {"7 - Altro", "", "A"}) {
        cavallo(categoria, 500);
        fabbis_cavalli();
        for (int c = 1; c <= 200; ++c) ASSERT_EQ(R(c), 0) << categoria << " " << c;
    }
}

TEST_F(Cavalli, PesoNegativoSegnalatoConIlSuoNome) {
    cavallo("1 - Fattrici", -5);
    dialoghi.avviso("Errore nella sub fabbis_cavalli\r5");
    fabbis_cavalli();
    EXPECT_TRUE(dialoghi.finiti());
}

}  // namespace
}  // namespace mangora::test
