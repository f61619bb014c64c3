#include "parameters/foglio_calcolo.h"

#include <gtest/gtest.h>

#include "core/stato.h"
#include "parameters/stato.h"
#include "platform/errore.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"

namespace mangora {
namespace {

using test::CartellaProgramma;
using test::DialoghiScriptati;

// A program folder with the companion workbook of "analisi.mdb": names in
// row 5, a user formula in row 204 over the value of row 4.
struct ConFoglioCompagno : ::testing::Test {
    CartellaProgramma dir{true};
    ConFoglioCompagno() {
        azzera_stato_parameters();
        foglio_excel = "analisi.xlsx";
        sheet::Cartella c;
        c.scrivi(1, 1, "Intestazione dell'utente");
        c.scrivi(5, 1, "Proteina grezza");
        c.scrivi(5, 2, "PG");
        c.scrivi(4, 3, 10.0);
        c.scrivi_formula(204, 3, "=C4*2");
        c.salva_come(dir.file("analisi.xlsx"));
    }
    ~ConFoglioCompagno() override { azzera_stato_parameters(); }
    static void nomi(const std::string& lungo, const std::string& breve) {
        testi_foglio[1] = lungo;
        testi_foglio[2] = breve;
    }
};

TEST_F(ConFoglioCompagno, ModiDiApriFoglio) {
    DialoghiScriptati d;
    Apri_foglio(0, "");  // nothing held: nothing happens
    EXPECT_EQ(foglio_aperto, 0);
    EXPECT_FALSE(cartella_excel);

    foglio_excel = "Analisi.XLSX";  // found without regard to case
    Apri_foglio(1, "");
    ASSERT_EQ(foglio_aperto, 1);
    EXPECT_EQ(cartella_excel->testo(5, 2), "PG");
    cartella_excel->scrivi(5, 2, "modifica");
    // Opening again closes without saving and reads the file again: one workbook, unsaved edits gone.
    Apri_foglio(1, "");
    EXPECT_EQ(foglio_aperto, 1);
    EXPECT_EQ(cartella_excel->testo(5, 2), "PG");
    EXPECT_EQ(cartella_excel->numero(204, 3), 20);

    Apri_foglio(2, "");
    EXPECT_EQ(foglio_aperto, 1);
    EXPECT_EQ(cartella_excel->percorso(), "");
    EXPECT_EQ(cartella_excel->testo(5, 2), "");

    Apri_foglio(3, dir.file("analisi.xlsx"));
    EXPECT_EQ(cartella_excel->testo(5, 1), "Proteina grezza");

    Apri_foglio(0, "");
    EXPECT_EQ(foglio_aperto, 0);
    EXPECT_FALSE(cartella_excel);
    EXPECT_TRUE(d.finiti());
}

TEST_F(ConFoglioCompagno, FoglioMancanteSegnalatoSenzaCambiareIFlag) {
    DialoghiScriptati d;
    d.avviso("Errore nella sub Apri_foglio\r53\r\r");
    foglio_excel = "altro.xlsx";
    formule_esterne_attive = 1;
    Apri_foglio(1, "");
    EXPECT_EQ(foglio_aperto, 0);
    EXPECT_FALSE(cartella_excel);
    EXPECT_EQ(formule_esterne_attive, 1);
    EXPECT_TRUE(d.finiti());
}

TEST_F(ConFoglioCompagno, NomiSalvatiEFoglioChiusoConFormuleSpente) {
    DialoghiScriptati d;
    d.ok("Devo aggiornare i nomi dei parametri nel foglio di calcolo.\rRispondi SI quando ti verrà chiesto di sostituire "
         "il file esistente.")
        .si_no("analisi.xlsx esiste già", ui::risposta_si);
    nomi("Fibra grezza", "FG");
    scrivi_parametri_in_foglio(riga_parametro_foglio(2, 4), 1, 2);
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(d.mostrati.at(0).titolo, "Configurazione");
    EXPECT_EQ(foglio_aperto, 0);
    EXPECT_FALSE(cartella_excel);

    auto c = sheet::Cartella::apri(dir.file("analisi.xlsx"));
    EXPECT_EQ(c.testo(7, 1), "Fibra grezza");
    EXPECT_EQ(c.testo(7, 2), "FG");
    EXPECT_EQ(c.testo(5, 2), "PG");
    EXPECT_EQ(c.testo(1, 1), "Intestazione dell'utente");
    c.scrivi(4, 3, 4.0);  // the user's formula is still there
    EXPECT_EQ(c.numero(204, 3), 8);
}

TEST_F(ConFoglioCompagno, ConFormuleAccesIlFoglioSalvatoResta) {
    DialoghiScriptati d;
    d.ok("Devo aggiornare").si_no("Sostituirlo?", ui::risposta_si);
    formule_esterne_attive = 1;
    nomi("Calcio", "Ca");
    scrivi_parametri_in_foglio(riga_parametro_foglio(4, 1), 1, 2);
    EXPECT_TRUE(d.finiti());
    ASSERT_EQ(foglio_aperto, 1);
    EXPECT_EQ(cartella_excel->testo(204, 1), "Calcio");
    EXPECT_EQ(cartella_excel->numero(204, 3), 20);  // the name sits beside the formula, which stays
}

// Answering No loses the names: the user is told, and the held workbook is
// the one on disk (formulas on) or none (formulas off), not the half-edited one.
TEST_F(ConFoglioCompagno, RispostaNoNomiNonSalvatiEStatoNoto) {
    for (int formule : {0, 1}) {
        SCOPED_TRACE(formule);
        DialoghiScriptati d;
        d.ok("Devo aggiornare")
            .si_no("Sostituirlo?", ui::risposta_no)
            .avviso("Errore nella sub scrivi_parametri_in_foglio\r1004\r\rI nomi dei parametri non sono stati salvati");
        formule_esterne_attive = formule;
        nomi("Nuovo nome", "NN");
        scrivi_parametri_in_foglio(5, 1, 2);
        EXPECT_TRUE(d.finiti());
        EXPECT_EQ(foglio_aperto, formule);
        EXPECT_EQ(cartella_excel.has_value(), formule == 1);
        if (cartella_excel) {
            EXPECT_EQ(cartella_excel->testo(5, 2), "PG");
        }
        EXPECT_EQ(sheet::Cartella::apri(dir.file("analisi.xlsx")).testo(5, 2), "PG");
    }
}

TEST_F(ConFoglioCompagno, FoglioMancanteNessunNomeScritto) {
    DialoghiScriptati d;
    d.ok("Devo aggiornare")
        .avviso("Errore nella sub Apri_foglio")
        .avviso("Errore nella sub scrivi_parametri_in_foglio\r91\r\r");
    foglio_excel = "manca.xlsx";
    formule_esterne_attive = 1;
    nomi("Nome", "N");
    scrivi_parametri_in_foglio(5, 1, 2);
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(foglio_aperto, 0);
}

TEST(FoglioCalcolo, ColonnaDeiFabbisogni) {
    struct Caso {
        const char* specie;
        const char* categoria;
        std::optional<int> colonna;
    };
    for (const Caso& c : {Caso{"BOVINI", "2 - Vacche in lattazione", 5}, Caso{"SUINI", "3 - Ingrasso", 16},
                          Caso{"EQUINI", "1", 24}, Caso{"OVINI", "4 - Agnelli", 37},
                          Caso{"CAPRINI", "9 - Formula", 52}, Caso{"CONIGLI", "1 - Fattrici", std::nullopt}}) {
        SCOPED_TRACE(c.specie);
        EXPECT_EQ(colonna_fabbisogni_foglio(c.specie, c.categoria), c.colonna);
    }
    EXPECT_THROW(colonna_fabbisogni_foglio("BOVINI", "Vacche"), Errore);
    EXPECT_THROW(colonna_fabbisogni_foglio("BOVINI", ""), Errore);
    EXPECT_EQ(riga_parametro_foglio(2, 1), 4);
    EXPECT_EQ(riga_parametro_foglio(3, 100), 203);
    EXPECT_EQ(riga_parametro_foglio(4, 100), 303);
}

}  // namespace
}  // namespace mangora
