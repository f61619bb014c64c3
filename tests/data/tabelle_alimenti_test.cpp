// The other tables of the shipped feed databases: feed value tables, value
// lists and feed categories, formula inputs ("interne").
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "data/dati_spediti.h"

namespace mangora::test {
namespace {

class TabelleAlimenti : public ::testing::TestWithParam<std::string> {
protected:
    CartellaProgramma cartella;
    db::Database d = db::Database::apri(cartella.file(GetParam()));
};

INSTANTIATE_TEST_SUITE_P(DatabaseAlimenti, TabelleAlimenti, ::testing::Values("analisi.mdb", "db-vuoto.mdb"));

// "nrec" and the value fields "1".."50" / "1".."100", complete so that
// opening the database widens nothing; one date field, "13".
TEST_P(TabelleAlimenti, TabelleDeiValori) {
    for (int tipo = 1; tipo <= 4; ++tipo) {
        SCOPED_TRACE(tabelle_dati[tipo]);
        db::Recordset t = d.apri_tabella(tabelle_dati[tipo]);
        const int ultimo = tipo == 1 ? 50 : 100;
        ASSERT_EQ(t.numero_campi(), ultimo + 1);
        EXPECT_EQ(t.nome_campo(0), "nrec");
        for (int k = 1; k <= ultimo; ++k) {
            EXPECT_EQ(t.nome_campo(k), std::to_string(k));
            const db::Tipo atteso = tipo > 1 ? db::Tipo::Single : k == 13 ? db::Tipo::Date : db::Tipo::Text;
            EXPECT_EQ(t.def_campo(k).tipo, atteso) << k;
        }
        EXPECT_TRUE(d.esiste_indice(tabelle_dati[tipo], "nrec"));
    }
    EXPECT_TRUE(d.esiste_indice("dati_class", "codice"));
    EXPECT_EQ(d.indici("dati_class").size(), 2u);
}

// Essenza, categoria, note are keys of the per-feed limits (Text 20, 30, 80);
// the code is at most 20 characters. The fields must not hold more.
TEST_P(TabelleAlimenti, TestiDiClassificazioneEntranoNelleChiaviDeiLimiti) {
    db::Recordset t = d.apri_tabella("dati_class");
    const std::vector<std::pair<int, int>> massimi{{1, 20}, {2, 30}, {3, 80}, {4, 20}};
    for (const auto& [campo, massimo] : massimi) EXPECT_LE(t.def_campo(campo).dimensione, massimo) << campo;
}

// Every classification parameter has its value-list table, named by its
// abbreviation, with "nome" (Date for the date parameter) and index "nome".
TEST_P(TabelleAlimenti, UnElencoPerParametroDiClassificazione) {
    for (const auto& p : parametri_attivi(d, 1)) {
        SCOPED_TRACE(p.abbr);
        ASSERT_TRUE(d.esiste_tabella(p.abbr));
        db::Recordset t = d.apri_tabella(p.abbr);
        EXPECT_EQ(t.nome_campo(0), "nome");
        EXPECT_EQ(t.def_campo(0).tipo, p.n == 13 ? db::Tipo::Date : db::Tipo::Text);
        EXPECT_TRUE(d.esiste_indice(p.abbr, "nome"));
        if (p.n == 13) continue;
        EXPECT_EQ(t.def_campo(0).dimensione, 30);
        for (t.move_first(); !t.eof(); t.move_next()) EXPECT_FALSE(t("nome").null());
    }
}

// Feed categories: 14 names, none Null, at most 30 characters; forages
// "F.", concentrates "C."; the fifth is the class of formulas; the class
// patterns that the feed calculation tests are each carried by a category.
TEST_P(TabelleAlimenti, CategorieDegliAlimenti) {
    db::Recordset t = d.apri_tabella("categoria");
    std::vector<std::string> nomi;
    for (t.move_first(); !t.eof(); t.move_next()) {
        ASSERT_FALSE(t("nome").null());
        nomi.push_back(t("nome").testo());
    }
    ASSERT_EQ(nomi.size(), 14u);
    for (const auto& n : nomi) {
        EXPECT_LE(n.size(), 30u) << n;
        EXPECT_TRUE(n.rfind("F.", 0) == 0 || n.rfind("C.", 0) == 0) << n;
        EXPECT_EQ(std::count(nomi.begin(), nomi.end(), n), 1) << n;
    }
    EXPECT_NE(nomi[4].find("M.C.I."), std::string::npos) << nomi[4];
    for (const char* schema : {"FIENO", "VERDE", "INSIL", "^F\\.SOTTOPR", "^C\\.GRANE", "^C\\.FDE\\.", "^C\\.PAN",
                               "^C\\.SOTTO", "^C\\.ORIG", "^C\\.INTEGR", "^C\\.ALTRO"}) {
        const std::regex r(schema);
        EXPECT_TRUE(std::any_of(nomi.begin(), nomi.end(), [&](const std::string& n) { return std::regex_search(n, r); }))
            << schema;
    }
}

// Rows 10 c, 10 c + 1, 10 c + 2 for every active calculated parameter c;
// every listed code names an active parameter of its kind by slot.
TEST_P(TabelleAlimenti, FormuleDeiParametriCalcolati) {
    std::vector<int> attivi(5);
    for (int tipo = 2; tipo <= 4; ++tipo) attivi[tipo] = static_cast<int>(parametri_attivi(d, tipo).size());
    db::Recordset t = d.apri_tabella("interne");
    ASSERT_EQ(t.numero_campi(), 32);
    EXPECT_EQ(t.nome_campo(0), "n");
    t.indice("n");
    for (int c = 1; c <= attivi[4]; ++c)
        for (int v = 0; v < 3; ++v) {
            t.seek("=", db::Valore(10 * c + v));
            ASSERT_FALSE(t.nomatch()) << 10 * c + v;
            for (int codice : elenco_codici(t, 2, 30)) {
                const int tipo = codice > 300 ? 4 : codice > 200 ? 3 : codice > 100 ? 2 : 0;
                ASSERT_NE(tipo, 0) << "riga " << 10 * c + v << " codice " << codice;
                EXPECT_LE(codice - 100 * (tipo - 1), attivi[tipo]) << "riga " << 10 * c + v << " codice " << codice;
            }
        }
}

// The empty database has no feeds; the shipped one has the same layout.
TEST(DatabaseVuoto, NessunAlimentoEStessaStrutturaDelDatabaseSpedito) {
    CartellaProgramma cartella;
    db::Database vuoto = db::Database::apri(cartella.file("db-vuoto.mdb"));
    db::Database spedito = db::Database::apri(cartella.file("analisi.mdb"));
    for (int tipo = 1; tipo <= 4; ++tipo) EXPECT_EQ(vuoto.apri_tabella(tabelle_dati[tipo]).record_count(), 0);
    auto tabelle = [](db::Database& d) {
        auto t = d.tabelle();
        std::sort(t.begin(), t.end());
        return t;
    };
    const auto nomi = tabelle(vuoto);
    ASSERT_EQ(nomi, tabelle(spedito));
    for (const auto& nome : nomi) {
        db::Recordset a = vuoto.apri_tabella(nome);
        db::Recordset b = spedito.apri_tabella(nome);
        EXPECT_EQ(nomi_campi(a), nomi_campi(b)) << nome;
    }
}

}  // namespace
}  // namespace mangora::test
