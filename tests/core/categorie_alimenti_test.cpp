#include "core/categorie_alimenti.h"

#include <gtest/gtest.h>

#include "core/database_alimenti.h"
#include "core/stato.h"
#include "main_window/mdi_alimenti.h"
#include "database_archivi_prova.h"
#include "support/fixture_db.h"

namespace mangora {
namespace {

using test::nome_null;
using test::righe_tabella;

// A feed database already at the current layout, so that one opening loads
// the categories once.
class Categorie : public test::ConDatabase {
protected:
    Categorie() {
        test::crea_db_vecchio(file);
        db_attivo = file;
        Apri_db1();
    }
    // Writes the rows of "categoria" and opens the database again.
    void riapri_con(const std::vector<std::string>& nomi) {
        tab_appoggio.chiudi();
        test::riscrivi_categorie(db_alimenti, nomi);
        Apri_db1();
    }
    std::vector<std::string> nomi_caricati() const {
        return {nomi_categorie_alimenti.begin() + 1, nomi_categorie_alimenti.end()};
    }
    const std::string file = cartella.file("analisi.mdb");
};

std::vector<std::string> voci_combo1() {
    std::vector<std::string> voci;
    for (int i = 0; i < MDIalimenti.Combo1.ListCount(); ++i) voci.push_back(MDIalimenti.Combo1.List(i));
    return voci;
}

std::vector<std::string> numerati(int n) {
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i) v.push_back("CAT" + std::to_string(i));
    return v;
}

TEST_F(Categorie, UnNomeNullFermaIlCaricamentoLaDoveSiTrova) {
    dialoghi.avviso("Errore nella sub Categorie alimenti\r94");
    riapri_con({"F.FIENO", "F.F.VERDE", nome_null, "F.SOTTOPRODOTTI"});
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(nomi_caricati(), (std::vector<std::string>{"F.FIENO", "F.F.VERDE", "", "", "", "", "", "", "", "", "",
                                                         "", "", ""}));
    EXPECT_EQ(foglio_excel, "analisi.xlsx");  // the opening went on

    MDIalimenti.Combo1.AddItem("vecchio");
    riempi_combo_categoria_alimenti();  // the list box skips the Null
    EXPECT_EQ(voci_combo1(), (std::vector<std::string>{"F.FIENO", "F.F.VERDE", "F.SOTTOPRODOTTI"}));
}

TEST_F(Categorie, UnaQuindicesimaRigaDaErroreETieneLePrimeQuattordici) {
    dialoghi.avviso("Errore nella sub Categorie alimenti\r9");
    riapri_con(numerati(15));
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(nomi_caricati(), numerati(14));
}

TEST_F(Categorie, UnElencoVuotoNonCaricaNulla) {
    riapri_con({});
    EXPECT_EQ(nomi_caricati(), std::vector<std::string>(14));
    MDIalimenti.Combo1.AddItem("vecchio");
    riempi_combo_categoria_alimenti();
    EXPECT_TRUE(voci_combo1().empty());
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST_F(Categorie, SenzaTabellaCategoriaNonRestanoINomiDiPrima) {
    tab_appoggio.chiudi();
    db_alimenti.elimina_tabella("categoria");
    dialoghi.avviso("Errore nella sub Categorie alimenti\r3078")
        .avviso("Errore nella sub riempi_combo_categoria_alimenti\r3078");
    Apri_db1();
    EXPECT_EQ(nomi_caricati(), std::vector<std::string>(14));
    riempi_combo_categoria_alimenti();
    EXPECT_TRUE(dialoghi.finiti());
}

TEST_F(Categorie, AggiungeECancellaNomiDellElencoAperto) {
    riempi_combo_categoria_alimenti();  // leaves tab_appoggio on "categoria"
    appoggio = "C.NUOVA";
    Agg_rec_clas();
    auto tutte = righe_tabella(db_alimenti, "categoria");
    ASSERT_EQ(tutte.size(), 15u);
    EXPECT_EQ(tutte.back()[0], db::Valore("C.NUOVA"));

    struct Caso {
        std::string mostrato;
        int risposta;  // 0: no question expected
        bool cancellato;
    };
    const Caso casi[] = {
        {"MAI AGGIUNTO", 0, false},                 // not in the list: nothing, no box
        {"C.NUOVA", ui::risposta_annulla, false},   // Cancel keeps it
        {"c.nuova", ui::risposta_ok, true},         // found without regard to case
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.mostrato);
        if (c.risposta) dialoghi.ok_annulla("Sicuro di voler cancellare il nome " + c.mostrato, c.risposta);
        EXPECT_EQ(Del_rec_clas(c.mostrato), c.cancellato);
        EXPECT_TRUE(dialoghi.finiti());
        EXPECT_EQ(appoggio, c.mostrato);
        EXPECT_EQ(righe_tabella(db_alimenti, "categoria").size(), c.cancellato ? 14u : 15u);
    }
    EXPECT_EQ(dialoghi.mostrati.back().titolo, "Cancella nome");
    EXPECT_EQ(nomi_categorie_alimenti[14], "C.MELASSI LIQUIDI");  // not reloaded by the list edits
}

TEST_F(Categorie, LElencoDelleDateNonSiCancella) {
    db_alimenti.crea_tabella("data", {{"nome", db::Tipo::Date}});
    tab_appoggio = db_alimenti.apri_tabella("data");
    dialoghi.avviso("Non si può editare l'elenco delle date");
    EXPECT_FALSE(Del_rec_clas("01/01/2020"));
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(dialoghi.mostrati.at(0).titolo, "Messaggio");
}

}  // namespace
}  // namespace mangora
