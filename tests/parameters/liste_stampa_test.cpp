#include "parameters/liste_stampa.h"

#include <gtest/gtest.h>

#include "core/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/file_testo.h"
#include "ration_view/stato.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "support/fixture_db.h"
#include "core/stato_programma.h"

namespace mangora {
namespace {

using test::DialoghiScriptati;

class ListeStampa : public ::testing::Test {
protected:
    test::CartellaProgramma cartella;
    DialoghiScriptati d;
    ListeStampa() {
        azzera_stato_programma();
        dir_programma = cartella.con_separatore();
        MDIalimenti.Combo2.Clear();
    }
    ~ListeStampa() override { EXPECT_TRUE(d.finiti()); }
};

// 20 printed items give 20 numbers and one 0, read back whole; excluded
// items write 0, so the reader stops at the first of them.
TEST_F(ListeStampa, ListeDeiRapportiAndataERitorno) {
    for (int r = 1; r <= 20; ++r)
        MDIalimenti.Combo2.AddItem((r < 10 ? "00" : "0") + std::to_string(r) + " Rapporto" + (r < 10 ? "  " : " ") +
                                   std::to_string(21 - r));
    output_rap_stmp(1);
    const auto righe = leggi_righe(cartella.file("stmp_re"));
    ASSERT_EQ(righe.size(), 21u);
    EXPECT_EQ(righe[0], "20");
    EXPECT_EQ(righe[19], "1");
    EXPECT_EQ(righe[20], "0");
    chiama_rap_stmp(1);
    EXPECT_EQ(n_campi_stampa, 20);
    EXPECT_EQ(campi_stampa[1], 20);
    EXPECT_EQ(campi_stampa[20], 1);

    MDIalimenti.Combo2.Clear();
    MDIalimenti.Combo2.AddItem("001 Apporto  3");
    MDIalimenti.Combo2.AddItem("999 Delta 11");
    MDIalimenti.Combo2.AddItem("999 Copert. 12");
    modo_formula = 1;  // formula set: the "m" files
    output_rap_stmp(2);
    EXPECT_EQ(leggi_righe(cartella.file("stmp_ms")).size(), 21u);
    chiama_rap_stmp(2);
    EXPECT_EQ(n_campi_stampa, 1);
    EXPECT_EQ(campi_stampa[1], 3);
    EXPECT_EQ(campi_stampa[2], 0);
}

TEST_F(ListeStampa, PrimaRigaZeroNonStampaNulla) {
    campi_stampa.fill(9);
    scrivi_righe(cartella.file("stmp_rs"), {"0", "4", "5"});
    chiama_rap_stmp(2);
    EXPECT_EQ(n_campi_stampa, 0);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(campi_stampa[i], 0) << i;
}

TEST_F(ListeStampa, ListaCortaSenzaZeroErroreConLeVociLette) {
    scrivi_righe(cartella.file("stmp_re"), {" 7 ", "8"});
    d.avviso("Errore nella sub chiama_rap_stmp\r62");
    chiama_rap_stmp(1);
    EXPECT_EQ(campi_stampa[1], 7);
    EXPECT_EQ(campi_stampa[2], 8);
}

TEST_F(ListeStampa, FiltroDiVisualizzazioneScelto) {
    modo_lavoro = 8;
    MDIalimenti.fibra.Checked(true);
    MDIalimenti.minerali.Checked(true);
    richiama_par_mancanti();
    EXPECT_EQ(lista_par_filtro.substr(0, 4), " SS ");
    EXPECT_NE(lista_par_filtro.find(" VitA "), std::string::npos);
    EXPECT_EQ(lista_par_filtro.find(" ADF "), std::string::npos);  // "Minerali" wins: par_fibr is not read
    EXPECT_EQ(lista_par_filtro.back(), ' ');
    modo_formula = 1;  // the formula menus choose instead
    richiama_par_mancanti();
    EXPECT_EQ(lista_par_filtro.find(" VitA "), std::string::npos);
    MDIalimenti.fibra_f.Checked(true);
    richiama_par_mancanti();
    EXPECT_NE(lista_par_filtro.find(" ADF "), std::string::npos);
    modo_lavoro = 2;  // outside the workspace: the basic list
    richiama_par_mancanti();
    EXPECT_NE(lista_par_filtro.find(" PDIE "), std::string::npos);
    EXPECT_EQ(lista_par_filtro.find(" ADF "), std::string::npos);
    MDIalimenti.fibra.Checked(false);
    MDIalimenti.minerali.Checked(false);
    MDIalimenti.fibra_f.Checked(false);
}

TEST_F(ListeStampa, ObiettivoDellOttimizzazioneSoloSuUnaRigaDiParametro) {
    n_param_raz = 3;
    tipo_par_raz[2] = 4;
    slot_par_raz[2] = 14;
    nome_breve_par[4][14] = "UFL     ";
    par_riga_grafico[5] = 2;
    par_riga_grafico[6] = 4;  // a model row
    riga_par_ottimizzazione = 1;
    parott(5);
    EXPECT_EQ(riga_par_ottimizzazione, 2);
    EXPECT_EQ(caption_grafico, "Caratteristiche Razione - Ottimizza su: UFL     ");
    parott(6);
    EXPECT_EQ(riga_par_ottimizzazione, 2);
    EXPECT_EQ(caption_grafico, "Caratteristiche Razione - Ottimizza su: UFL     ");
    d.avviso("Errore nella sub parott");
    parott(51);
}

TEST_F(ListeStampa, TabellaDellElencoDelCampoDiClassificazione) {
    db_alimenti = test::crea_database(cartella.file("f.mdb"),
        {{"param_class", {{"nome_param"}, {"n", db::Tipo::Integer}, {"u1"}, {"u2"}, {"nome_abbr"}},
          {{"n", {"n"}}}, {{db::Valore("Essenza"), db::Valore(1), {}, {}, db::Valore("essenza")},
                           {db::Valore("Categoria"), db::Valore(2), {}, {}, db::Valore("categoria")}}}});
    tab_param[1] = db_alimenti.apri_tabella("param_class");
    masc_attiva = 1;
    prima_voce_maschera[1] = 1;
    riga_maschera = 2;
    nomefile();
    EXPECT_EQ(tabella_combo, "categoria");
    riga_maschera = 5;
    d.avviso("Errore nella sub nomefile");
    nomefile();
    EXPECT_EQ(tabella_combo, "categoria");
}

}  // namespace
}  // namespace mangora
