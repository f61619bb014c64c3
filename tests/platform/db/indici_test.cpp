// Indexes and seeks: text keys without regard to case or trailing blanks,
// multi-field keys, comparison seeks, Null keys.
#include <gtest/gtest.h>

#include "platform/db/db.h"
#include "platform/errore.h"
#include "support/cartella_programma.h"
#include "support/fixture_db.h"

namespace mangora {
namespace {

using db::Tipo;
using db::Valore;

// The folder must be declared before the database, whose initializer uses it. Members are
// destroyed in reverse order, so the handle goes first.
struct Indici : ::testing::Test {
    test::CartellaProgramma cartella{true};
    db::Database d = db::Database::crea(cartella.file("prova.mdb"));
};

// Case is ignored for accented letters too, but the accent itself counts: "àncora" finds "ÀNCORA"
// and "ancora" does not.
TEST_F(Indici, ChiaviDiTestoSenzaMaiuscoleAccentiEBlankFinali) {
    test::crea_tabelle(d, {{"t",
                            {{"nome", Tipo::Text, 30}, {"n", Tipo::Long}},
                            {{"nome", {"nome"}}},
                            {{"ÀNCORA", 1}, {"Èrba", 2}, {"min", 3}, {"Max ", 4}, {"città", 5}}}});
    auto rs = d.apri_tabella("t");
    rs.indice("nome");
    struct Caso {
        const char* chiave;
        int trovato;  // 0: NoMatch
    };
    // Trailing blanks are ignored on both sides, as "min " finds "min" and "max" finds the stored
    // "Max ". A leading blank counts, and an empty key finds nothing here.
    const Caso casi[] = {{"àncora", 1}, {"ancora", 0}, {"èRBA", 2}, {"erba", 0}, {"min ", 3}, {"MIN", 3},
                         {"max", 4},    {"CITTÀ", 5},  {"citta", 0}, {" min", 0}, {"", 0}};
    for (const auto& c : casi) {
        rs.seek("=", c.chiave);
        EXPECT_EQ(rs.nomatch(), c.trovato == 0) << c.chiave;
        if (c.trovato) {
            EXPECT_EQ(rs("n").numero(), c.trovato) << c.chiave;
        }
    }
    // Accented letters sort next to their base letter.
    std::vector<double> ordine;
    for (rs.move_first(); !rs.eof(); rs.move_next()) ordine.push_back(rs("n").numero());
    // The order is ÀNCORA, città, Èrba, Max, min. Sorting by bytes would put the accented capitals
    // after all the plain letters.
    EXPECT_EQ(ordine, (std::vector<double>{1, 5, 2, 4, 3}));
}

TEST_F(Indici, SeekConConfrontiSuIndiceDiPiuCampi) {
    test::crea_tabelle(d, {{"razione",
                            {{"gruppo", Tipo::Long}, {"razione", Tipo::Text, 10}, {"n", Tipo::Long}},
                            {{"grupporazione", {"gruppo", "razione"}}, {"gruppo", {"gruppo"}}},
                            {{2, "max", 1}, {1, "min", 2}, {1, "max", 3}, {3, "min", 4}, {2, "min", 5}, {1, "max", 6}}}});
    auto rs = d.apri_tabella("razione");
    rs.indice("grupporazione");
    struct Caso {
        const char* confronto;
        std::vector<Valore> chiave;
        int trovato;  // field "n" of the record found, 0: NoMatch
    };
    // In key order the field "n" reads 3, 6, 2, 1, 5, 4. A short key stands for all the keys that
    // begin with it, so ">" {2} skips both rows of group 2 and lands on 4, while "<" {2} stops at
    // 2, the last row of group 1.
    const std::vector<Caso> casi = {
        {"=", {1, "MAX "}, 3},  // equal keys: the first stored
        {"=", {2}, 1},          // a prefix of the key
        {"=", {4}, 0},
        {">=", {1, "min"}, 2},
        {">=", {1, "mio"}, 1},
        {">", {1, "max"}, 2},
        {">", {2}, 4},
        {">", {3}, 0},
        {">=", {0}, 3},
        {"<=", {2, "min"}, 5},
        {"<", {2, "min"}, 1},
        {"<", {2}, 2},
        {"<=", {1, "max"}, 6},  // backwards: the last of the equal keys
        {"<", {1}, 0},
    };
    for (const auto& c : casi) {
        rs.seek(c.confronto, c.chiave);
        EXPECT_EQ(rs.nomatch(), c.trovato == 0) << c.confronto << " " << c.chiave[0].testo();
        if (c.trovato) {
            EXPECT_EQ(rs("n").numero(), c.trovato) << c.confronto << " " << c.chiave[0].testo();
        }
    }
    // After a seek the moves go on in key order.
    rs.seek("=", {1, "max"});
    // Goes to the second of the two equal keys, not to the next different key.
    rs.move_next();
    EXPECT_EQ(rs("n").numero(), 6);
    rs.move_next();
    EXPECT_EQ(rs("n").numero(), 2);
    rs.seek("=", {3, "min"});
    rs.move_next();
    EXPECT_TRUE(rs.eof());

    // Without an index the cursor returns to stored order and stands on the first row, although it
    // was past the end just before.
    rs.indice("");
    EXPECT_EQ(rs.indice(), "");
    EXPECT_EQ(rs("n").numero(), 1);
    try {
        rs.seek("=", 1);
        ADD_FAILURE();
    } catch (const Errore& e) {
        EXPECT_EQ(e.numero(), err::indice_non_impostato);
    }
    try {
        rs.indice("manca");
        ADD_FAILURE();
    } catch (const Errore& e) {
        EXPECT_EQ(e.numero(), err::indice_non_trovato);
    }
}

// Null keys sort before all the values, and those that are equal keep their stored order. Walking
// backwards gives the exact reverse, equal keys included.
TEST_F(Indici, ChiaviNullInTestaAllOrdine) {
    test::crea_tabelle(d, {{"t",
                            {{"k", Tipo::Integer}, {"n", Tipo::Long}},
                            {{"k", {"k"}}},
                            {{2, 1}, {Valore(), 2}, {1, 3}, {Valore(), 4}}}});
    auto rs = d.apri_tabella("t");
    rs.indice("k");
    std::vector<double> avanti, indietro;
    for (rs.move_first(); !rs.eof(); rs.move_next()) avanti.push_back(rs("n").numero());
    for (rs.move_last(); !rs.bof(); rs.move_previous()) indietro.push_back(rs("n").numero());
    EXPECT_EQ(avanti, (std::vector<double>{2, 4, 3, 1}));
    EXPECT_EQ(indietro, (std::vector<double>{1, 3, 4, 2}));
    // Only the two Null keys come before 1, and a comparison must not stop on them.
    rs.seek("<", 1);
    EXPECT_TRUE(rs.nomatch());
}

// Indexes are listed with their fields in key order. Only "b" is defined with its last flag set,
// the one that makes it unique.
TEST_F(Indici, IndiciElencatiConCampiEUnicita) {
    test::crea_tabelle(d, {{"t",
                            {{"a", Tipo::Long}, {"b", Tipo::Text, 5}},
                            {{"ab", {"a", "b"}}, {"b", {"b"}, false, true}},
                            {{1, "x"}}}});
    auto indici = d.indici("t");
    ASSERT_EQ(indici.size(), 2u);
    EXPECT_EQ(indici[0].nome, "ab");
    EXPECT_EQ(indici[0].campi, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(indici[0].unico);
    EXPECT_EQ(indici[1].nome, "b");
    EXPECT_TRUE(indici[1].unico);
    auto rs = d.apri_tabella("t");
    rs.add_new();
    // The assignment stands outside the try because a duplicate must be reported only when the new
    // record is stored.
    rs(1) = "X ";  // equal to "x" for the index
    try {
        rs.update();
        ADD_FAILURE();
    } catch (const Errore& e) {
        EXPECT_EQ(e.numero(), err::chiave_duplicata);
    }
}

}  // namespace
}  // namespace mangora
