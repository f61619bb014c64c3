// The mix rows and the feed and mix columns of a set of the oldest layout:
// converted whole on opening, or refused and left as they were.
#include "set_di_prova.h"
#include "sets/database_set.h"
#include "sets/stato.h"
#include "support/fixture_db.h"

namespace mangora::test {
namespace {

class MisceleVecchie : public SetDiProva {
protected:
    // A set of `gruppi` groups whose "miscele" carries the old keys
    // 1000 mix + 12 group + 10 variant, each row marking its future key in
    // field "1"; mixes 1 to 10 under group 0.
    void set_vecchio(int gruppi) {
        crea_set(gruppi);
        auto d = db::Database::apri(cartella.file("prova.mdb"));
        chiavi_vecchie_miscele(d);
    }
    // "razione" of 112 fields and "miscele" of 113, the ten mix columns last.
    void colonne_vecchie(db::Database& d) {
        ricrea(d, "razione", 112, d.indici("razione"));
        ricrea(d, "miscele", 113, d.indici("miscele"));
        // Mix m at ordinal 101 + m of "razione"; a feed share in the last feed column of "miscele".
        d.esegui("UPDATE razione SET \"101\" = 1, \"105\" = 5, \"110\" = 10, \"100\" = 0.5");
        d.esegui("UPDATE miscele SET \"100\" = 7");
    }
    std::string istantanea_file() {
        auto d = db::Database::apri(cartella.file("prova.mdb"));
        return istantanea(d);
    }
};

TEST_F(MisceleVecchie, DueGruppiPrendonoLeChiaviNuove) {
    set_vecchio(2);
    apri();
    std::vector<double> chiavi, attese;
    for (const auto& r : righe_tabella(db_set, "miscele", "miscela")) {
        chiavi.push_back(r[0].numero());
        EXPECT_EQ(r[0], r[3]);
    }
    for (int g = 0; g <= 2; ++g)
        for (int v = 0; v <= 2; ++v)
            for (int m = 1; m <= (g == 0 ? 10 : 5); ++m) attese.push_back(33 * g + 11 * v + m);
    std::sort(attese.begin(), attese.end());
    EXPECT_EQ(chiavi, attese);
    EXPECT_EQ(chiavi.front(), 1);
    EXPECT_EQ(chiavi[29], 32);
    EXPECT_EQ(chiavi[30], 34);
    EXPECT_EQ(chiavi[44], 60);
    EXPECT_EQ(chiavi[45], 67);
    EXPECT_EQ(chiavi.back(), 93);
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST_F(MisceleVecchie, ColonneDelleMisceleAlloroPosto) {
    crea_set(2);
    {
        auto d = db::Database::apri(cartella.file("prova.mdb"));
        colonne_vecchie(d);
        d.esegui("UPDATE miscele SET \"101\" = 0, \"110\" = NULL");
    }
    apri();
    ASSERT_EQ(tab_razione.numero_campi(), 212);
    ASSERT_EQ(tab_miscele.numero_campi(), 203);
    for (int o = 2; o < 212; ++o) EXPECT_EQ(tab_razione.nome_campo(o), std::to_string(o - 1));
    for (int o = 3; o < 203; ++o) EXPECT_EQ(tab_miscele.nome_campo(o), std::to_string(o - 2));
    for (tab_razione.move_first(); !tab_razione.eof(); tab_razione.move_next()) {
        EXPECT_EQ(tab_razione.leggi(202), db::Valore(1));
        EXPECT_EQ(tab_razione.leggi(206), db::Valore(5));
        EXPECT_EQ(tab_razione.leggi(211), db::Valore(10));
        EXPECT_EQ(tab_razione.leggi(203), db::Valore());
        for (int o = 102; o <= 111; ++o) EXPECT_EQ(tab_razione.leggi(o), db::Valore(0)) << o;
        EXPECT_EQ(tab_razione.leggi(101), db::Valore(0.5));
    }
    for (tab_miscele.move_first(); !tab_miscele.eof(); tab_miscele.move_next())
        EXPECT_EQ(tab_miscele("100").valore(), db::Valore(7));
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

// Cases the conversion cannot carry whole: the set is refused as it was.
TEST_F(MisceleVecchie, UnSetNonConvertibileRestaComEra) {
    struct Caso {
        const char* nome;
        const char* sql;
        bool colonne;
    } casi[] = {
        {"manca una riga", "DELETE FROM miscele WHERE miscela = 3000 + 12 * 2 + 10", false},
        {"gruppo oltre 80", "UPDATE miscele SET miscela = miscela - 36 + 12 * 81 WHERE miscela % 1000 IN (36, 46, 56)",
         false},
        {"quota di una miscela in una miscela", "UPDATE miscele SET \"105\" = 2 WHERE miscela = 1000", true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        set_vecchio(3);
        {
            auto d = db::Database::apri(cartella.file("prova.mdb"));
            if (c.colonne) colonne_vecchie(d);
            d.esegui(c.sql);
        }
        const std::string prima = istantanea_file();
        dialoghi.avviso("non si può convertire");
        apri();
        EXPECT_TRUE(dialoghi.finiti());
        EXPECT_TRUE(tab_miscele.aperto());
        EXPECT_TRUE(tab_dati_set[4].aperto());  // the opening goes on
        Chiudi_alfavinc();
        EXPECT_EQ(istantanea_file(), prima);
        std::filesystem::remove(cartella.file("prova.mdb"));
    }
}

}  // namespace
}  // namespace mangora::test
