#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/percorsi.h"
#include "support/cartella_programma.h"

namespace mangora {
namespace {

namespace fs = std::filesystem;

TEST(Percorsi, NormalizzaCartellaENome) {
    struct { const char* p; const char* norm; const char* cartella; const char* nome; } casi[] = {
        {"DataBase\\Analisi.mdb", "DataBase/Analisi.mdb", "DataBase/", "Analisi.mdb"},
        {"a.r50", "a.r50", "", "a.r50"},
        {"/x/y\\", "/x/y/", "/x/y/", ""},
        {"", "", "", ""},
    };
    for (auto c : casi) {
        EXPECT_EQ(normalizza_percorso(c.p), c.norm);
        EXPECT_EQ(cartella_di(c.p), c.cartella);
        EXPECT_EQ(nome_di(c.p), c.nome);
    }
}

TEST(Percorsi, TrovaSenzaBadareAlleMaiuscole) {
    test::CartellaProgramma cartella(true);
    fs::create_directories(cartella.percorso() / "DataBase");
    std::ofstream(cartella.percorso() / "DataBase" / "analisi.mdb") << "x";
    std::ofstream(cartella.percorso() / "set-KZ") << "x";
    std::string base = cartella.con_separatore();

    struct { std::string chiesto, atteso; } casi[] = {
        {base + "database\\Analisi.MDB", base + "DataBase/analisi.mdb"},
        {base + "DATABASE/", base + "DataBase/"},
        {base + "SET-kz", base + "set-KZ"},
        {"DataBase\\ANALISI.mdb", "DataBase/analisi.mdb"},                         // relative to the current folder
        {base + "database\\Nuovo.mdb", base + "DataBase/Nuovo.mdb"},               // new file: name as written
        {base + "Razioni\\a.r50", base + "Razioni/a.r50"},                         // missing folder: as written
    };
    for (auto& c : casi) EXPECT_EQ(trova_percorso(c.chiesto), c.atteso) << c.chiesto;

    EXPECT_TRUE(esiste_file(base + "DATABASE\\ANALISI.MDB"));
    EXPECT_FALSE(esiste_file(base + "database"));
    EXPECT_TRUE(esiste_cartella(base + "database"));
    EXPECT_TRUE(esiste_cartella("Database\\"));
    EXPECT_FALSE(esiste_cartella(base + "set-kz"));
    EXPECT_FALSE(esiste_file(base + "Razioni\\a.r50"));
}

TEST(Percorsi, IlNomeEsattoVincePrimaDegliAltri) {
    test::CartellaProgramma cartella(true);
    std::ofstream(cartella.percorso() / "Score") << "1";
    std::ofstream(cartella.percorso() / "score") << "2";
    EXPECT_EQ(trova_percorso("score"), "score");
    EXPECT_EQ(trova_percorso("Score"), "Score");
    EXPECT_EQ(trova_percorso("SCORE"), "Score");  // the first in name order
}

}  // namespace
}  // namespace mangora
