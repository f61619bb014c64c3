#include <gtest/gtest.h>

#include <filesystem>

#include "core/database_alimenti.h"
#include "core/stato.h"
#include "database_archivi_prova.h"
#include "support/catalogo_fixture.h"
#include "support/fixture_db.h"
#include "parameters/stato.h"
#include "search/stato.h"

namespace mangora {
namespace {

using db::Tipo;
using test::ConDatabase;
using test::crea_db_vecchio;
using test::istantanea;
using test::nomi_campi;
using test::righe_tabella;

const std::vector<std::string> campi_definizione_attuali = {
    "nome_param", "n", "unita", "unita_tot", "nome_abbr", "0", "1",  "2",  "3",     "4",
    "5",          "6", "7",     "8",         "9",         "10", "11", "12", "13",   "14",
    "Brill",      "Brill-Fattore"};

class AperturaDb : public ConDatabase {
protected:
    AperturaDb() {
        ordine_base_par_inp = test::ordine_di({"SS", "PG", "Grassi"});
        ordine_base_par_puri = test::ordine_di({"Forag%"});
        ordine_base_par_calc = test::ordine_di({" UFL", "PDIE"});
    }
};

TEST_F(AperturaDb, UnDatabaseVecchioArrivaAlFormatoAttualeInUnaSolaApertura) {
    crea_db_vecchio(cartella.file("vecchio.mdb"));
    db_attivo = cartella.file("vecchio.mdb");
    Apri_db1();
    EXPECT_TRUE(dialoghi.mostrati.empty());

    for (const char* t : {"param_class", "param_inp", "param_puri", "param_calc"}) {
        EXPECT_EQ(nomi_campi(db_alimenti, t), campi_definizione_attuali) << t;
        auto campi = db_alimenti.campi(t);
        ASSERT_EQ(campi.size(), 22u);
        for (int i = 5; i <= 19; ++i) EXPECT_EQ(campi[i].tipo, Tipo::Integer) << t << " " << i;
        EXPECT_EQ(campi[20].tipo, Tipo::Text);
        EXPECT_EQ(campi[20].dimensione, 20);
        EXPECT_EQ(campi[21].tipo, Tipo::Integer);
    }

    auto classe = db_alimenti.campi("dati_class");
    ASSERT_EQ(classe.size(), 51u);
    for (int f = 1; f <= 50; ++f) EXPECT_EQ(classe[f].nome, std::to_string(f));
    for (int f = 13; f <= 50; ++f) {
        EXPECT_EQ(classe[f].tipo, Tipo::Text);
        EXPECT_EQ(classe[f].dimensione, 10);
    }
    auto feed = righe_tabella(db_alimenti, "dati_class");
    ASSERT_EQ(feed.size(), 1u);
    EXPECT_EQ(feed[0][4], db::Valore("FP01"));
    EXPECT_TRUE(feed[0][13].null());  // added fields get no default
    EXPECT_TRUE(feed[0][50].null());

    bool codice = false;
    for (const auto& i : db_alimenti.indici("dati_class"))
        if (i.nome == "codice") {
            codice = true;
            EXPECT_EQ(i.campi, std::vector<std::string>{"4"});
            EXPECT_FALSE(i.primario);
            EXPECT_FALSE(i.unico);
        }
    EXPECT_TRUE(codice);

    EXPECT_EQ(nomi_campi(db_alimenti, "ord_par"), (std::vector<std::string>{"ordine", "parabb"}));
    auto indici = db_alimenti.indici("ord_par");
    ASSERT_EQ(indici.size(), 2u);
    EXPECT_EQ(indici[0].nome, "parabb");
    EXPECT_EQ(indici[1].nome, "ordine");
    auto ord = righe_tabella(db_alimenti, "ord_par");
    ASSERT_EQ(ord.size(), 300u);
    for (int i = 0; i < 300; ++i) EXPECT_EQ(ord[i][0].numero(), i + 1);
    EXPECT_EQ(ord[0][1], db::Valore("SS"));
    EXPECT_EQ(ord[2][1], db::Valore("Grassi"));
    EXPECT_EQ(ord[3][1], db::Valore(""));    // free slots are empty, not missing
    EXPECT_EQ(ord[100][1], db::Valore("Forag%"));
    EXPECT_EQ(ord[200][1], db::Valore("UFL"));  // blanks around a slot are dropped
    EXPECT_EQ(ord[201][1], db::Valore("PDIE"));
    EXPECT_EQ(ord[299][1], db::Valore(""));

    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(tab_param[k].aperto());
        EXPECT_TRUE(tab_dati[k].aperto());
    }
    EXPECT_EQ(tab_param[1].nome_tabella(), "param_class");
    EXPECT_EQ(tab_dati[1].numero_campi(), 51);
    EXPECT_EQ(tab_interne.nome_tabella(), "interne");
    EXPECT_EQ(tab_ord_par.nome_tabella(), "ord_par");
    EXPECT_EQ(nomi_categorie_alimenti[1], "F.FIENO");
    EXPECT_EQ(nomi_categorie_alimenti[14], "C.MELASSI LIQUIDI");
    EXPECT_EQ(foglio_excel, "vecchio.xlsx");
    EXPECT_TRUE(std::filesystem::exists(cartella.file("vecchio.xlsx")));
}

TEST_F(AperturaDb, UnaSecondaAperturaNonCambiaNulla) {
    crea_db_vecchio(cartella.file("vecchio.mdb"));
    db_attivo = cartella.file("vecchio.mdb");
    Apri_db1();
    const auto prima = istantanea(db_alimenti);
    ordine_base_par_inp = test::ordine_di({"altro"});  // "ord_par" exists: the base order is not read
    Apri_db1();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_EQ(istantanea(db_alimenti), prima);
}

TEST_F(AperturaDb, ApriDb2AggiornaIlSecondoDatabaseSenzaCrearneOrdPar) {
    crea_db_vecchio(cartella.file("secondo.mdb"));
    db_secondo = cartella.file("secondo.mdb");
    Apri_db2();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_EQ(nomi_campi(db_alimenti2, "param_calc"), campi_definizione_attuali);
    EXPECT_EQ(db_alimenti2.campi("dati_class").size(), 51u);
    EXPECT_TRUE(db_alimenti2.esiste_indice("dati_class", "codice"));
    EXPECT_FALSE(db_alimenti2.esiste_tabella("ord_par"));
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(tab_param2[k].aperto());
        EXPECT_TRUE(tab_dati2[k].aperto());
    }
    // The active database's state is not touched.
    EXPECT_FALSE(db_alimenti.aperto());
    EXPECT_FALSE(tab_ord_par.aperto());
    EXPECT_TRUE(foglio_excel.empty());
    EXPECT_TRUE(nomi_categorie_alimenti[1].empty());
}

TEST_F(AperturaDb, OgniAperturaSvuotaLaGrigliaDeiRisultati) {
    crea_db_vecchio(cartella.file("a.mdb"));
    for (auto apri : {Apri_db1, Apri_db2}) {
        auto& g = griglia_risultati();
        g.Cols(3);
        g.Rows(9);
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 3; ++c) g.TextMatrix(r, c, "x");
        g.Row(7);
        db_attivo = db_secondo = cartella.file("a.mdb");
        apri();
        EXPECT_EQ(g.Rows(), 4);
        EXPECT_EQ(g.Row(), 3);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(g.TextMatrix(3, c), "");
            EXPECT_EQ(g.TextMatrix(2, c), "x");  // headings stay
        }
    }
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST_F(AperturaDb, IlFoglioCompagnoStaNellaCartellaDelProgrammaEDNonVieneSovrascritto) {
    std::filesystem::create_directories(cartella.file("DataBase"));
    crea_db_vecchio(cartella.file("DataBase/Analisi.mdb"));
    db_attivo = cartella.file("DataBase/Analisi.mdb");
    formule_esterne_attive = 1;
    Apri_db1();
    EXPECT_EQ(foglio_excel, "Analisi.xlsx");
    EXPECT_TRUE(std::filesystem::exists(cartella.file("Analisi.xlsx")));
    EXPECT_FALSE(std::filesystem::exists(cartella.file("DataBase/Analisi.xlsx")));
    EXPECT_EQ(foglio_aperto, 1);

    EXPECT_EQ(test::leggi_a1(cartella.file("Analisi.xlsx")), "modello");
    test::scrivi_cartella(cartella.file("Analisi.xlsx"), "formule dell'utente");
    Apri_db1();
    EXPECT_EQ(test::leggi_a1(cartella.file("Analisi.xlsx")), "formule dell'utente");
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST(NomeFoglioCompagno, SostituisceLEstensioneDelNomeSenzaCartella) {
    const std::pair<const char*, const char*> casi[] = {
        {"C:\\Mangora\\DataBase\\Analisi.mdb", "Analisi.xlsx"},
        {"/home/u/mangora/prova.mdb", "prova.xlsx"},
        {"db.mdb", "db.xlsx"},
    };
    for (auto [db, foglio] : casi) EXPECT_EQ(nome_foglio_compagno(db), foglio) << db;
}

TEST_F(AperturaDb, SenzaModelloDelFoglioIlDatabaseRestaUtilizzabile) {
    std::filesystem::remove(cartella.file("formule.xlsx"));
    crea_db_vecchio(cartella.file("a.mdb"));
    db_attivo = cartella.file("a.mdb");
    // The upgrades restart the opening four times; each run stops at the copy.
    for (int i = 0; i < 5; ++i) dialoghi.avviso("Errore nella sub Apri_db1\r53");
    formule_esterne_attive = 1;
    Apri_db1();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_TRUE(tab_ord_par.aperto());
    EXPECT_EQ(nomi_categorie_alimenti[5], "C.M.C.I. MANGIMI");
    EXPECT_EQ(foglio_aperto, 0);  // the workbook is not opened
}

TEST_F(AperturaDb, UnDatabaseMancanteLasciaLeTabellePrecedenti) {
    crea_db_vecchio(cartella.file("a.mdb"));
    db_attivo = cartella.file("a.mdb");
    Apri_db1();
    db_attivo = cartella.file("manca.mdb");
    dialoghi.avviso("Errore nella sub Apri_db1\r3024\r\rImpossibile trovare il file di database (file: " + db_attivo + ")");
    Apri_db1();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(dialoghi.mostrati.at(0).titolo, "Errore");
    EXPECT_TRUE(tab_param[1].aperto());
    EXPECT_EQ(foglio_excel, "a.xlsx");
}

}  // namespace
}  // namespace mangora
