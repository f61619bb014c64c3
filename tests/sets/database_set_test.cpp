// The set database: the layout of a new set, the shipped template, the
// places of feeds, mixes and requirements, and the upgrades of an older
// layout made by the opening.
#include <filesystem>
#include <functional>

#include "core/stato.h"
#include "set_di_prova.h"
#include "sets/chiavi_set.h"
#include "sets/database_set.h"
#include "sets/modello_set.h"
#include "sets/stato.h"
#include "support/fixture_db.h"

namespace mangora::test {
namespace {

namespace fs = std::filesystem;

using DatabaseSet = SetDiProva;

// Row counts here grow with the slots, so they scale if the count passed to crea_set changes: 132
// is 3 × 44 requirement rows, 81 is 3 × 27 ration rows, and the mixes are 3 × 15 own rows plus 15
// shared ones.
TEST_F(DatabaseSet, UnSetDiTreSlotHaLeRigheDiOgniSlotEQuelleComuni) {
    crea_set(3);
    auto d = db::Database::apri(cartella.file("prova.mdb"));
    struct Atteso {
        const char* tabella;
        long righe;
        std::size_t campi;
    } attesi[] = {{"classif1", 3, 21},   {"classif2", 3, 31},   {"fabperc1", 3, 101}, {"fabperc3", 3, 101},
                  {"fabcalc1", 132, 102}, {"fabcalc3", 132, 102}, {"razione", 81, 212}, {"miscele", 45 + 15, 203},
                  {"generale", 1, 6},     {"gruppi", 0, 5},      {"alimenti", 0, 4},   {"dati_class", 0, 51},
                  {"dati_inp", 0, 101},   {"dati_puri", 0, 101},  {"dati_calc", 0, 101}};
    long righe_degli_slot = 0;
    for (const auto& a : attesi) {
        EXPECT_EQ(righe(d, a.tabella), a.righe) << a.tabella;
        EXPECT_EQ(d.campi(a.tabella).size(), a.campi) << a.tabella;
        // The single row of "generale" belongs to the whole set, so it stays out of the slot
        // total.
        if (std::string(a.tabella) != "generale") righe_degli_slot += a.righe;
    }
    // As many tables as entries above: a table added to the layout must be added to the list too.
    EXPECT_EQ(d.tabelle().size(), 15u);
    // The 15 taken away are the shared mixes. What is left is 134 rows a slot: four single rows,
    // 44 + 44 requirements, 27 ration rows and 15 own mixes.
    EXPECT_EQ(righe_degli_slot - 15, 402);
    std::vector<double> comuni;
    // Shared mixes end at key 32 and the first slot's own mixes start at 34, so a bound of 33
    // parts the two.
    for (const auto& r : righe_tabella(d, "miscele", "miscela"))
        if (r[0].numero() < 33) comuni.push_back(r[0].numero());
    EXPECT_EQ(comuni, (std::vector<double>{6, 7, 8, 9, 10, 17, 18, 19, 20, 21, 28, 29, 30, 31, 32}));
    EXPECT_EQ(righe_tabella(d, "generale")[0][1], db::Valore(0));
}

// The shipped template and its working copies open as they are.
TEST_F(DatabaseSet, IlModelloSpeditoHaVentiSlotESiApreSenzaAggiornamenti) {
    for (const char* nome : {"alfavuot.mdb", "alfarazi.mdb", "alfaform.mdb"}) {
        SCOPED_TRACE(nome);
        fs::copy_file(cartella_spedita() / nome, cartella.file(nome));
        // The snapshot is taken before the set is opened, in a block of its own so that this
        // handle is gone when apri takes the same file.
        std::string prima;
        {
            auto d = db::Database::apri(cartella.file(nome));
            prima = istantanea(d);
        }
        apri(nome);
        EXPECT_EQ(numero_slot(), slot_set_vuoto);
        EXPECT_EQ(slot_set_vuoto, 20);
        Chiudi_alfavinc();
        auto d = db::Database::apri(cartella.file(nome));
        EXPECT_EQ(istantanea(d), prima);
    }
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST_F(DatabaseSet, PostiDiAlimentiMiscelleERequisiti) {
    crea_set(5);
    apri();
    EXPECT_EQ(tab_razione.ordinale("200"), ordinale_razione(200));
    // Ordinals count from 0 and two key columns come before feed "1", so feed n sits at n + 1. In
    // the mixes three columns come first, which puts feed 200 at 202.
    EXPECT_EQ(ordinale_razione(200), 201);
    EXPECT_EQ(tab_miscele.ordinale("200"), ordinale_miscele(200));
    EXPECT_EQ(ordinale_miscele(200), 202);
    EXPECT_EQ(tab_razione.ordinale("201"), ordinale_razione_mix(1));
    // The ten mixes follow the 200 feeds in a ration row: mix 1 is column "201" and mix 10 is
    // column "210".
    EXPECT_EQ(ordinale_razione_mix(1), 202);
    EXPECT_EQ(tab_razione.ordinale("210"), ordinale_razione_mix(10));
    EXPECT_EQ(tab_fabcalc[1].ordinale("100"), ordinale_fabcalc(100));
    // The three keys fit 33 × group + 11 × kind of row + mix: 66 + 11 + 3 = 80, 0 + 22 + 7 = 29,
    // 16500 + 22 + 5 = 16527. Group 0 stands for the shared mixes.
    EXPECT_EQ(chiave_miscela(2, 1, 3), 80);
    EXPECT_EQ(chiave_miscela(0, 2, 7), 29);
    EXPECT_EQ(chiave_miscela(500, 2, 5), 16527);

    tab_miscele.indice("miscela");
    // One shared key and one own key of slot 2, to show that the computed keys are those of rows
    // really present in a set of five slots.
    for (int k : {29, 80}) {
        tab_miscele.seek("=", k);
        EXPECT_FALSE(tab_miscele.nomatch()) << k;
    }
    tab_fabcalc[2].indice("gruppomiscela");
    // The requirement key is the mix times ten plus the kind of row, so mix 4 and kind 2 give 42,
    // read back from the second column.
    tab_fabcalc[2].seek("=", {5, miscela_fabcalc(4, 2)});
    ASSERT_FALSE(tab_fabcalc[2].nomatch());
    EXPECT_EQ(tab_fabcalc[2](1).numero(), 42);

    tab_razione.indice("grupporazione");
    for (const char* tipo : {"min", "max"}) {
        // The key sought ends with a space while the stored text has none; the index must find the
        // row all the same.
        tab_razione.seek("=", {3, std::string(tipo) + " "});
        ASSERT_FALSE(tab_razione.nomatch()) << tipo;
        EXPECT_EQ(tab_razione(1).testo(), tipo);
    }
}

// Each older layout reaches the current one in one opening; a second
// opening changes nothing.
TEST_F(DatabaseSet, UnSetVecchioVieneAggiornatoDaUnaSolaApertura) {
    // One older layout: invecchia turns a fresh set of three slots into it, and verifica checks
    // the set once it has been opened.
    struct Caso {
        const char* nome;
        std::function<void(db::Database&)> invecchia;
        std::function<void(db::Database&)> verifica;
    };
    const std::vector<db::DefIndice> indici_gruppi = {{"nome", {"nome"}}, {"posizione", {"posizione"}}};
    const std::vector<db::DefIndice> indici_dati = {{"nrec", {"nrec"}, false, true}, {"codice", {"4"}}};
    // Not each case expects a change. A "gruppi" table of 5 fields is already current, and one of
    // 3 fields is left as it is: only the 4-field layout gains "Capipm".
    const Caso casi[] = {
        {"gruppi di 4 campi", [&](db::Database& d) { ricrea(d, "gruppi", 4, indici_gruppi); },
         [](db::Database& d) {
             const auto c = d.campi("gruppi");
             ASSERT_EQ(c.size(), 5u);
             EXPECT_EQ(c[4].nome, "Capipm");
             EXPECT_EQ(c[4].tipo, db::Tipo::Integer);
         }},
        {"gruppi di 5 campi", [](db::Database&) {}, [](db::Database& d) { EXPECT_EQ(d.campi("gruppi").size(), 5u); }},
        {"gruppi di 3 campi", [&](db::Database& d) { ricrea(d, "gruppi", 3, indici_gruppi); },
         [](db::Database& d) { EXPECT_EQ(d.campi("gruppi").size(), 3u); }},
        {"senza righe dei totali",
         [](db::Database& d) {
             // Keys ending in 3 are one row for each of the 11 mix numbers, 0 to 10, so 3 slots
             // lose 33 rows in each table and the opening must put them back.
             d.esegui("DELETE FROM fabcalc1 WHERE miscela % 10 = 3");
             d.esegui("DELETE FROM fabcalc3 WHERE miscela % 10 = 3");
         },
         [](db::Database& d) {
             for (const char* t : {"fabcalc1", "fabcalc3"}) {
                 EXPECT_EQ(righe(d, t), 3 * 44) << t;
                 auto r = d.query(std::string("SELECT gruppo, miscela FROM ") + t + " WHERE miscela % 10 = 3");
                 EXPECT_EQ(r.record_count(), 33) << t;
             }
         }},
        {"dati_class di 40 campi", [&](db::Database& d) { ricrea(d, "dati_class", 40, indici_dati); },
         [](db::Database& d) {
             const auto c = d.campi("dati_class");
             ASSERT_EQ(c.size(), 51u);
             // The 11 added fields are named after their own position, so the name and the ordinal
             // stay the same number.
             for (int f = 40; f <= 50; ++f) {
                 EXPECT_EQ(c[f].nome, std::to_string(f));
                 EXPECT_EQ(c[f].dimensione, 10);
             }
         }},
        {"senza indice codice", [](db::Database& d) { ricrea(d, "dati_class", 51, {{"nrec", {"nrec"}, false, true}}); },
         [](db::Database& d) {
             bool trovato = false;
             for (const auto& i : d.indici("dati_class"))
                 if (i.nome == "codice") trovato = i.campi == std::vector<std::string>{"4"};
             EXPECT_TRUE(trovato);
         }},
        {"chiavi vecchie delle miscele", [](db::Database& d) { chiavi_vecchie_miscele(d); },
         [](db::Database& d) {
             const auto r = righe_tabella(d, "miscele", "miscela");
             // The aged set has 30 rows ahead of the first own mix, against 15 in a new set, and
             // the upgrade keeps them all. Sorted by key, row 30 is therefore slot 1's first own
             // mix, key 34.
             ASSERT_EQ(r.size(), 30u + 45u);
             // Field 3 is column "1", the first after the three leading ones. Each row's new key
             // must equal the number held there, which shows that the contents moved together with
             // their key.
             for (const auto& riga : r) EXPECT_EQ(riga[0], riga[3]);
             EXPECT_EQ(r[30][0], db::Valore(34));
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case has its own file, so no upgrade can leak into the next one.
        const std::string file = std::string(c.nome) + ".mdb";
        crea_set(3, file);
        {
            auto d = db::Database::apri(cartella.file(file));
            c.invecchia(d);
        }
        apri(file);
        // The check runs on db_set, while the set is still open, so it also covers the handle that
        // the upgrade leaves in use.
        c.verifica(db_set);
        Chiudi_alfavinc();
        std::string dopo_la_prima;
        {
            auto d = db::Database::apri(cartella.file(file));
            dopo_la_prima = istantanea(d);
        }
        apri(file);
        Chiudi_alfavinc();
        auto d = db::Database::apri(cartella.file(file));
        EXPECT_EQ(istantanea(d), dopo_la_prima);
    }
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

// The widening of "dati_class" opens the set again from its own folder.
TEST_F(DatabaseSet, UnSetAllargatoSiRiapreDallaSuaCartella) {
    fs::create_directory(cartella.file("altrove"));
    const std::string altrove = cartella.file("altrove") + "/";
    // Two narrow sets with the same name in two folders: reopening by name alone could take the
    // wrong one without any error.
    for (const std::string& file : {cartella.file("prova.mdb"), altrove + "prova.mdb"}) {
        crea_set_vuoto(file, 1);
        auto d = db::Database::apri(file);
        ricrea(d, "dati_class", 40, {{"nrec", {"nrec"}, false, true}, {"codice", {"4"}}});
    }
    Apri_alfavinc(altrove, "prova.mdb");
    EXPECT_EQ(db_set.percorso(), altrove + "prova.mdb");
    EXPECT_EQ(db_set.campi("dati_class").size(), 51u);
    // The tables must be open again on the widened set, not only the database.
    EXPECT_EQ(tab_dati_set[1].numero_campi(), 51);
    EXPECT_TRUE(tab_dati_set[4].aperto());
    auto qui = db::Database::apri(cartella.file("prova.mdb"));
    // The namesake in the other folder keeps its 40 fields, so it was not the one upgraded.
    EXPECT_EQ(qui.campi("dati_class").size(), 40u);
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

}  // namespace
}  // namespace mangora::test
