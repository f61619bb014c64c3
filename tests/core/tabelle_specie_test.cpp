#include "core/tabelle_specie.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/stato.h"
#include "database_archivi_prova.h"
#include "support/fixture_db.h"
#include "main_window/mdi_alimenti.h"
#include "parameters/stato.h"
#include "requirements/configurazione_specie.h"
#include "requirements/stato.h"

namespace mangora {
namespace {

using db::DefCampo;
using db::Tipo;
using test::nomi_campi;
using test::righe_tabella;

// The species template database "CO" + five letters with "ordine" and
// "limiti". The template rows are not in key order, so that the copy shows
// the order; `nome_lungo` names the profile of the third "limiti" row.
void crea_modello_specie(const test::CartellaProgramma& c, const std::string& specie,
                         const std::string& nome_lungo = "QA") {
    auto modello = db::Database::crea(c.file("CO" + specie.substr(0, 5) + ".mdb"));
    modello.crea_tabella("ordine",
                         test::unisci({{"cat", Tipo::Integer}, {"tipo", Tipo::Text, 10}, {"nome", Tipo::Text, 30}},
                                      test::campi_numerati(1, 200, Tipo::Integer)));
    {
        auto rs = modello.apri_tabella("ordine");
        const std::pair<int, const char*> righe[] = {{2, "ordine"}, {1, "ordine"}, {1, "Sintetica"}};
        for (auto [cat, tipo] : righe) {
            rs.add_new();
            rs(0) = cat;
            rs(1) = tipo;
            rs(2) = "QA";
            rs(3) = 1;
            rs(4) = 6;
            rs(5) = 100 + cat;
            rs.update();
        }
    }
    std::vector<DefCampo> limiti = {
        {"nome", Tipo::Text, 50}, {"categoria", Tipo::Text, 30}, {"essenza", Tipo::Text, 20}, {"note", Tipo::Text, 80}};
    for (int k = 1; k <= 28; ++k) limiti.push_back({"v" + std::to_string(k), Tipo::Integer});
    modello.crea_tabella("limiti", limiti);
    auto rs = modello.apri_tabella("limiti");
    for (const auto& [nome, cat] : {std::pair{std::string("QA"), "2"}, {std::string("QA"), "1"}, {nome_lungo, "3"}}) {
        rs.add_new();
        rs(0) = nome;
        rs(1) = cat;
        rs(2) = "";
        rs(3) = "";
        for (int i = 4; i < 32; ++i) rs(i) = i % 2 ? 100 : 0;
        rs.update();
    }
}

// In "par_fab.mdb": the species' table and the "perc" tables of its two letters.
void crea_par_fab(const test::CartellaProgramma& c, const std::string& specie) {
    const auto file_fab = c.file("par_fab.mdb");
    auto fab = std::filesystem::exists(file_fab) ? db::Database::apri(file_fab) : db::Database::crea(file_fab);
    fab.crea_tabella(specie, {{"nome", Tipo::Text, 30}});
    const std::string perc = "perc" + specie.substr(0, 2);
    for (const char* k : {"1", "3"}) {
        if (fab.esiste_tabella(perc + k)) continue;
        fab.crea_tabella(perc + k, test::unisci({{"n", Tipo::Integer}, {"nome", Tipo::Text, 30}},
                                                test::campi_numerati(1, 100, Tipo::Single)));
        auto rs = fab.apri_tabella(perc + k);
        for (int n : {11, 1, 21}) {
            rs.add_new();
            rs(0) = n;
            rs(1) = "QA";
            rs(2) = 1.2f;
            rs(3) = n == 1 ? db::Valore() : db::Valore(0.9f);
            rs.update();
        }
    }
}

void crea_modelli(const test::CartellaProgramma& c, const std::string& specie) {
    crea_modello_specie(c, specie);
    crea_par_fab(c, specie);
}

// As at start-up, the requirement database is open before the species is configured.
class TabelleSpecie : public test::ConDatabase {
protected:
    TabelleSpecie() { db_alimenti = db::Database::crea(cartella.file("analisi.mdb")); }
    void configura(const std::string& specie) {
        specie_attiva = specie;
        db_par_fab = db::Database::apri(cartella.file("par_fab.mdb"));
        Apri_conf_specie();
    }
    // The copy of every template table: same rows, same order, every field.
    void verifica_copie(const std::string& specie) {
        auto modello = db::Database::apri(cartella.file("CO" + specie.substr(0, 5) + ".mdb"));
        auto fab = db::Database::apri(cartella.file("par_fab.mdb"));
        EXPECT_EQ(righe_tabella(db_alimenti, "ord_" + specie), righe_tabella(modello, "ordine"));
        // After the copy the profile's missing category rows (4..10) follow.
        auto limiti = righe_tabella(db_alimenti, "limiti_" + specie);
        ASSERT_EQ(limiti.size(), 10u);
        limiti.resize(3);
        EXPECT_EQ(limiti, righe_tabella(modello, "limiti"));
        for (const char* k : {"1", "3"}) {
            const std::string perc = "perc" + specie.substr(0, 2) + k;
            EXPECT_EQ(righe_tabella(db_alimenti, perc), righe_tabella(fab, perc)) << perc;
        }
    }
};

TEST_F(TabelleSpecie, LePrimaConfigurazioneCreaLeTabelleConLeRigheDeiModelli) {
    crea_modelli(cartella, "BOVINI");
    configura("BOVINI");
    EXPECT_TRUE(dialoghi.mostrati.empty());
    verifica_copie("BOVINI");

    auto ord = nomi_campi(db_alimenti, "ord_BOVINI");
    ASSERT_EQ(ord.size(), 203u);
    EXPECT_EQ((std::vector<std::string>(ord.begin(), ord.begin() + 4)),
              (std::vector<std::string>{"Id categoria", "tipo", "nome", "1"}));
    EXPECT_EQ(ord.back(), "200");
    auto limiti = nomi_campi(db_alimenti, "limiti_BOVINI");
    ASSERT_EQ(limiti.size(), 32u);
    EXPECT_EQ((std::vector<std::string>(limiti.begin(), limiti.begin() + 7)),
              (std::vector<std::string>{"nome", "categoria", "essenza", "note", "min1", "max1", "min2"}));
    EXPECT_EQ(limiti.back(), "max14");
    auto perc = db_alimenti.campi("percBO1");
    ASSERT_EQ(perc.size(), 102u);
    EXPECT_EQ(perc[1].nome, "nome");
    EXPECT_EQ(perc[101].nome, "100");
    EXPECT_EQ(perc[101].tipo, Tipo::Single);

    auto nomi_indici = [](const std::vector<db::DefIndice>& indici) {
        std::vector<std::string> nomi;
        for (const auto& i : indici) {
            nomi.push_back(i.nome);
            EXPECT_FALSE(i.primario || i.unico) << i.nome;
        }
        return nomi;
    };
    EXPECT_EQ(nomi_indici(db_alimenti.indici("ord_BOVINI")),
              (std::vector<std::string>{"categoria", "categoriatipo", "categoriatiponome", "nome"}));
    EXPECT_EQ(db_alimenti.indici("ord_BOVINI")[2].campi, (std::vector<std::string>{"Id categoria", "tipo", "nome"}));
    EXPECT_EQ(nomi_indici(db_alimenti.indici("limiti_BOVINI")), (std::vector<std::string>{"n_cat_ess_note", "ntec"}));
    EXPECT_EQ(nomi_indici(db_alimenti.indici("percBO3")), (std::vector<std::string>{"n", "nnome", "nome"}));

    EXPECT_EQ(tab_ord_specie.nome_tabella(), "ord_BOVINI");
    EXPECT_EQ(tab_limiti_specie.nome_tabella(), "limiti_BOVINI");
    EXPECT_EQ(tab_perc_specie.nome_tabella(), "percBO3");
    EXPECT_EQ(tab_fabbisogni_specie.nome_tabella(), "BOVINI");
}

// A table that exists but has no rows, which no profile could use, is made
// again from its template.
TEST_F(TabelleSpecie, LeTabelleVuoteSiRiempionoDaiModelli) {
    crea_modelli(cartella, "BOVINI");
    configura("BOVINI");
    tab_perc_specie = db_alimenti.apri_tabella("percBO1");
    for (auto* rs : {&tab_ord_specie, &tab_limiti_specie, &tab_perc_specie}) {
        while (rs->record_count() > 0) {
            rs->move_first();
            rs->elimina();
        }
    }
    Apri_conf_specie();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    verifica_copie("BOVINI");
    EXPECT_EQ(tab_ord_specie.nome_tabella(), "ord_BOVINI");
}

TEST_F(TabelleSpecie, LeTabelleFattoriSiCreanoInsiemeESonoDelleDuePrimeLettere) {
    crea_modelli(cartella, "CAPRINI");
    crea_modelli(cartella, "CAVALLI");
    crea_modelli(cartella, "BOVINI");
    configura("CAPRINI");
    configura("CAVALLI");  // shares percCA1 and percCA3 with CAPRINI
    EXPECT_TRUE(dialoghi.mostrati.empty());
    auto tabelle = db_alimenti.tabelle();
    std::sort(tabelle.begin(), tabelle.end());
    EXPECT_EQ(tabelle, (std::vector<std::string>{"limiti_CAPRINI", "limiti_CAVALLI", "ord_CAPRINI", "ord_CAVALLI",
                                                 "percCA1", "percCA3"}));

    // With "1" present, "3" is still created; "1" stays as it is.
    db_alimenti.crea_tabella("percBO1", test::unisci({{"n", Tipo::Integer}, {"nome", Tipo::Text, 30}},
                                                     test::campi_numerati(1, 100, Tipo::Single)));
    db_alimenti.crea_indice("percBO1", {"nnome", {"n", "nome"}});
    test::aggiungi_righe(db_alimenti, "percBO1", {{7, "QA", 2.5f}});
    configura("BOVINI");
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_EQ(righe_tabella(db_alimenti, "percBO3").size(), 3u);
    ASSERT_EQ(righe_tabella(db_alimenti, "percBO1").size(), 1u);
    EXPECT_EQ(righe_tabella(db_alimenti, "percBO1")[0][2], db::Valore(2.5f));
}

TEST_F(TabelleSpecie, SenzaDatabaseModelloNessunaTabellaVieneCreata) {
    crea_par_fab(cartella, "BOVINI");
    // Without an order table there are no profiles to list: the
    // configuration ends there.
    dialoghi.avviso("Errore nella sub Aggiungi_tabella_db_limiti\r")
        .avviso("Errore nella sub Aggiungi_tabella_db_ordspecie\r")
        .avviso("Errore nella sub Apri_conf_specie\r");
    configura("BOVINI");
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_TRUE(db_alimenti.tabelle().empty());
    EXPECT_FALSE(tab_ord_specie.aperto());
    EXPECT_FALSE(tab_limiti_specie.aperto());

    // Nothing half-made stays behind: once the template is there, all are made.
    crea_modello_specie(cartella, "BOVINI");
    configura("BOVINI");
    EXPECT_EQ(dialoghi.mostrati.size(), 3u);
    verifica_copie("BOVINI");
}

// A template row that the new table refuses (a profile name longer than 30
// characters, third row) leaves no half-copied table.
TEST_F(TabelleSpecie, UnaCopiaInterrottaNonLasciaLaTabella) {
    crea_modello_specie(cartella, "BOVINI", std::string(40, 'X'));
    crea_par_fab(cartella, "BOVINI");
    // The profiles cannot be completed without their limits table: said too.
    dialoghi.avviso("Errore nella sub Aggiungi_tabella_db_limiti\r3163").avviso("Errore nella sub verifica_tecnici\r91");
    configura("BOVINI");
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_FALSE(db_alimenti.esiste_tabella("limiti_BOVINI"));
    EXPECT_FALSE(tab_limiti_specie.aperto());
    EXPECT_TRUE(db_alimenti.esiste_tabella("ord_BOVINI"));
    EXPECT_TRUE(db_alimenti.esiste_tabella("percBO3"));
}

TEST_F(TabelleSpecie, UnNomeDiSpecieCheNonPuoNominareTabelleVieneRifiutato) {
    crea_modelli(cartella, "BOVINI");
    for (const char* specie : {"", " BOVINI", "BO\"; DROP TABLE x; --", "BO]VINI", "../../BOVINI", "BO.VINI"}) {
        SCOPED_TRACE(specie);
        dialoghi.avviso("Errore nella sub Apri_conf_specie\r3125");
        configura(specie);
        EXPECT_TRUE(dialoghi.finiti());
    }
    EXPECT_TRUE(db_alimenti.tabelle().empty());
    specie_attiva = "BOVINI";
    EXPECT_EQ(sigla_specie(2), "BO");
    EXPECT_EQ(sigla_specie(5), "BOVIN");
    EXPECT_EQ(tabella_perc_specie("3"), "percBO3");
}

// The profiles are the distinct names met in category order up to the first
// row of category 2; "Tempor" is never listed; the first one is active.
TEST_F(TabelleSpecie, IProfiliSonoINomiFinoAllaCategoriaDue) {
    crea_modelli(cartella, "BOVINI");
    configura("BOVINI");
    while (tab_ord_specie.record_count() > 0) {
        tab_ord_specie.move_first();
        tab_ord_specie.elimina();
    }
    const std::tuple<int, const char*, const char*> righe[] = {
        {3, "ordine", "Tardi"}, {1, "Sintetica", "Tempor"}, {1, "ordine", "QA"}, {1, "Sintetica", "NRC"},
        {1, "Sintetica", "QA"}, {2, "ordine", "CNCPS"}, {2, "ordine", "Dopo"}};
    for (auto [cat, tipo, nome] : righe) {
        tab_ord_specie.add_new();
        tab_ord_specie(0) = cat;
        tab_ord_specie(1) = tipo;
        tab_ord_specie(2) = nome;
        tab_ord_specie(3) = 1;
        tab_ord_specie(4) = 6;
        tab_ord_specie.update();
    }
    Apri_conf_specie();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_EQ(std::vector<std::string>(nomi_tecnici.begin() + 1, nomi_tecnici.begin() + 5),
              (std::vector<std::string>{"QA", "NRC", "CNCPS", ""}));
    ASSERT_EQ(MDIalimenti.Combo4.ListCount(), 3);
    EXPECT_EQ(MDIalimenti.Combo4.Text(), "QA");
    EXPECT_EQ(tecnico_attivo, "QA");
    EXPECT_EQ(specie_configurata, "BOVINI");
    EXPECT_EQ(n_param_raz, 2);  // the list of category 1 of the active profile
}

}  // namespace
}  // namespace mangora
