// File "colori": defaults, reading over them, saving, and the painting.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/stato.h"
#include "main_window/mdi_alimenti.h"
#include "masks/colori.h"
#include "maschera_di_prova.h"
#include "platform/file_testo.h"
#include "support/cartella_programma.h"

namespace mangora::test {
namespace {

class Colori : public MascheraDiProva {
protected:
    Colori() { dir_programma = cartella.con_separatore(); }
    void scrivi(const std::vector<std::string>& righe) { scrivi_righe(cartella.file("colori"), righe); }
    CartellaProgramma cartella{true};
};

TEST_F(Colori, FileMancanteDaiPredefinitiSenzaMessaggi) {
    chiama_colori();
    EXPECT_GE(righe_masc, 2);
    EXPECT_GE(righe_razione, 2);
    EXPECT_GT(passo_masc, 0);
    EXPECT_GT(font_masc[1], 0);
    EXPECT_GT(font_masc[4], 0);
    for (int k = 1; k <= 30; ++k) EXPECT_NE(colori_sfondo[k], colori_carattere[k]) << k;  // readable
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST_F(Colori, FileBreveERigheApplicate) {
    std::vector<std::string> righe(30, "0,0");
    righe[15] = " 16777215 , 0";  // slot 16
    righe.push_back("900,1000");
    righe.push_back("800,800");
    righe.push_back("20,30");
    scrivi(righe);  // 33 lines: the steps stay as built in
    chiama_colori();
    EXPECT_EQ(colori_sfondo[16], 16777215u);
    EXPECT_EQ(colori_carattere[16], 0u);
    EXPECT_EQ(righe_masc, 20);
    EXPECT_EQ(righe_razione, 30);
    EXPECT_EQ(font_masc[1], 900);
    EXPECT_EQ(font_masc[2], 1000);
    EXPECT_EQ(passo_masc, 10);
    Setta_font(1);
    EXPECT_EQ(lab_maschera[3][40].FontSize(), 9);
    EXPECT_EQ(txt_maschera[1][1].FontSize(), 9);
    double prima = txt_maschera[2][1].FontSize();
    Setta_font(0);
    Setta_font(5);
    EXPECT_EQ(txt_maschera[2][1].FontSize(), prima);
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST_F(Colori, RigheNonNumericheOFuoriMisuraTengonoIlPredefinito) {
    colori_predefiniti();
    auto sfondo1 = colori_sfondo[1];
    auto righe_pred = righe_masc;
    std::vector<std::string> righe(34, "0,0");
    righe[0] = "abc";
    righe[32] = "0,1";  // no rows: not a usable count
    scrivi(righe);
    chiama_colori();
    EXPECT_EQ(colori_sfondo[1], sfondo1);
    EXPECT_EQ(righe_masc, righe_pred);
    EXPECT_GT(font_masc[3], 0);
    EXPECT_GT(passo_masc, 0);
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST_F(Colori, SalvaERileggeTutteLe34Righe) {
    std::vector<std::string> righe;
    for (int k = 1; k <= 30; ++k) righe.push_back(std::to_string(k * 1000) + "," + std::to_string(k));
    righe.insert(righe.end(), {"1100,1200", "1300,1400", "12,25", "6,7"});
    scrivi(righe);
    chiama_colori();
    std::filesystem::remove(cartella.file("colori"));
    salva_colori();
    EXPECT_EQ(leggi_righe(cartella.file("colori")), righe);
    EXPECT_FALSE(std::filesystem::exists(cartella.file("colori.tmp")));
}

TEST_F(Colori, IlFileSpeditoSonoIPredefiniti) {
    colori_predefiniti();
    salva_colori();
    EXPECT_EQ(leggi_righe(cartella.file("colori")), leggi_righe((cartella_spedita() / "colori").string()));
}

TEST_F(Colori, SettaColoriDipingeRigheEPannello) {
    colori_predefiniti();
    righe_masc = 5;
    int altre = 0;
    aggancio_colori_finestre = [&] { ++altre; };
    setta_colori();
    EXPECT_EQ(lab_maschera[2][30].BackColor(), colori_sfondo[8]);  // all 30 rows, whatever the row count
    EXPECT_EQ(txt_maschera[4][30].ForeColor(), colori_carattere[15]);
    EXPECT_EQ(MDIalimenti.Label2.BackColor(), colori_sfondo[3]);
    EXPECT_EQ(MDIalimenti.Picture2.BackColor(), colori_sfondo[4]);
    EXPECT_EQ(altre, 1);
}

}  // namespace
}  // namespace mangora::test
