// The shipped feed database and species templates, as the program folder of
// the build holds them.
#include <gtest/gtest.h>

#include "core/database_alimenti.h"
#include "core/stato.h"
#include "database_archivi_prova.h"
#include "support/fixture_db.h"
#include "parameters/stato.h"
#include "requirements/configurazione_specie.h"
#include "requirements/stato.h"
#include "search/stato.h"
#include "core/stato_programma.h"

namespace mangora {
namespace {

using test::righe_tabella;

class DatiSpediti : public ::testing::Test {
protected:
    DatiSpediti() {
        azzera_stato_programma();
        dir_programma = cartella.con_separatore();
    }
    ~DatiSpediti() override {
        azzera_stato_core();
        azzera_stato_requirements();
    }
    test::CartellaProgramma cartella;
    test::DialoghiScriptati dialoghi;
};

TEST_F(DatiSpediti, AnalisiSiApreSenzaMessaggiNeAggiornamenti) {
    std::string prima;
    {
        auto d = db::Database::apri(cartella.file("analisi.mdb"));
        prima = test::istantanea(d);
    }
    db_attivo = cartella.file("analisi.mdb");
    Apri_db1();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_EQ(test::istantanea(db_alimenti), prima);
    EXPECT_TRUE(tab_ord_par.aperto());
    EXPECT_FALSE(nomi_categorie_alimenti[14].empty());
}

// Every row of `modello`, read as the new table's field types store it.
std::vector<std::vector<db::Valore>> come_nella_tabella(db::Database& d, const std::string& tabella,
                                                         std::vector<std::vector<db::Valore>> modello) {
    const auto campi = d.campi(tabella);
    for (auto& riga : modello) {
        riga.resize(campi.size());
        for (std::size_t i = 0; i < campi.size(); ++i)
            if (campi[i].tipo == db::Tipo::Single && riga[i].numerico()) riga[i] = db::Valore(riga[i].singola());
    }
    return modello;
}

TEST_F(DatiSpediti, OgniSpecieCreaLeSueTabelleAlPrimoUsoEPoiLeRiapre) {
    db_attivo = cartella.file("analisi.mdb");
    Apri_db1();
    for (const std::string specie : {"BOVINI", "SUINI", "EQUINI", "OVINI", "CAPRINI"}) {
        SCOPED_TRACE(specie);
        const std::string sp = specie.substr(0, 2);
        const std::vector<std::string> tabelle = {"ord_" + specie, "limiti_" + specie, "perc" + sp + "1",
                                                  "perc" + sp + "3"};
        for (const auto& t : tabelle) EXPECT_FALSE(db_alimenti.esiste_tabella(t)) << t;

        specie_attiva = specie;
        db_par_fab = db::Database::apri(cartella.file("par_fab.mdb"));
        Apri_conf_specie();
        EXPECT_TRUE(dialoghi.mostrati.empty());

        auto modello = db::Database::apri(cartella.file("CO" + specie.substr(0, 5) + ".mdb"));
        const std::vector<std::vector<std::vector<db::Valore>>> attese = {
            righe_tabella(modello, "ordine"), righe_tabella(modello, "limiti"),
            righe_tabella(db_par_fab, "perc" + sp + "1"), righe_tabella(db_par_fab, "perc" + sp + "3")};
        for (std::size_t i = 0; i < tabelle.size(); ++i) {
            EXPECT_FALSE(attese[i].empty()) << tabelle[i];
            EXPECT_EQ(righe_tabella(db_alimenti, tabelle[i]),
                      come_nella_tabella(db_alimenti, tabelle[i], attese[i]))
                << tabelle[i];
        }

        // A later configuration opens the tables as they are, and gives back
        // to a profile the row it lost.
        for (auto* rs : {&tab_ord_specie, &tab_limiti_specie}) {
            rs->move_first();
            rs->elimina();
        }
        Apri_conf_specie();
        EXPECT_TRUE(dialoghi.mostrati.empty());
        EXPECT_EQ(tab_ord_specie.record_count(), static_cast<long>(attese[0].size()));
        EXPECT_EQ(tab_limiti_specie.record_count(), static_cast<long>(attese[1].size()));
    }
}

}  // namespace
}  // namespace mangora
