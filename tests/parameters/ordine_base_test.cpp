#include "parameters/ordine_base.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/stato.h"
#include "parameters/ordine_parametri.h"
#include "parameters/stato.h"
#include "platform/utf8.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"

namespace mangora {
namespace {

namespace fs = std::filesystem;
using test::CartellaProgramma;
using test::DialoghiScriptati;

// Line i of a test order: ten slots named "L<line>s<slot>".
std::string riga_piena(int i) {
    std::string r;
    for (int s = 1; s <= 10; ++s) {
        std::string a = "L" + std::to_string(i) + "s" + std::to_string(s);
        r += a + std::string(8 - a.size(), ' ');
    }
    return r;
}

std::string slot(const std::string& ordine, int s) { return testo_slot(ordine, s); }

class OrdineBase : public ::testing::Test {
protected:
    void SetUp() override {
        azzera_stato_parameters();
        dir_programma = cartella.con_separatore();
    }
    void scrivi(const std::string& testo) { std::ofstream(cartella.percorso() / "ord_par.txt") << testo; }
    CartellaProgramma cartella{true};
};

TEST_F(OrdineBase, TreBlocchiDiDieciRighe) {
    std::string testo;
    for (int i = 1; i <= 30; ++i) testo += (i == 1 ? std::string("SS      PG      Grassi") : riga_piena(i)) + "\r\n";
    testo += riga_piena(31) + "\n";  // after the 30th: not read
    scrivi(testo);
    DialoghiScriptati d;
    Ord_par_base();
    EXPECT_TRUE(d.mostrati.empty());
    for (auto* o : {&ordine_base_par_inp, &ordine_base_par_puri, &ordine_base_par_calc}) EXPECT_EQ(o->size(), 800u);
    EXPECT_EQ(slot(ordine_base_par_inp, 1), "SS      ");
    EXPECT_EQ(slot(ordine_base_par_inp, 3), "Grassi  ");
    EXPECT_EQ(slot(ordine_base_par_inp, 4), "        ");  // the short line filled with blanks
    EXPECT_EQ(slot(ordine_base_par_inp, 11), "L2s1    ");
    EXPECT_EQ(slot(ordine_base_par_puri, 1), "L11s1   ");
    EXPECT_EQ(slot(ordine_base_par_calc, 100), "L30s10  ");
}

TEST_F(OrdineBase, RigaVuotaERigheMancanti) {
    struct Caso {
        int righe;
        int vuota;  // file line left empty (0 = none)
        std::size_t inp, puri, calc;
        std::map<std::pair<int, int>, std::string> slot_attesi;  // (kind 2..4, slot) → text
    } casi[] = {
        // An empty third line: block 1 gives its other nine lines, moved up;
        // block 2 still starts at line 11; the string is then filled to 800.
        {30, 3, 800, 800, 800,
         {{{2, 21}, "L4s1    "}, {{2, 90}, "L10s10  "}, {{2, 91}, "        "}, {{3, 1}, "L11s1   "}}},
        // 25 lines: block 3 holds the five read, and nothing is filled.
        {25, 0, 800, 800, 400, {{{4, 50}, "L25s10  "}, {{3, 100}, "L20s10  "}}},
        {25, 3, 720, 800, 400, {{{2, 21}, "L4s1    "}}},
    };
    for (auto& c : casi) {
        azzera_stato_parameters();
        std::string testo;
        for (int i = 1; i <= c.righe; ++i) testo += (i == c.vuota ? "" : riga_piena(i)) + "\n";
        scrivi(testo);
        DialoghiScriptati d;
        Ord_par_base();
        EXPECT_TRUE(d.mostrati.empty());
        EXPECT_EQ(ordine_base_par_inp.size(), c.inp) << c.righe << " " << c.vuota;
        EXPECT_EQ(ordine_base_par_puri.size(), c.puri) << c.righe << " " << c.vuota;
        EXPECT_EQ(ordine_base_par_calc.size(), c.calc) << c.righe << " " << c.vuota;
        const std::string* ordini[] = {nullptr, nullptr, &ordine_base_par_inp, &ordine_base_par_puri,
                                       &ordine_base_par_calc};
        for (auto& [k, atteso] : c.slot_attesi) EXPECT_EQ(slot(*ordini[k.first], k.second), atteso);
    }
}

// An abbreviation with an accented letter takes one slot of 8 characters,
// whether the file is UTF-8 or Windows-1252 (older installations).
TEST_F(OrdineBase, LaLetteraAccentataOccupaUnPosto) {
    for (const std::string umidita : {"UMIDIT\xC3\x80%", "UMIDIT\xC0%"}) {
        azzera_stato_parameters();
        scrivi(umidita + "SS      Ceneri\r\n");
        DialoghiScriptati d;
        Ord_par_base();
        EXPECT_TRUE(d.mostrati.empty());
        EXPECT_EQ(slot(ordine_base_par_inp, 1), "UMIDITÀ%");
        EXPECT_EQ(slot(ordine_base_par_inp, 2), "SS      ");
        EXPECT_EQ(slot(ordine_base_par_inp, 3), "Ceneri  ");
        EXPECT_EQ(lunghezza_caratteri(ordine_base_par_inp), 80);  // the short line filled to ten slots
    }
}

TEST_F(OrdineBase, FileMancante) {
    ordine_base_par_inp = "vecchio";
    DialoghiScriptati d;
    d.avviso("Errore nella sub Ord_par_base\r53");
    Ord_par_base();
    EXPECT_TRUE(d.finiti());
    EXPECT_TRUE(ordine_base_par_inp.empty());
    EXPECT_TRUE(ordine_base_par_calc.empty());
}

// The shipped base order names at slot k the parameter number k of the
// shipped catalogue, where the catalogue's sources are at hand.
TEST(OrdineBaseSpedito, SlotUgualeAlNumeroDelParametro) {
    CartellaProgramma cartella;
    azzera_stato_parameters();
    DialoghiScriptati d;
    Ord_par_base();
    EXPECT_TRUE(d.mostrati.empty());
    EXPECT_EQ(slot(ordine_base_par_inp, 1), "SS      ");
    EXPECT_EQ(slot(ordine_base_par_puri, 46), "PAF-NRC ");
    EXPECT_EQ(slot(ordine_base_par_calc, 90), "Cal-kl  ");
    auto leggi = [](const std::string& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(leggi(cartella.file("ord_par.cop")), leggi(cartella.file("ord_par.txt")));

    fs::path catalogo = fs::path(MANGORA_TEST_SUPPORT_DIR) / "../../data/db/parametri";
    if (!fs::exists(catalogo)) GTEST_SKIP() << "catalogue sources not in this tree";
    const std::pair<const char*, std::string*> tipi[] = {
        {"input.txt", &ordine_base_par_inp}, {"puri.txt", &ordine_base_par_puri}, {"calcolati.txt", &ordine_base_par_calc}};
    for (auto& [nome, ordine] : tipi) {
        std::ifstream in(catalogo / nome);
        std::string riga;
        while (std::getline(in, riga)) {
            if (riga.empty() || riga[0] == '#' || riga.rfind("n ", 0) == 0) continue;
            int n = std::stoi(riga);
            std::size_t a = riga.find('|') + 1;
            std::string abbr = riga.substr(a, riga.find('|', a) - a);
            abbr.erase(0, abbr.find_first_not_of(' '));
            abbr.erase(abbr.find_last_not_of(' ') + 1);
            abbr.resize(8, ' ');
            EXPECT_EQ(slot(*ordine, n), abbr) << nome << " " << n;
        }
    }
}

}  // namespace
}  // namespace mangora
