// The user's formulas of the companion workbook, through the workbook held
// open by Apri_foglio.
#include "parameters/formule_esterne.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/stato.h"
#include "core/valori_nutritivi/valori_nutritivi.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/foglio_calcolo.h"
#include "parameters/stato.h"
#include "platform/sheet/foglio.h"
#include "requirements/stato.h"
#include "support/cartella_programma.h"
#include "support/cartella_xlsx.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora::test {
namespace {

class FormuleEsterne : public ::testing::Test {
protected:
    FormuleEsterne() {
        azzera_stato_programma();
        dir_programma = cartella.con_separatore();
        foglio_excel = "Analisi.xlsx";
        for (int k = 1; k <= 3; ++k)
            for (int s = 1; s <= 100; ++s) num_par_ord[k][s] = static_cast<std::int16_t>(s);
        n_param_tipo[2] = n_param_tipo[3] = n_param_tipo[4] = 5;
        aggancio_dispcalcolati = [this](int modo) { ridisegni.push_back(modo); };
    }

    // The companion workbook with the given formulas, held open with the
    // external formulas on.
    void cartella_con(std::initializer_list<std::tuple<int, int, const char*>> formule) {
        sheet::Cartella c;
        for (const auto& [riga, colonna, formula] : formule) c.scrivi_formula(riga, colonna, formula);
        c.salva_come(cartella.file(foglio_excel));
        formule_esterne_attive = 1;
        Apri_foglio(1, "");
        ASSERT_EQ(foglio_aperto, 1);
    }

    CartellaProgramma cartella{true};
    DialoghiScriptati dialoghi;
    std::vector<int> ridisegni;
};

TEST_F(FormuleEsterne, AlimentoPrendeSoloIRisultatiPositivi) {
    cartella_con({{204, 3, "=C4*2"}, {205, 3, "=C104+C5"}, {206, 3, "=C4-10"}, {207, 3, "=C4*0"}});
    valori_masc[1][1] = 5;
    valori_masc[1][2] = 1.5f;
    valori_masc[2][1] = 7;
    for (int r = 1; r <= 5; ++r) valori_masc[3][r] = 0.25f;
    formule_esterne_alimenti(0);
    EXPECT_FLOAT_EQ(valori_masc[3][1], 10);
    EXPECT_FLOAT_EQ(valori_masc[3][2], 8.5f);
    EXPECT_FLOAT_EQ(valori_masc[3][3], 0.25f);  // negative result: the program's value stays
    EXPECT_FLOAT_EQ(valori_masc[3][4], 0.25f);  // zero
    EXPECT_FLOAT_EQ(valori_masc[3][5], 0.25f);  // empty cell
    EXPECT_EQ(ridisegni, std::vector<int>{2});
}

// One cell with a text or an error value does not stop the others.
TEST_F(FormuleEsterne, TestoOErroreSaltatiIlRestoLetto) {
    cartella_con({{204, 3, "=\"kg\""}, {205, 3, "=1/0"}, {206, 3, "=C4+1"}});
    valori_masc[1][1] = 2;
    formule_esterne_alimenti(1);
    EXPECT_FLOAT_EQ(valori_masc[3][1], 0);
    EXPECT_FLOAT_EQ(valori_masc[3][2], 0);
    EXPECT_FLOAT_EQ(valori_masc[3][3], 3);
    EXPECT_EQ(ridisegni, std::vector<int>{2});
}

// The companion workbook as the user's spreadsheet application saved it:
// LN, EXP, ROUND and a lookup give LibreOffice's values, and a function this
// program does not know costs its own row only.
TEST_F(FormuleEsterne, CompagnoConFunzioniDiCalcEFunzioneIgnota) {
    std::vector<CellaXlsx> celle = {{"Foglio1", 204, 3, "=LN(C4)"},
                                    {"Foglio1", 205, 3, "=EXP(C5/10)"},
                                    {"Foglio1", 206, 3, "=ROUND(C6,2)"},
                                    {"Foglio1", 207, 3, "=VLOOKUP(C7,$J$1:$K$3,2)"},
                                    {"Foglio1", 208, 3, "=FUNZIONEIGNOTA(C4)"}};
    for (int r = 1; r <= 3; ++r) {
        celle.push_back({"Foglio1", r, 10, 10.0 * (r - 1)});
        celle.push_back({"Foglio1", r, 11, 0.5 + r});
    }
    scrivi_xlsx(cartella.file(foglio_excel), celle);
    formule_esterne_attive = 1;
    Apri_foglio(1, "");
    ASSERT_EQ(foglio_aperto, 1);

    valori_masc[1][1] = 10;
    valori_masc[1][2] = 20;
    valori_masc[1][3] = 3.14159f;
    valori_masc[1][4] = 15;
    valori_masc[3][5] = 0.25f;
    formule_esterne_alimenti(1);
    EXPECT_FLOAT_EQ(valori_masc[3][1], std::log(10.0f));
    EXPECT_FLOAT_EQ(valori_masc[3][2], std::exp(2.0f));
    EXPECT_FLOAT_EQ(valori_masc[3][3], 3.14f);
    EXPECT_FLOAT_EQ(valori_masc[3][4], 2.5f);
    EXPECT_FLOAT_EQ(valori_masc[3][5], 0.25f);  // the unknown function: the program's value stays
    EXPECT_TRUE(dialoghi.finiti());
}

TEST_F(FormuleEsterne, PulsanteSuModoZeroNienteModoUnoSi) {
    cartella_con({{204, 3, "=C4*2"}});
    aggancio_pulsante_formule_esterne = [] { return false; };
    valori_masc[1][1] = 5;
    formule_esterne_alimenti(0);
    EXPECT_FLOAT_EQ(valori_masc[3][1], 0);
    EXPECT_TRUE(ridisegni.empty());
    formule_esterne_alimenti(1);
    EXPECT_FLOAT_EQ(valori_masc[3][1], 10);

    formule_esterne_attive = 0;
    valori_masc[1][1] = 6;
    formule_esterne_alimenti(1);
    EXPECT_FLOAT_EQ(valori_masc[3][1], 10);
}

TEST_F(FormuleEsterne, CartellaNonApertaDaErrore) {
    formule_esterne_attive = 1;
    dialoghi.avviso("Errore nella sub formule_esterne_alimenti");
    formule_esterne_alimenti(1);
    EXPECT_TRUE(dialoghi.finiti());
}

TEST_F(FormuleEsterne, FabbisogniSuiniCategoriaTreColonnaSedici) {
    // column 16 is P: the group's characteristics in P311..P317
    cartella_con({{4, 16, "=P311*P317"}, {5, 16, "=SUM(P311:P317)"}, {204, 16, "=P313"}, {5, 3, "=99"}});
    specie_attiva = "SUINI";
    categoria_attiva = "3 - Suini in accrescimento";
    campo_peso_vivo = 5;
    campo_ordine_parto = 3;
    campo_latte = 6;
    campo_grasso_latte = 7;
    campo_proteine_latte = 8;
    campo_giorni_lattazione = 9;
    campo_var_peso = 10;
    for (int r = 3; r <= 10; ++r) valori_masc[1][r] = static_cast<float>(r);
    pos_par_raz[1] = 4;
    pos_par_raz[2] = 2;
    pos_par_raz[101] = 7;
    formule_esterne_fabbisogni(0);
    EXPECT_EQ(colonna_cursore, 16);
    EXPECT_FLOAT_EQ(valori_masc[3][4], 50);
    EXPECT_FLOAT_EQ(valori_masc[3][2], 5 + 3 + 6 + 7 + 8 + 9 + 10);
    EXPECT_FLOAT_EQ(valori_masc[3][7], 6);
    EXPECT_EQ(ridisegni, std::vector<int>{2});
}

// A species without a workbook column writes and reads nothing (no stray column).
TEST_F(FormuleEsterne, SpecieSenzaColonnaNonScriveNeLegge) {
    cartella_con({{4, 5, "=7"}, {4, 3, "=7"}});
    specie_attiva = "POLLI";
    categoria_attiva = "2 - Broiler";
    colonna_cursore = 5;
    pos_par_raz[1] = 1;
    formule_esterne_fabbisogni(1);
    EXPECT_FLOAT_EQ(valori_masc[3][1], 0);
    EXPECT_EQ(colonna_cursore, 5);
}

TEST_F(FormuleEsterne, CategoriaSenzaCifraDaErrore) {
    cartella_con({});
    specie_attiva = "BOVINI";
    categoria_attiva = "Vacche";
    dialoghi.avviso("Errore nella sub formule_esterne_fabbisogni\r13\r\rLa categoria");
    formule_esterne_fabbisogni(1);
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_TRUE(ridisegni.empty());
}

// In the requirement mode the feed calculation hands over to the
// requirement formulas.
TEST_F(FormuleEsterne, CalcolaNelModoFabbisogniUsaLeFormule) {
    cartella_con({{4, 4, "=D311+1"}});  // column D: cattle category 1
    modo_lavoro = 5;
    specie_attiva = "BOVINI";
    categoria_attiva = "1 - Vacche in asciutta";  // weight at row 5
    valori_masc[1][5] = 650;
    pos_par_raz[1] = 1;
    calcola();
    EXPECT_FLOAT_EQ(valori_masc[3][1], 651);
}

}  // namespace
}  // namespace mangora::test
