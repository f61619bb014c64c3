// The species templates ("CO" + five letters + ".mdb") and the requirement
// factor templates of "par_fab.mdb", from which the feed database's tables
// of a species are filled by position on its first configuration.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/dati_spediti.h"
#include "platform/file_testo.h"
#include "platform/percorsi.h"

namespace mangora::test {
namespace {

const std::vector<std::string> tipi_elenco{"ordine", "Sintetica", "vinc_r", "vinc_m", "rapporti1", "rapporti2"};

// Codes every ration list holds: forage share, the indicator grid's
// parameters (the grid runs for every ration) and the heat production row.
const std::vector<int> codici_sempre_letti{1, 6, 102, 2, 7, 112, 114, 121, 122, 178, 187, 190};

class ModelloSpecie : public ::testing::TestWithParam<std::string> {
protected:
    CartellaProgramma cartella;
    db::Database modello = db::Database::apri(cartella.file("CO" + GetParam().substr(0, 5) + ".mdb"));
    db::Database alimenti = db::Database::apri(cartella.file("analisi.mdb"));
};

INSTANTIATE_TEST_SUITE_P(Specie, ModelloSpecie, ::testing::ValuesIn(specie_spedite));

// Layouts of the two template tables, read by position.
TEST_P(ModelloSpecie, TabelleConICampiAlLoroPosto) {
    db::Recordset ordine = modello.apri_tabella("ordine");
    ASSERT_EQ(ordine.numero_campi(), 203);
    EXPECT_EQ(ordine.def_campo(0).tipo, db::Tipo::Integer);
    EXPECT_EQ(ordine.def_campo(1).dimensione, 10);
    EXPECT_EQ(ordine.def_campo(2).dimensione, 30);
    for (int k = 3; k < 203; ++k) {
        EXPECT_EQ(ordine.nome_campo(k), std::to_string(k - 2));
        EXPECT_EQ(ordine.def_campo(k).tipo, db::Tipo::Integer);
    }
    db::Recordset limiti = modello.apri_tabella("limiti");
    const auto campi = nomi_campi(limiti);
    ASSERT_EQ(campi.size(), 32u);
    EXPECT_EQ(std::vector<std::string>(campi.begin(), campi.begin() + 4),
              (std::vector<std::string>{"nome", "categoria", "essenza", "note"}));
    for (int k = 1; k <= 14; ++k) {
        EXPECT_EQ(campi[2 * k + 2], "min" + std::to_string(k));
        EXPECT_EQ(campi[2 * k + 3], "max" + std::to_string(k));
    }
}

// Every listed profile has, for each animal category 1..9, every list type;
// the profile list is built from the category-1 rows.
TEST_P(ModelloSpecie, OgniProfiloHaTuttiGliElenchi) {
    db::Recordset ordine = modello.apri_tabella("ordine");
    const auto profili = profili_elencati(ordine);
    ASSERT_FALSE(profili.empty());
    EXPECT_LE(profili.size(), 10u);
    std::set<std::string> tutti;
    for (ordine.indice(""), ordine.move_first(); !ordine.eof(); ordine.move_next()) tutti.insert(ordine("nome").testo());
    EXPECT_EQ(tutti, std::set<std::string>(profili.begin(), profili.end()));
    for (const auto& profilo : profili)
        for (int c = 1; c <= 9; ++c)
            for (const auto& tipo : tipi_elenco)
                EXPECT_TRUE(cerca_riga_ordine(ordine, c, tipo, profilo)) << profilo << " " << c << " " << tipo;
}

// "ordine" lists: dry matter first, price second, codes of active
// parameters, no repeats, short enough for the models' rows, and every
// code that the ration always reads.
TEST_P(ModelloSpecie, ElenchiOrdineLeggibiliDaRazioneEModelli) {
    const int input = static_cast<int>(parametri_attivi(alimenti, 2).size());
    const int calcolati = static_cast<int>(parametri_attivi(alimenti, 4).size());
    db::Recordset ordine = modello.apri_tabella("ordine");
    int righe = 0;
    for (ordine.move_first(); !ordine.eof(); ordine.move_next()) {
        const std::string tipo = ordine("tipo").testo();
        SCOPED_TRACE(ordine("nome").testo() + " " + ordine(0).testo() + " " + tipo);
        const auto codici = elenco_codici(ordine, 3, 200);
        if (tipo == "ordine" || tipo == "Sintetica") {
            for (int k : codici)
                EXPECT_TRUE((k >= 1 && k <= input) || (k >= 101 && k <= 100 + calcolati)) << k;
            EXPECT_EQ(std::set<int>(codici.begin(), codici.end()).size(), codici.size()) << "codici ripetuti";
        }
        if (tipo != "ordine") continue;
        ++righe;
        ASSERT_GE(codici.size(), 2u);
        EXPECT_EQ(codici[0], 1);
        EXPECT_EQ(codici[1], 6);
        EXPECT_LE(codici.size(), 120u);
        for (int k : codici_sempre_letti) EXPECT_NE(std::find(codici.begin(), codici.end(), k), codici.end()) << k;
    }
    EXPECT_GT(righe, 0);
}

// Constraint flags and ratios stand in fields named by codes of the same
// category's ration list.
TEST_P(ModelloSpecie, VincoliERapportiSuiCodiciDellElenco) {
    db::Recordset ordine = modello.apri_tabella("ordine");
    db::Recordset cerca = modello.apri_tabella("ordine");
    for (ordine.move_first(); !ordine.eof(); ordine.move_next()) {
        const std::string tipo = ordine("tipo").testo();
        if (tipo == "ordine" || tipo == "Sintetica") continue;
        const int categoria = static_cast<int>(ordine(0).numero());
        const std::string profilo = ordine("nome").testo();
        ASSERT_TRUE(cerca_riga_ordine(cerca, categoria, "ordine", profilo));
        const auto elenco = elenco_codici(cerca, 3, 200);
        for (int k = 1; k <= 200; ++k) {
            const db::Valore v = ordine.leggi(k + 2);
            if (v.null() || v.numero() == 0) continue;
            SCOPED_TRACE(profilo + " " + std::to_string(categoria) + " " + tipo + " campo " + std::to_string(k));
            EXPECT_NE(std::find(elenco.begin(), elenco.end(), k), elenco.end());
            const int valore = static_cast<int>(v.numero());
            if (tipo.rfind("vinc_", 0) == 0)
                EXPECT_TRUE(valore >= 1 && valore <= 3);
            else
                EXPECT_NE(std::find(elenco.begin(), elenco.end(), valore), elenco.end());
        }
    }
}

// Each profile has the category rows "1".."10" of the feed-category limits.
TEST_P(ModelloSpecie, RigheDiCategoriaDeiLimiti) {
    db::Recordset ordine = modello.apri_tabella("ordine");
    db::Recordset limiti = modello.apri_tabella("limiti");
    limiti.indice("n_cat_ess_note");
    for (const auto& profilo : profili_elencati(ordine))
        for (int c = 1; c <= 10; ++c) {
            limiti.seek("=", {db::Valore(profilo), db::Valore(std::to_string(c)), db::Valore(""), db::Valore("")});
            ASSERT_FALSE(limiti.nomatch()) << profilo << " " << c;
            for (int k = 4; k < 32; ++k) EXPECT_FALSE(limiti.leggi(k).null()) << profilo << " " << c << " " << k;
        }
}

// The factor templates "perc" + two letters + "1" / "3": for each profile of
// the species template, rows n = base + c (bases 0..60, c = 1..9) with a value
// in every factor field.
TEST_P(ModelloSpecie, FattoriDeiFabbisogniInParFab) {
    db::Database par_fab = db::Database::apri(cartella.file("par_fab.mdb"));
    db::Recordset ordine = modello.apri_tabella("ordine");
    const auto profili = profili_elencati(ordine);
    for (const char* suffisso : {"1", "3"}) {
        const std::string nome = "perc" + GetParam().substr(0, 2) + suffisso;
        SCOPED_TRACE(nome);
        ASSERT_TRUE(par_fab.esiste_tabella(nome));
        db::Recordset t = par_fab.apri_tabella(nome);
        ASSERT_EQ(t.numero_campi(), 102);
        EXPECT_EQ(t.nome_campo(0), "n");
        EXPECT_EQ(t.nome_campo(1), "nome");
        for (int k = 2; k < 102; ++k) EXPECT_EQ(t.def_campo(k).tipo, db::Tipo::Single) << k;
        for (const char* indice : {"n", "nnome", "nome"}) EXPECT_TRUE(par_fab.esiste_indice(nome, indice)) << indice;
        t.indice("nnome");
        for (const auto& profilo : profili)
            for (int base = 0; base <= 60; base += 10)
                for (int c = 1; c <= 9; ++c) {
                    t.seek("=", {db::Valore(base + c), db::Valore(profilo)});
                    ASSERT_FALSE(t.nomatch()) << profilo << " " << base + c;
                    for (int k = 2; k < 102; ++k) ASSERT_FALSE(t.leggi(k).null()) << profilo << " " << base + c;
                }
    }
}

// The species' group characteristics in par_fab.mdb. The category row (text
// position 2 of category 1) lists the categories: entry k begins with digit
// k, entry 9 is the formula category ("For" at characters 5 to 7). For every
// category the rows of both masks run 1, 2, ... without gaps (the defaults
// are loaded up to the first missing row), each with a default, a text
// row's default naming one of its answers; rows 1 and 2 of the numeric mask
// (heads, cost factor) exist for every category.
TEST_P(ModelloSpecie, CaratteristicheDeiGruppiInParFab) {
    db::Database par_fab = db::Database::apri(cartella.file("par_fab.mdb"));
    ASSERT_TRUE(par_fab.esiste_tabella(GetParam()));
    db::Recordset t = par_fab.apri_tabella(GetParam());
    t.indice("1post");
    t.seek("=", db::Valore(2));
    ASSERT_FALSE(t.nomatch());
    for (int k = 1; k <= 9; ++k) {
        const std::string voce = t("risp" + std::to_string(k)).testo_o_vuoto();
        EXPECT_EQ(voce.substr(0, 4), std::to_string(k) + " - ") << voce;
        if (k == 9) {
            EXPECT_EQ(voce.substr(4, 3), "For") << voce;
        }
    }
    for (int c = 1; c <= 9; ++c)
        for (const std::string maschera : {"post", "posn"}) {
            const std::string campo = std::to_string(c) + maschera;
            SCOPED_TRACE(campo);
            long con_posizione = 0;
            t.indice("");
            for (t.move_first(); !t.eof(); t.move_next()) con_posizione += t(campo).null() ? 0 : 1;
            t.indice(campo);
            int r = 1;
            for (;; ++r) {
                t.seek("=", db::Valore(r));
                if (t.nomatch()) break;
                const db::Valore predefinito = t(std::to_string(c) + "def0").valore();
                ASSERT_FALSE(predefinito.null()) << "riga " << r;
                if (maschera == "post") {
                    const int risposta = static_cast<int>(predefinito.numero());
                    ASSERT_GE(risposta, 1) << "riga " << r;
                    EXPECT_FALSE(t("risp" + std::to_string(risposta)).null()) << "riga " << r;
                }
            }
            EXPECT_EQ(r - 1, con_posizione) << "righe irraggiungibili dopo un buco";
            EXPECT_GE(r - 1, 2);
        }
}

// Every species of the shipped list "specie" can be configured: its template
// file and its factor templates exist (else start-up fails with error boxes).
TEST(ElencoSpecie, OgniSpecieElencataHaIModelli) {
    CartellaProgramma cartella;
    if (!esiste_file(cartella.file("specie"))) GTEST_SKIP() << "il file \"specie\" non è nella cartella spedita";
    db::Database par_fab = db::Database::apri(cartella.file("par_fab.mdb"));
    FileTesto f(cartella.file("specie"));
    int elencate = 0;
    while (!f.eof()) {
        const std::string specie = f.voce();
        if (specie.empty()) continue;
        ++elencate;
        SCOPED_TRACE(specie);
        EXPECT_NE(std::find(specie_spedite.begin(), specie_spedite.end(), specie), specie_spedite.end());
        EXPECT_TRUE(esiste_file(cartella.file("CO" + specie.substr(0, 5) + ".mdb")));
        for (const char* suffisso : {"1", "3"}) EXPECT_TRUE(par_fab.esiste_tabella("perc" + specie.substr(0, 2) + suffisso));
    }
    EXPECT_GT(elencate, 0);
}

}  // namespace
}  // namespace mangora::test
