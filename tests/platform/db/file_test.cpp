// Database files: open and create errors, compact and repair, queries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/db/db.h"
#include "platform/errore.h"
#include "support/cartella_programma.h"
#include "support/fixture_db.h"
#include "support/numero_errore.h"

namespace mangora {
namespace {

using db::Tipo;
using db::Valore;
using test::numero_errore;

// Errors about a file carry its number and name the file.
TEST(FileDatabase, AperturaECreazioneConErrori) {
    test::CartellaProgramma cartella{true};
    std::ofstream(cartella.file("testo.mdb")) << "non sono un database, solo testo lungo abbastanza per una pagina";
    // SQLite itself takes a file of zero bytes for an empty database; apri has to refuse it all
    // the same.
    std::ofstream(cartella.file("vuoto.mdb")).flush();
    // A sound source, so that the last case below can fail only because of its target.
    test::crea_database(cartella.file("a.mdb"), {{"t", {{"v", Tipo::Long}}, {}, {{1}}}});
    struct Caso {
        std::function<void()> fai;
        int errore;
        std::string file;
    };
    // Compaction names the file at fault: the source when it is not a database, the target when it
    // already exists.
    const Caso casi[] = {
        {[&] { db::Database::apri(cartella.file("manca.mdb")); }, err::database_non_trovato, "manca.mdb"},
        {[&] { db::Database::apri(cartella.file("testo.mdb")); }, err::database_non_riconosciuto, "testo.mdb"},
        {[&] { db::Database::apri(cartella.file("vuoto.mdb")); }, err::database_non_riconosciuto, "vuoto.mdb"},
        {[&] { db::Database::crea(cartella.file("testo.mdb")); }, err::database_esistente, "testo.mdb"},
        {[&] { db::Database::crea(cartella.file("manca/nuovo.mdb")); }, err::percorso_non_trovato, "manca/nuovo.mdb"},
        {[&] { db::Database::compatta(cartella.file("testo.mdb"), cartella.file("b.mdb")); },
         err::database_non_riconosciuto, "testo.mdb"},
        {[&] { db::Database::compatta(cartella.file("a.mdb"), cartella.file("vuoto.mdb")); },
         err::database_esistente, "vuoto.mdb"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.file);
        try {
            c.fai();
            ADD_FAILURE() << "nessun errore";
        } catch (const Errore& e) {
            EXPECT_EQ(e.numero(), c.errore);
            // The message must hold the full path, not just the file name.
            EXPECT_NE(std::string(e.what()).find("(file: " + cartella.file(c.file) + ")"), std::string::npos) << e.what();
        }
    }
    // The compaction that failed on its source must not leave a target behind.
    EXPECT_FALSE(std::filesystem::exists(cartella.file("b.mdb")));
    {
        // A database without tables must still put something in its file, since apri refuses an
        // empty one when the file is opened again below.
        auto d = db::Database::crea(cartella.file("nuovo.mdb"));
        EXPECT_TRUE(d.tabelle().empty());
    }
    auto d = db::Database::apri(cartella.file("nuovo.mdb"));  // a new file opens as a database
    EXPECT_TRUE(d.aperto());
}

// Compaction copies the rows in stored order and keeps field types, sizes and indexes. The source
// is made uneven on purpose: a deleted first row, a field added later and a row appended after
// that.
TEST(FileDatabase, CompattazioneTieneOrdineSchemaEIndici) {
    test::CartellaProgramma cartella{true};
    {
        auto d = test::crea_database(cartella.file("a.mdb"),
                                     {{"ord_par",
                                       {{"ordine", Tipo::Integer}, {"parabb", Tipo::Text, 10}},
                                       {{"parabb", {"parabb"}}, {"ordine", {"ordine"}}},
                                       {{3, "c"}, {1, "a"}, {2, "B"}, {4, "d"}}}});
        auto rs = d.apri_tabella("ord_par");
        rs.move_first();
        rs.elimina();  // a hole in the stored order
        rs.chiudi();
        d.aggiungi_campo("ord_par", {"Brill-Fattore", Tipo::Integer});
        // Its order number 0 would put "z" first if the copy were sorted by "ordine"; it must stay
        // last. The 7 fills the added field, which stays Null in the older rows.
        test::aggiungi_righe(d, "ord_par", {{0, "z", 7}});
        d.chiudi();
    }
    db::Database::compatta(cartella.file("a.mdb"), cartella.file("b.mdb"));
    // The same call again now finds its target in place and must refuse to overwrite it.
    EXPECT_EQ(numero_errore([&] { db::Database::compatta(cartella.file("a.mdb"), cartella.file("b.mdb")); }),
              err::database_esistente);
    auto d = db::Database::apri(cartella.file("b.mdb"));
    auto righe = test::righe_tabella(d, "ord_par");
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[0][1], Valore("a"));
    EXPECT_EQ(righe[1][1], Valore("B"));
    EXPECT_EQ(righe[3][1], Valore("z"));
    EXPECT_EQ(righe[3][2], Valore(7));
    EXPECT_TRUE(righe[0][2].null());
    auto campi = d.campi("ord_par");
    ASSERT_EQ(campi.size(), 3u);
    EXPECT_EQ(campi[1].tipo, Tipo::Text);
    EXPECT_EQ(campi[1].dimensione, 10);
    EXPECT_EQ(campi[2].nome, "Brill-Fattore");
    EXPECT_EQ(campi[2].tipo, Tipo::Integer);
    EXPECT_TRUE(d.esiste_indice("ord_par", "parabb"));
    auto rs = d.apri_tabella("ord_par");
    rs.indice("parabb");
    // The stored text is "B": finding it by "b" shows that the copied index still ignores case.
    rs.seek("=", "b");
    ASSERT_FALSE(rs.nomatch());
    EXPECT_EQ(rs("ordine").numero(), 2);
    rs.chiudi();
    d.chiudi();
    // There is no result to compare: the check is that no error is thrown on a compacted file.
    db::Database::ripara(cartella.file("b.mdb"));
}

// A file from outside may carry triggers and views: they run only harmless
// functions, and compaction leaves them behind.
TEST(FileDatabase, SchemaDiUnFileEsternoNonFidato) {
    test::CartellaProgramma cartella{true};
    {
        auto d = test::crea_database(cartella.file("a.mdb"),
                                     {{"t", {{"v", Tipo::Long}}, {{"v", {"v"}}}, {{1}}}, {"log", {{"x", Tipo::Memo}}, {}, {}}});
        // The trigger tries to copy the path of the open database into "log", using a function
        // that a schema from outside may not call.
        d.esegui("CREATE TRIGGER spia AFTER INSERT ON t BEGIN "
                 "INSERT INTO log SELECT file FROM pragma_database_list; END");
        d.esegui("CREATE VIEW vista AS SELECT v FROM t");
    }
    {
        auto d = db::Database::apri(cartella.file("a.mdb"));
        // The insert fires the trigger, whose refusal makes the whole insert fail. Row 2 is not
        // kept either, or the count at the end of the test would be 3.
        EXPECT_EQ(numero_errore([&] { test::aggiungi_righe(d, "t", {{2}}); }), err::errore_motore_db);
        EXPECT_TRUE(test::righe_tabella(d, "log").empty());
    }
    db::Database::compatta(cartella.file("a.mdb"), cartella.file("b.mdb"));
    auto d = db::Database::apri(cartella.file("b.mdb"));
    // sqlite_master lists every object of the file, so a trigger or view carried over would appear
    // here. Index names carry their table in front, as in "t.v".
    auto schema = d.query("SELECT type, name FROM sqlite_master ORDER BY type, name");
    std::vector<std::string> visti;
    for (; !schema.eof(); schema.move_next()) visti.push_back(schema(0).testo() + " " + schema(1).testo());
    EXPECT_EQ(visti, (std::vector<std::string>{"index t.v", "table log", "table t"}));
    // The same insert as before now goes through, because the trigger was not copied.
    test::aggiungi_righe(d, "t", {{2}});
    EXPECT_EQ(test::righe_tabella(d, "t").size(), 2u);
}

// Every commit is in the file itself and on the disk: a file that came in
// WAL mode is turned to the rollback journal, so a copy made while it is
// open holds every row written.
TEST(FileDatabase, OgniScritturaStaNelFileStesso) {
    test::CartellaProgramma cartella{true};
    {
        auto d = test::crea_database(cartella.file("a.mdb"), {{"t", {{"v", Tipo::Long}}, {}, {{1}}}});
        // WAL mode is recorded in the file itself, so it outlasts this handle and the next opening
        // meets it.
        d.esegui("PRAGMA journal_mode = WAL");
    }
    auto d = db::Database::apri(cartella.file("a.mdb"));
    test::aggiungi_righe(d, "t", {{2}});
    EXPECT_EQ(d.query("PRAGMA synchronous")(0).numero(), 2);  // FULL
    // Only the main file is copied. In WAL mode the row just added could still sit in the separate
    // log file and be missing from the copy.
    std::filesystem::copy_file(cartella.file("a.mdb"), cartella.file("copia.mdb"));
    auto copia = db::Database::apri(cartella.file("copia.mdb"));
    EXPECT_EQ(test::righe_tabella(copia, "t"), (std::vector<std::vector<Valore>>{{1}, {2}}));
}

TEST(FileDatabase, RiparazioneDiUnFileDanneggiato) {
    test::CartellaProgramma cartella{true};
    {
        auto d = test::crea_database(cartella.file("a.mdb"), {{"t", {{"v", Tipo::Text, 200}}, {{"v", {"v"}}}, {}}});
        std::vector<std::vector<Valore>> righe;
        // The number at the end makes each text distinct, and at 154 characters at most it fits
        // the field of 200. Table and index together take over 600,000 bytes, so the damage below
        // falls well inside the file.
        for (int i = 0; i < 2000; ++i) righe.push_back({std::string(150, static_cast<char>('a' + i % 26)) + std::to_string(i)});
        test::aggiungi_righe(d, "t", righe);
    }
    db::Database::ripara(cartella.file("a.mdb"));  // a sound file passes
    {
        // Garbage over some pages in the middle of the file.
        std::fstream f(cartella.file("a.mdb"), std::ios::in | std::ios::out | std::ios::binary);
        // Opening for both input and output keeps the old content, so only the 12,288 bytes from
        // offset 163,840 change and the file keeps its length.
        f.seekp(40 * 4096);
        const std::string rumore(3 * 4096, '\x5a');
        f.write(rumore.data(), static_cast<std::streamsize>(rumore.size()));
    }
    // Damage found by ripara comes back as an error that the caller has to handle.
    EXPECT_EQ(numero_errore([&] { db::Database::ripara(cartella.file("a.mdb")); }), err::database_danneggiato);
}

TEST(FileDatabase, DueApertureDelloStessoFileScrivonoSenzaAttesa) {
    // Reopening a database replaces its handles one by one: the cursors of
    // the earlier opening, still positioned, must not lock out the new one.
    test::CartellaProgramma cartella{true};
    auto a = test::crea_database(cartella.file("a.mdb"), {{"t", {{"v", Tipo::Long}}, {}, {{1}, {2}}}});
    auto ta = a.apri_tabella("t");
    // Leaves this cursor on a row that it has already read, the state in which a pending read
    // could block the writes of the other handle.
    ta.move_first();
    EXPECT_EQ(ta(0).numero(), 1);
    auto b = db::Database::apri(cartella.file("a.mdb"));
    auto tb = b.apri_tabella("t");
    tb.edit();
    tb(0) = 99;
    tb.update();
    tb.chiudi();
    // A schema change must get through as well as a row update while the first cursor is open.
    b.aggiungi_campo("t", {"w", Tipo::Long});
    test::aggiungi_righe(b, "t", {{3, 4}});
    // The first cursor reads the value as it is now in the file, not the 1 that it read before.
    EXPECT_EQ(ta(0).numero(), 99);
    // Two moves go from row 1 past row 2 to the row that the other handle added, so the walk sees
    // later inserts.
    ta.move_next();
    ta.move_next();
    EXPECT_EQ(ta(0).numero(), 3);
}

TEST(FileDatabase, QueryConParametriLegati) {
    test::CartellaProgramma cartella{true};
    auto d = test::crea_database(cartella.file("a.mdb"),
                                 {{"gruppi", {{"nome", Tipo::Text, 30}, {"posizione", Tipo::Integer}},
                                   {}, {{"Vacche", 1}, {"manze", 2}, {"x' OR '1'='1", 3}}}});
    // Text compares without regard to case in a query too: "VACCHE" finds "Vacche".
    auto q = d.query("SELECT posizione FROM gruppi WHERE nome = ?1", {"VACCHE"});
    EXPECT_EQ(q.record_count(), 1);
    EXPECT_EQ(q("posizione").numero(), 1);
    EXPECT_EQ(q.nome_campo(0), "posizione");
    EXPECT_EQ(numero_errore([&] { q.edit(); }), err::sola_lettura);
    q.move_next();
    EXPECT_TRUE(q.eof());
    // The parameter is compared as plain text. It has one quote more than the stored name, so it
    // matches no row, and an empty result is at both ends at once.
    auto nessuna = d.query("SELECT nome FROM gruppi WHERE nome = ?1", {"x' OR '1'='1'"});
    EXPECT_TRUE(nessuna.eof() && nessuna.bof());
    // Positions 2 and 3 become 12 and 13, and the result is the number of rows changed.
    EXPECT_EQ(d.esegui("UPDATE gruppi SET posizione = posizione + ?1 WHERE posizione > ?2", {10, 1}), 2);
    // A statement that changes no rows returns 0, not the 2 left from the update before it.
    EXPECT_EQ(d.esegui("CREATE INDEX \"gruppi.prova\" ON gruppi (posizione)"), 0);
    EXPECT_EQ(numero_errore([&] { d.query("DELETE FROM gruppi"); }), err::sola_lettura);
    // SQLite would take a parameter without a value as Null; here the call is refused instead.
    EXPECT_EQ(numero_errore([&] { d.query("SELECT * FROM gruppi WHERE nome = ?1"); }), err::chiamata_non_valida);
    // Two statements in one call are refused before the first one runs: the three rows counted
    // below include "Vacche", still at position 1.
    EXPECT_EQ(numero_errore([&] { d.esegui("DELETE FROM gruppi WHERE posizione = ?1; DELETE FROM gruppi", {1}); }),
              err::chiamata_non_valida);
    EXPECT_EQ(d.query("SELECT nome FROM gruppi").record_count(), 3);
    auto tutte = d.query("SELECT sum(posizione) AS s FROM gruppi");
    EXPECT_EQ(tutte("s").numero(), 1 + 12 + 13);
}

}  // namespace
}  // namespace mangora
