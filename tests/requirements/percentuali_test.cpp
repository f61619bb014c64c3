// Percentage and ratio requirements of cattle as properties over a table of
// groups, the diet without DM and the groups it leaves alone.
#include <algorithm>
#include <string>

#include "gruppo.h"
#include "main_window/stato.h"

namespace mangora::test {
namespace {

class Percentuali : public Gruppo {
protected:
    // The requirement engine's steps around the call: both versions equal to
    // the model's column, then the diet-composition requirements.
    static void versioni_dal_modello() {
        for (int r = 1; r <= n_param_raz; ++r) fabb_alternativi[1][r] = fabb_alternativi[2][r] = valori_masc[3][r];
    }
    static double V1(int c) { return fabb_alternativi[1][c]; }
    static double V2(int c) { return fabb_alternativi[2][c]; }
    static constexpr int composizione[] = {105, 106, 102, 11, 10, 103, 7, 118, 117, 177, 186, 178, 101, 8, 4, 3};
};

TEST_F(Percentuali, ProprietaSuGruppiDiverse) {
    struct Caso {
        const char* categoria;
        double peso, latte, grasso, giorni, incremento;
    } casi[] = {
        {"1 - Asciutta", 650, 0, 0, 250, 0},    {"6 - Asciutta", 700, 0, 0, 270, 0.2},
        {"2 - Lattazione", 650, 30, 3.8, 150, 0}, {"2 - Lattazione", 600, 45, 4.5, 60, -0.5},
        {"2 - Lattazione", 700, 12, 3.2, 280, 0.3}, {"7 - Fine lattazione", 650, 15, 4, 250, 0},
        {"4 - Manze", 300, 0, 0, 0, 0.8},       {"4 - Manze", 150, 0, 0, 0, 0.5},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.categoria + std::string(" ") + std::to_string(c.peso));
        gruppo("BOVINI", c.categoria);
        numero(campo_peso_vivo, c.peso);
        numero(campo_bcs, 3);
        numero(campo_ordine_parto, 3);
        numero(campo_giorni_lattazione, c.giorni);
        numero(campo_var_peso, c.incremento);
        numero(campo_latte, c.latte);
        numero(campo_grasso_latte, c.grasso);
        numero(campo_proteine_latte, 3.3);
        numero(campo_ingestione_x2, 1);
        testo(campo_taglia, "MEDIA");
        const double pm_endogena = modello_bovini(false);
        versioni_dal_modello();
        fabbis_perc(pm_endogena);

        const double DM = V2(1), pg_modello = R(2);
        ASSERT_GT(DM, 0);
        EXPECT_NEAR(V2(5), 0.07 * DM, 1e-9);
        EXPECT_GE(V2(4), 0.165 * DM - 1e-9);
        EXPECT_LE(V2(4), 0.28 * DM + 1e-9);
        EXPECT_EQ(V2(7), 2 * V2(4));
        EXPECT_LE(V2(3), 10 * DM * 5.5 + 1e-9);
        EXPECT_LE(V2(102), 0.9 * DM + 1e-9);
        EXPECT_GE(V2(2), 10 * DM * 11 - 1e-9);
        EXPECT_LE(V2(122), 0.42 * pg_modello + 1e-6);
        EXPECT_LE(V2(117) + V2(118), 0.3 * V2(2) + 1e-9);
        EXPECT_NEAR(V2(117), 4 * V2(118), 1e-9);
        EXPECT_EQ(V2(177), V2(10) + V2(11));
        EXPECT_EQ(V2(187), R(187));
        EXPECT_NEAR(V2(159), 0.072 * R(187), 1e-9);
        for (int k : composizione) EXPECT_EQ(V1(k), 0) << k;
        if (c.categoria[0] == '4') {
            EXPECT_EQ(V2(112), 0);
            EXPECT_NE(V2(171), R(171));
        } else {
            EXPECT_GT(V2(112), 0);
            EXPECT_EQ(V2(171), R(171));
        }
        if (c.categoria[0] == '2') {
            EXPECT_NEAR(V2(3), 10 * std::min(c.grasso * c.latte / DM, 5.5) * DM, 1e-3);  // milk fat output
        }
    }
}

TEST_F(Percentuali, SenzaSostanzaSeccaSoloProteinaECeneri) {
    gruppo("BOVINI", "2 - Lattazione");
    for (int c : composizione) valori_masc[3][c] = 5;
    valori_masc[3][187] = 500;
    versioni_dal_modello();
    fabbis_perc(0);
    for (int k : composizione) {
        EXPECT_EQ(V1(k), 0) << k;
        EXPECT_EQ(V2(k), 5) << k;
    }
    EXPECT_EQ(V2(187), 500);
    EXPECT_NEAR(V2(159), 36, 1e-9);
    EXPECT_NEAR(V2(167), 11, 1e-9);
    EXPECT_EQ(V2(5), 0);
}

TEST_F(Percentuali, GruppiCheNonCambia) {
    struct Caso {
        const char *specie, *categoria;
        int formula;
    } casi[] = {
        {"BOVINI", "3 - Manze", 0},
        {"BOVINI", "5 - Vitelloni", 0},
        {"OVINI", "2 - Pecore", 0},
        {"Bovini", "2 - Vacche", 0},
        {"BOVINI", "2 - Vacche", 1},
    };
    for (const auto& c : casi) {
        gruppo(c.specie, c.categoria);
        modo_formula = static_cast<std::int16_t>(c.formula);
        for (int r = 1; r <= 200; ++r) valori_masc[3][r] = static_cast<float>(r);
        versioni_dal_modello();
        fabbis_perc(0);
        for (int r = 1; r <= 200; ++r) ASSERT_TRUE(V1(r) == r && V2(r) == r) << c.specie << c.categoria << r;
    }
}

TEST_F(Percentuali, CategoriaNonNumericaSegnalata) {
    gruppo("BOVINI", "X - Altro");
    dialoghi.avviso("Errore nella sub fabbis_perc\r13");
    fabbis_perc(0);
    EXPECT_TRUE(dialoghi.finiti());
}

}  // namespace
}  // namespace mangora::test
