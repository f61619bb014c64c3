// Value lists of the name rows: filled from the feed database's look-up
// tables, extended by the user, never from a table the database lacks.
#include <gtest/gtest.h>

#include <vector>

#include "core/stato.h"
#include "masks/elenchi_valori.h"
#include "masks/mostra1.h"
#include "maschera_di_prova.h"
#include "parameters/stato.h"
#include "support/cartella_programma.h"
#include "support/fixture_db.h"

namespace mangora::test {
namespace {

// Classification fields 2 "CATEGORIA" (the mandatory one), 3 "proven" (a text list), 4 "DATA" (a date list),
// 5 named after a table the database does not hold.
class ElenchiValori : public MascheraDiProva {
protected:
    ElenchiValori() {
        db_alimenti = crea_database(
            cartella.file("analisi.mdb"),
            {{"param_class",
              {{"n", db::Tipo::Integer}, {"nome_abbr", db::Tipo::Text, 10}},
              {{"n", {"n"}}},
              {{2, "CATEGORIA"}, {3, "proven"}, {4, "DATA"}, {5, "X'; DROP"}}},
             {"PROVEN", {{"nome", db::Tipo::Text, 50}}, {}, {{"ITALIA"}, {db::Valore()}, {"FRANCIA"}}},
             {"DATA", {{"nome", db::Tipo::Date}}, {}, {}},
             {"CATEGORIA", {{"nome", db::Tipo::Text, 50}}, {}, {{"CEREALI"}}}});
        tab_param[1] = db_alimenti.apri_tabella("param_class");
        modo_lavoro = 2;
        masc_attiva = 1;
        for (int r = 1; r <= 5; ++r) lab_maschera[1][r].Caption("Campo " + std::to_string(r));
    }
    ~ElenchiValori() override {
        tab_appoggio = {};
        azzera_stato_core();
    }
    void apri(int riga) {
        riga_maschera = static_cast<std::int16_t>(riga);
        f.Combo1.Clear();
        Riempicombo();
    }
    void invio(const std::string& testo) {
        valore_in_edit = testo;
        int k = 13;
        f.Combo1.KeyPress(k);
    }
    long righe(const char* tabella) { return db_alimenti.apri_tabella(tabella).record_count(); }

    CartellaProgramma cartella{true};
    FormMostra1& f = finestre_maschera(1);
};

TEST_F(ElenchiValori, ElencoDallaTabellaEAggiunte) {
    apri(3);
    ASSERT_EQ(f.Combo1.ListCount(), 2);  // the Null row gives no item
    EXPECT_TRUE(f.Combo1.Visible());
    // Under its row: the row's label and value stay in sight.
    EXPECT_EQ(f.Combo1.Top(), txt_maschera[1][3].Top() + txt_maschera[1][3].Height());
    dialoghi.avviso("Il nome digitato è già nell'elenco");
    invio("italia  ");
    EXPECT_EQ(righe("PROVEN"), 3);
    dialoghi.ok_annulla("Vuoi aggiungere all'elenco il nome SPAGNA", ui::risposta_annulla);
    invio("SPAGNA");
    EXPECT_EQ(righe("PROVEN"), 3);
    dialoghi.ok_annulla("Vuoi aggiungere all'elenco il nome SPAGNA", ui::risposta_ok);
    invio("SPAGNA");
    EXPECT_EQ(righe("PROVEN"), 4);
    EXPECT_EQ(f.Combo1.ListCount(), 3);
    invio("");  // nothing typed: nothing asked
    EXPECT_TRUE(dialoghi.finiti());
}

TEST_F(ElenchiValori, DateCampoObbligatorioETabellaInesistente) {
    apri(4);
    dialoghi.avviso("Non si possono aggiungere termini all'elenco delle date");
    invio("01/01/2020");
    apri(2);  // item 2: chosen from, never changed
    invio("LEGUMI");
    EXPECT_EQ(righe("CATEGORIA"), 1);
    EXPECT_EQ(dialoghi.mostrati.size(), 1u);
    dialoghi.avviso("riempi_combo");
    apri(5);
    EXPECT_EQ(righe("param_class"), 4);
    lab_maschera[1][3].Caption("");  // a row without a label opens no list
    f.Combo1.Visible(false);
    apri(3);
    EXPECT_FALSE(f.Combo1.Visible());
    EXPECT_TRUE(dialoghi.finiti());
}

// The parameter list of mask window 1: the code stands last in each item.
TEST_F(ElenchiValori, ParametriConIlLoroCodice) {
    auto voci = [this] {
        std::vector<std::string> v;
        for (int i = 0; i < f.Combo1.ListCount(); ++i) v.push_back(f.Combo1.List(i));
        return v;
    };
    f.Combo1.Sorted(false);
    f.Combo1.AddItem("vecchia");
    n_param_tipo = {0, 0, 2, 1, 1, 0};
    nome_breve_par[2][1] = "SS      ";
    nome_breve_par[2][2] = "PG      ";
    nome_breve_par[3][1] = "AMIDO   ";
    nome_breve_par[4][1] = "UFL     ";
    campo_dati_par[2][1] = 1;
    campo_dati_par[2][2] = 2;
    campo_dati_par[3][1] = 1;
    campo_dati_par[4][1] = 1;
    modo_lavoro = 54;
    ins_combo1();
    EXPECT_EQ(voci(), (std::vector<std::string>{"SS         101", "PG         102", "AMIDO      201", "UFL        301"}));
    modo_lavoro = 36;  // the ration list: the slot, 100 + the slot of a calculated parameter
    n_param_raz = 2;
    tipo_par_raz[1] = 2;
    slot_par_raz[1] = 2;
    tipo_par_raz[2] = 4;
    slot_par_raz[2] = 1;
    ins_combo1();
    EXPECT_EQ(voci(), (std::vector<std::string>{"PG        2", "UFL       101"}));
    f.Combo1.Sorted(true);
}

}  // namespace
}  // namespace mangora::test
