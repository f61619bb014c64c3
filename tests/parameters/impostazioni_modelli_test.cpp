#include "parameters/impostazioni_modelli.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "analyses/stato.h"
#include "core/stato.h"
#include "models/stato.h"
#include "ration_view/stato.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"

namespace mangora {
namespace {

using test::CartellaProgramma;
using test::DialoghiScriptati;

class ImpostazioniModelli : public ::testing::Test {
protected:
    void SetUp() override {
        azzera_stato_models();
        azzera_stato_ration_view();
        azzera_stato_analyses();
        dir_programma = cartella.con_separatore();
    }
    void scrivi(const std::string& nome, const std::string& testo) {
        std::ofstream(cartella.percorso() / nome, std::ios::binary) << testo;
    }
    CartellaProgramma cartella{true};
};

// The 155 items of "imp_corn": header, 12 × 8, 29 × 2.
std::vector<std::string> voci_imp_corn() {
    std::vector<std::string> v = {"\"Intestazione, CNCPS\""};
    for (int i = 1; i <= 12; ++i) {
        v.push_back("\"AA " + std::to_string(i) + "\"");
        for (int x : {1000 * i, 5000 + i, 850, 7000 + i, 800, 1, 1}) v.push_back(std::to_string(x));
    }
    for (int k = 1; k <= 29; ++k) {
        v.push_back("\"Costante, " + std::to_string(k) + "\"");
        v.push_back(std::to_string(k * 10));
    }
    return v;
}

TEST_F(ImpostazioniModelli, ImpCornSenzaRiguardoAlleRighe) {
    auto voci = voci_imp_corn();
    ASSERT_EQ(voci.size(), 155u);
    std::mt19937 caso(7);
    std::string una_per_riga, tutte_in_una, a_caso;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        una_per_riga += voci[i] + "\r\n";
        tutte_in_una += (i ? "," : "") + voci[i];
        a_caso += voci[i] + (caso() % 3 == 0 ? "\n" : ",  ");
    }
    for (const std::string& testo : {una_per_riga, tutte_in_una + "\n", a_caso}) {
        azzera_stato_models();
        n_righe_modello = 5;
        scrivi("imp_corn", testo);
        DialoghiScriptati d;
        impost_cornell();
        EXPECT_TRUE(d.mostrati.empty());
        EXPECT_EQ(n_righe_modello, 0);
        EXPECT_DOUBLE_EQ(aa_batteri_corn[1], 0.01);
        EXPECT_DOUBLE_EQ(aa_batteri_corn[12], 0.12);
        EXPECT_DOUBLE_EQ(aa_tessuti_corn[1], (5.001 / 100) / 0.85);
        EXPECT_DOUBLE_EQ(aa_latte_corn[12], (7.012 / 10) / 0.8);
        EXPECT_DOUBLE_EQ(cost_corn_01, 0.01);
        EXPECT_DOUBLE_EQ(cost_corn_13, 0.13);
        EXPECT_DOUBLE_EQ(cost_corn_29, 0.29);
    }
}

TEST_F(ImpostazioniModelli, ImpCornVociNonNumeriche) {
    auto voci = voci_imp_corn();
    voci[2] = "12abc";  // A of amino acid 1: its leading number
    voci[3] = "abc";    // B: none, so 0
    voci[154] = "\"400 g/kg\"";
    std::string testo;
    for (auto& v : voci) testo += v + "\n";
    scrivi("imp_corn", testo);
    DialoghiScriptati d;
    impost_cornell();
    EXPECT_TRUE(d.mostrati.empty());
    EXPECT_DOUBLE_EQ(aa_batteri_corn[1], 12.0 / 100000);
    EXPECT_DOUBLE_EQ(aa_tessuti_corn[1], 0);
    EXPECT_DOUBLE_EQ(cost_corn_29, 0.4);
}

TEST_F(ImpostazioniModelli, ImpCornDivisoreZeroOCorto) {
    struct Caso {
        std::size_t voce_zero;  // item made 0 (0 = none)
        std::size_t voci;       // items kept
        std::string errore;
        double tessuti_2, costante_1;
    } casi[] = {
        // xB of amino acid 2 is 0: its tissue factor stays B / 1000.
        {12, 155, "Errore nella sub impost_cornell\r11\r\r", 5.002, 0},
        {0, 100, "Errore nella sub impost_cornell\r62\r\r", (5.002 / 100) / 0.85, 0.01},
    };
    for (auto& c : casi) {
        azzera_stato_models();
        auto voci = voci_imp_corn();
        if (c.voce_zero) voci[c.voce_zero] = "0";
        voci.resize(c.voci);
        std::string testo;
        for (auto& v : voci) testo += v + "\n";
        scrivi("imp_corn", testo);
        DialoghiScriptati d;
        d.avviso(c.errore);
        impost_cornell();
        EXPECT_TRUE(d.finiti());
        // What was read before the failure stays.
        EXPECT_DOUBLE_EQ(aa_batteri_corn[1], 0.01);
        EXPECT_DOUBLE_EQ(aa_tessuti_corn[2], c.tessuti_2);
        EXPECT_DOUBLE_EQ(cost_corn_01, c.costante_1);
        EXPECT_DOUBLE_EQ(cost_corn_02, 0);
    }
}

TEST_F(ImpostazioniModelli, ScoreDiTreRegole) {
    regole_score[4][1] = 0;
    scrivi("score", "1,0,30,20\n112, 0, 40, 20\n15,16\n5,5\n");
    DialoghiScriptati d;
    setta_score();
    EXPECT_TRUE(d.mostrati.empty());
    EXPECT_EQ(regole_score[1], (std::array<std::int16_t, 5>{0, 1, 0, 30, 20}));
    EXPECT_EQ(regole_score[2], (std::array<std::int16_t, 5>{0, 112, 0, 40, 20}));
    EXPECT_EQ(regole_score[3], (std::array<std::int16_t, 5>{0, 15, 16, 5, 5}));
    for (int k = 4; k <= 50; ++k)
        for (int j = 0; j <= 4; ++j) EXPECT_EQ(regole_score[k][j], 0) << k << " " << j;
}

TEST_F(ImpostazioniModelli, OltreIlLimiteErroreDopoLUltimoCheCi) {
    std::string score, corn;
    for (int k = 1; k <= 51; ++k) score += std::to_string(k) + ",0,1,1\n";
    for (int k = 1; k <= 41; ++k) corn += "\"Riga " + std::to_string(k) + "\",\" g\"\n";
    scrivi("score", score);
    scrivi("par_corn", corn);
    DialoghiScriptati d;
    d.avviso("Errore nella sub setta_score\r9").avviso("Errore nella sub param_cornell\r9");
    setta_score();
    param_cornell();
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(regole_score[50][1], 50);
    EXPECT_EQ(nome_riga_corn[40], "Riga 40");
    EXPECT_EQ(suffisso_riga_corn[40], " g");
}

TEST_F(ImpostazioniModelli, ParCornVuotoOMancante) {
    scrivi("par_corn", "");
    DialoghiScriptati d;
    param_cornell();
    EXPECT_TRUE(d.mostrati.empty());
    EXPECT_EQ(nome_riga_corn[1], "");
    d.avviso("Errore nella sub chiama_coef_curve\r53");
    chiama_coef_curve();
    EXPECT_TRUE(d.finiti());
}

TEST_F(ImpostazioniModelli, CurveDiLattazione) {
    std::string testo;
    for (int i = 1; i <= 14; ++i) testo += std::to_string(i * 10) + ",100000,200000,-300000,1,2,3\n";
    scrivi("coefcurv", testo);
    DialoghiScriptati d;
    chiama_coef_curve();
    EXPECT_TRUE(d.mostrati.empty());
    EXPECT_EQ(limiti_classi_curva[14], 140);
    EXPECT_DOUBLE_EQ(coef_curve_a[1][14], 1);
    EXPECT_DOUBLE_EQ(coef_curve_b[1][1], 2);
    EXPECT_DOUBLE_EQ(coef_curve_c[1][7], -3);
    EXPECT_DOUBLE_EQ(coef_curve_c[2][7], 0.00003);

    azzera_stato_analyses();
    scrivi("coefcurv", "30,100000,x,1,1,1,1\n");
    d.avviso("Errore nella sub chiama_coef_curve\r13");
    chiama_coef_curve();
    EXPECT_TRUE(d.finiti());
    EXPECT_DOUBLE_EQ(coef_curve_a[1][1], 1);
    EXPECT_DOUBLE_EQ(coef_curve_b[1][1], 0);
}

}  // namespace
}  // namespace mangora
