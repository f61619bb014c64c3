#include "parameters/liste_configurazione.h"

#include <gtest/gtest.h>

#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "requirements/stato.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "support/fixture_db.h"
#include "core/stato_programma.h"

namespace mangora {
namespace {

using test::DialoghiScriptati;

db::Valore V(double v) { return db::Valore(v); }
db::Valore T(const char* t) { return db::Valore(t); }

// Category 2 of profile "QA": its order list, constraints and ratios; a
// ration list of three rows (input 2, calculated 14, input 100); interne
// with the formula of calculated field 14, variant 1.
class ListeConfigurazione : public ::testing::Test {
protected:
    test::CartellaProgramma cartella;
    DialoghiScriptati d;
    int pitture = 0;

    ListeConfigurazione() {
        azzera_stato_programma();
        auto campi_ord = test::unisci({{"Id categoria", db::Tipo::Integer}, {"tipo"}, {"nome"}},
                                      test::campi_numerati(1, 200, db::Tipo::Integer));
        std::vector<db::DefCampo> campi_int = {{"n", db::Tipo::Integer}, {"descrizione"}};
        for (int i = 1; i <= 30; ++i) campi_int.push_back({std::to_string(i), db::Tipo::Integer});
        std::vector<db::Valore> vinc(203), rapp(203);
        vinc[0] = V(2), vinc[1] = T("vinc_r"), vinc[2] = T("QA");
        vinc[2 + 2] = V(1), vinc[2 + 114] = V(3);
        rapp[0] = V(2), rapp[1] = T("rapporti2"), rapp[2] = T("QA");
        rapp[2 + 114] = V(100), rapp[2 + 100] = V(2);
        db_alimenti = test::crea_database(cartella.file("f.mdb"),
            {{"ord_BOVINI", campi_ord, {{"categoriatiponome", {"Id categoria", "tipo", "nome"}}},
              {{V(2), T("ordine"), T("QA"), V(114), V(2)}, {V(2), T("ordine"), T("NRC"), V(7)}, vinc, rapp}},
             {"interne", campi_int, {{"n", {"n"}}},
              {{V(141), {}, V(200), V(300), V(400), V(101), V(0), V(105)}}}});
        tab_ord_specie = db_alimenti.apri_tabella("ord_BOVINI");
        tab_interne = db_alimenti.apri_tabella("interne");
        tecnico_attivo = "QA";
        tot_kg_tq = 2;
        for (int n = 1; n <= 100; ++n) num_par_ord[1][n] = num_par_ord[2][n] = num_par_ord[3][n] = static_cast<std::int16_t>(n);
        nome_par[2][2] = "Proteina grezza";
        nome_par[2][7] = "NDF";
        nome_par[4][14] = "UFL";
        nome_breve_par[2][1] = "SS      ";
        nome_breve_par[2][2] = "PG      ";
        nome_breve_par[2][100] = "I100    ";
        nome_breve_par[3][100] = "P100    ";
        nome_breve_par[4][14] = "UFL     ";
        nome_breve_par[4][100] = "C100    ";
        n_param_raz = 3;
        tipo_par_raz[1] = 2, slot_par_raz[1] = 2;
        tipo_par_raz[2] = 4, slot_par_raz[2] = 14;
        tipo_par_raz[3] = 2, slot_par_raz[3] = 100;
        MDIalimenti.Combo2.Clear();
        aggancio_visualnum1 = aggancio_visualtext = aggancio_parametri = [this] { ++pitture; };
    }
    ~ListeConfigurazione() override { EXPECT_TRUE(d.finiti()); }
    std::vector<std::string> voci() const {
        std::vector<std::string> v;
        for (int i = 0; i < MDIalimenti.Combo2.ListCount(); ++i) v.push_back(MDIalimenti.Combo2.List(i));
        return v;
    }
};

TEST_F(ListeConfigurazione, OrdineNelleVociDellaListaPrincipale) {
    modo_lavoro = 32;
    ord_par_raz_config();
    const auto v = voci();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], "005 UFL    114");
    EXPECT_EQ(v[1], "010 Proteina grezza    2");
    EXPECT_EQ(v[2], "999 NDF   7");  // named but not in the row
    EXPECT_EQ(valori_masc[4][14], 1);
    EXPECT_EQ(valori_masc[2][7], 0);
}

TEST_F(ListeConfigurazione, VincoliESogliePerRigaDellaListaRazione) {
    modo_lavoro = 34;
    ord_par_raz_config();
    EXPECT_EQ(n_voci_maschera[2], 3);
    EXPECT_EQ(valori_masc[1][1], 1);
    EXPECT_EQ(valori_masc[1][2], 3);
    EXPECT_EQ(valori_masc[1][3], 0);
    EXPECT_EQ(masc_attiva, 2);
    EXPECT_EQ(pitture, 1);
    modo_lavoro = 35;  // no "vinc_m" row: empty values, and the user is told
    d.avviso("Errore nella sub ord_par_raz_config\r3021\r\rManca la riga \"vinc_m\" della categoria 2 per il tecnico QA.");
    ord_par_raz_config();
    EXPECT_EQ(valori_masc[1][2], 0);
}

// Each mode reads its own row of the category and profile: the lists of
// modes 32 and 33 into the main list, the constraints of 34 and 35 into
// mask 2, the two ratio lists of mode 36 into mask 1.
TEST_F(ListeConfigurazione, RigaLettaPerModo) {
    std::vector<db::Valore> sintetica(203), vinc_m(203), rapp1(203);
    sintetica[0] = V(2), sintetica[1] = T("Sintetica"), sintetica[2] = T("QA"), sintetica[3] = V(7);
    vinc_m[0] = V(2), vinc_m[1] = T("vinc_m"), vinc_m[2] = T("QA"), vinc_m[2 + 114] = V(2);
    rapp1[0] = V(2), rapp1[1] = T("rapporti1"), rapp1[2] = T("QA"), rapp1[2 + 114] = V(2);
    test::aggiungi_righe(db_alimenti, "ord_BOVINI", {sintetica, vinc_m, rapp1});
    struct Caso {
        int modo;
        std::string lista_rapporti, letto;
    };
    const auto letto = [this](int modo) -> std::string {
        if (modo <= 33) return voci().at(0);
        if (modo <= 35) return std::to_string(static_cast<int>(valori_masc[1][2]));
        return testi_masc[1][2];
    };
    for (const Caso& c : {Caso{32, "", "005 UFL    114"}, Caso{33, "", "005 NDF    7"}, Caso{34, "", "3"},
                          Caso{35, "", "2"}, Caso{36, "1", "2  PG      "}, Caso{36, "2", "100  I100    "}}) {
        MDIalimenti.Combo2.Clear();
        modo_lavoro = static_cast<std::int16_t>(c.modo);
        etichette_maschera[1] = c.lista_rapporti;
        ord_par_raz_config();
        EXPECT_EQ(letto(c.modo), c.letto) << c.modo << c.lista_rapporti;
    }
}

// The code as stored, two blanks, the abbreviation; 100 is input 100.
TEST_F(ListeConfigurazione, RapportiCodiceEAbbreviazione) {
    modo_lavoro = 36;
    etichette_maschera[1] = "2";
    ord_par_raz_config();
    EXPECT_EQ(n_voci_maschera[1], 3);
    EXPECT_EQ(testi_masc[1][1], "");
    EXPECT_EQ(testi_masc[1][2], "100  I100    ");
    EXPECT_EQ(testi_masc[1][3], "2  PG      ");
    EXPECT_EQ(masc_attiva, 1);
}

// Codes of interne: 200 input slot 100, 300 pure slot 100, 400 calculated
// slot 100; the list ends at the first 0.
TEST_F(ListeConfigurazione, ParametriDellaFormulaDaInterne) {
    modo_lavoro = 54;
    MDIalimenti.Combo2.AddItem("UFL 14");
    MDIalimenti.Combo2.Text("UFL 14");
    MDIalimenti.Combo1.AddItem("Formula 2");
    MDIalimenti.Combo1.Text("Formula 2");
    testi_masc[1][5] = "vecchio";
    ord_par_raz_config();
    EXPECT_EQ(testi_masc[1][1], "I100       200");
    EXPECT_EQ(testi_masc[1][2], "P100       300");
    EXPECT_EQ(testi_masc[1][3], "C100       400");
    EXPECT_EQ(testi_masc[1][4], "SS         101");
    EXPECT_EQ(testi_masc[1][5], "");
    EXPECT_EQ(pitture, 2);
}

}  // namespace
}  // namespace mangora
