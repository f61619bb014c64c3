// Heifers and beef cattle: reference values, forage shares, the rows each
// category writes, maturity types and the mend for a weight loss.
#include <cmath>
#include <set>

#include "gruppo.h"
#include "requirements/modelli/bovini.h"

namespace mangora::test {
namespace {

class Crescita : public Gruppo {
protected:
    void animale(const char* categoria, double peso, double incremento) {
        gruppo("BOVINI", categoria);
        numero(campo_peso_vivo, peso);
        numero(campo_var_peso, incremento);
        numero(campo_bcs, 3);
    }
    static std::set<int> righe_scritte() {
        std::set<int> s;
        for (int c = 1; c <= 200; ++c)
            if (R(c) != 0) s.insert(c);
        return s;
    }
};

TEST(EnergiaManze, ValoriDiRiferimento) {
    const auto e = bovini::energia_manze(300, 0.8, "MEDIA");
    EXPECT_NEAR(e.Ng, 3.0463, 2e-4);
    EXPECT_NEAR(e.r, 0.4286, 1e-4);
    EXPECT_NEAR(e.X, 2.3446, 1e-4);
    EXPECT_NEAR(e.Cm, 1.4688, 1e-4);
    EXPECT_NEAR(e.Cg, 0.8800, 1e-4);
}

TEST(EnergiaManze, TagliaPesoMaturoEConcentrazione) {
    struct Caso {
        const char* taglia;
        double peso, Wm, X;
        bool piccola, grande;  // NEg of the small or of the large breeds
    } casi[] = {
        {"PICCOLA", 74, 600, 2.67, true, false},
        {"MEDIA", 525, 700, 2, false, false},
        {"GRANDE TAGLIA", 600, 800, 2, false, true},
        {"ALTRA", 87.5, 700, 2.67, false, true},  // MEDIA's weight, the large breeds' NEg
    };
    for (const auto& c : casi) {
        const auto e = bovini::energia_manze(c.peso, 1, c.taglia);
        const double base = std::pow(c.peso, 0.75);
        const double atteso = c.piccola ? 0.045 * base + 1 : c.grande ? 0.035 * base + 1 : 0.04 * base + 1;
        EXPECT_EQ(e.Wm, c.Wm) << c.taglia;
        EXPECT_NEAR(e.X, c.X, 1e-12) << c.taglia;
        EXPECT_NEAR(e.Ng, atteso, 1e-9) << c.taglia;
    }
}

TEST_F(Crescita, ManzeIngestioneEQuotaForaggi) {
    struct Caso {
        double peso, incremento, ss, quota;
    } casi[] = {
        {300, 0.8, 6.6511, 0.667},
        {200, 0.2, std::pow(2, 0.719531) * 3.142807 * 0.96, 0.665},
        {400, 0.5, std::pow(4, 0.719531) * 3.142807 * 0.96, 0.9},  // 0.966 held at 0.9
    };
    for (const auto& c : casi) {
        animale("4 - Manze", c.peso, c.incremento);
        testo(campo_taglia, "MEDIA");
        modello_bovini(false);
        EXPECT_NEAR(R(1), c.ss, 1e-4) << c.peso;
        EXPECT_NEAR(R(102) / R(1), c.quota, 1e-5) << c.peso;
        EXPECT_GE(R(2), 120 * R(1) * (1 - 1e-6));
    }
}

TEST_F(Crescita, ManzeCategoria3SoloLeSueRighe) {
    animale("3 - Manze", 300, 0.8);
    testo(campo_taglia, "MEDIA");
    modello_bovini(false);
    EXPECT_EQ(righe_scritte(), (std::set<int>{1, 7, 8, 11, 12, 21, 102, 111, 121, 122, 171, 172, 187, 188}));
    EXPECT_NEAR(R(111), (R(172) / 0.8 + R(171) / 0.55) * 4.18, 1e-3);
    animale("4 - Manze", 300, 0.8);
    modello_bovini(false);
    EXPECT_NEAR(R(111), (300 * 0.029973 + 1.06213 + 0.8 * 9.50498) * 4.18, 1e-3);  // the common rows' value
    EXPECT_EQ(R(112), 0);
    EXPECT_EQ(R(113), 0);
    EXPECT_EQ(R(31), 250);
}

TEST_F(Crescita, CarneTipiDiMaturita) {
    struct Caso {
        const char* razza;
        double d;  // intake coefficient of the type; 0 none
    } casi[] = {
        {"CARNE TARDIVO", 2.75}, {"limousine", 2.75},        {"Piemontese", 2.75},
        {"LIMOUSINE X", 0},      {"INTERMEDIO", 2.82},       {"CARNE INTERMEDIO 2", 2.82},
        {"latte", 2.9},          {"CARNE PRECOCE FRISONA", 2.9}, {"BRUNA", 0},
    };
    for (const auto& c : casi) {
        animale("5 - Vitelloni", 500, 1.2);
        testo(campo_razza, c.razza);
        modello_bovini(false);
        EXPECT_NEAR(R(1), std::pow(5, 0.719531) * c.d, 1e-4) << c.razza;
    }
    animale("5 - Vitelloni", 500, 1.2);
    testo(campo_razza, "CARNE TARDIVO");
    modello_bovini(false);
    EXPECT_NEAR(R(1), 8.7551, 1e-4);
    EXPECT_NEAR(R(115), 7.1107, 1e-4);
    for (int c = 111; c <= 114; ++c) EXPECT_EQ(R(c), 0) << c;
    EXPECT_NEAR(R(127), 0.912706 * 500 + 16.39111 + 221.546 * 1.2, 1e-3);
    EXPECT_GE(R(2), 120 * R(1) * (1 - 1e-6));
}

TEST_F(Crescita, CarneIntermedioCoefficienteDiIncremento) {
    animale("5 - Vitelloni", 500, 1);
    testo(campo_razza, "INTERMEDIO");
    modello_bovini(false);
    EXPECT_NEAR(R(127), 0.635901 * 500 + 157.5342 + 157.5342, 1e-3);
}

TEST_F(Crescita, CarneQuotaForaggiPerIncremento) {
    struct Caso {
        double incremento, quota;
    } casi[] = {{0, 0.6}, {1, 0.4}, {2, 0.2}, {3, 0}};
    for (const auto& c : casi) {
        animale("5 - Vitelloni", 500, c.incremento);
        testo(campo_razza, "CARNE TARDIVO");
        modello_bovini(false);
        EXPECT_NEAR(R(102) / R(1), c.quota, 1e-6) << c.incremento;
    }
    EXPECT_NEAR(R(171), 0.035 * std::pow(500, 0.75) * std::pow(3, 1.097) + 3, 1e-4);
}

TEST_F(Crescita, PerditaDiPesoSegnalataSenzaCalcoloAMeta) {
    for (const char* categoria : {"3 - Manze", "4 - Manze", "5 - Vitelloni"}) {
        animale(categoria, 400, -0.2);
        testo(campo_razza, "CARNE TARDIVO");
        dialoghi.avviso("variazione di peso giornaliera");
        EXPECT_EQ(modello_bovini(false), 0);
        EXPECT_TRUE(dialoghi.finiti()) << categoria;
        EXPECT_TRUE(righe_scritte().empty()) << categoria;
    }
    animale("4 - Manze", 400, 0);  // a gain of 0 is accepted
    modello_bovini(false);
    EXPECT_GT(R(1), 0);
    EXPECT_EQ(R(171), 0);
}

}  // namespace
}  // namespace mangora::test
