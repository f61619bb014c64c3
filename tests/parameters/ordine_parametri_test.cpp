/*
 * Checks how the stored order of the feed parameters becomes three strings of 100 slots, eight
 * characters each, and how an abbreviation is traced back to its slot. Ord_par fills the strings
 * for input, pure and calculated parameters from the table ord_par, which it reaches through the
 * shared handle db_alimenti, so the tests that call it set that handle first. num_par and num_par2
 * look an abbreviation up in the string of its kind (2 input, 3 pure, 4 calculated) and store the
 * caller's number in num_par_ord or pos_par_raz. Most tests of these two write the strings
 * directly, without a table.
 */
#include "parameters/ordine_parametri.h"

#include "banco_parametri.h"
#include "platform/errore.h"
#include "platform/utf8.h"

namespace mangora {
namespace {

using namespace test;

class OrdineParametri : public BancoParametri {};

TEST_F(OrdineParametri, OrdParLeggeSlotRiempitiOTagliatiInOrdineDiMemorizzazione) {
    // The order number picks both string and slot: 2 is input slot 2, 102 is pure slot 2, and 300
    // is still calculated slot 100. Row 37 comes after row 300, so the number decides and not the
    // place of the row.
    crea_ord_par(feed, {{1, "SS"}, {2, "PG"}, {36, "NDF"}, {38, "ADF"}, {101, "Forag%"}, {201, "ENA"},
                        {300, "Ultimo"}, {37, ""}, {102, "abcdefghij"}});
    db_alimenti = feed;
    Ord_par();
    ASSERT_EQ(ordine_par_inp.size(), 800u);
    ASSERT_EQ(ordine_par_puri.size(), 800u);
    ASSERT_EQ(ordine_par_calc.size(), 800u);
    EXPECT_EQ(testo_slot(ordine_par_inp, 1), "SS      ");
    EXPECT_EQ(testo_slot(ordine_par_inp, 2), "PG      ");
    EXPECT_EQ(testo_slot(ordine_par_inp, 36), "NDF     ");
    EXPECT_EQ(testo_slot(ordine_par_inp, 37), std::string(8, ' '));  // an empty slot moves nothing
    EXPECT_EQ(testo_slot(ordine_par_inp, 38), "ADF     ");
    EXPECT_EQ(testo_slot(ordine_par_puri, 1), "Forag%  ");
    EXPECT_EQ(testo_slot(ordine_par_puri, 2), "abcdefgh");  // cut to one slot
    EXPECT_EQ(testo_slot(ordine_par_calc, 1), "ENA     ");
    EXPECT_EQ(testo_slot(ordine_par_calc, 100), "Ultimo  ");
    EXPECT_TRUE(tab_ord_par.aperto());
}

// Slots count characters: an 8-letter abbreviation with an accent fills one
// slot, a longer one is cut after its eighth character, and the slot is
// found again by its abbreviation.
TEST_F(OrdineParametri, LaLetteraAccentataOccupaUnPosto) {
    crea_ord_par(feed, {{1, "UMIDITÀ%"}, {2, "SS"}, {101, "PIÙ-LUNGO"}, {102, "Forag%"}, {201, "ENA"}});
    db_alimenti = feed;
    Ord_par();
    for (auto* o : {&ordine_par_inp, &ordine_par_puri, &ordine_par_calc}) EXPECT_EQ(lunghezza_caratteri(*o), 800);
    EXPECT_EQ(testo_slot(ordine_par_inp, 1), "UMIDITÀ%");
    EXPECT_EQ(testo_slot(ordine_par_inp, 2), "SS      ");
    EXPECT_EQ(testo_slot(ordine_par_puri, 1), "PIÙ-LUNG");
    EXPECT_EQ(testo_slot(ordine_par_puri, 2), "Forag%  ");
    const std::pair<int, std::string> cercati[] = {{2, "UMIDITÀ%"}, {2, "SS"}, {3, "Forag%"}};
    for (const auto& [tipo, abbreviazione] : cercati) {
        // num_par pads its argument in place, so it gets a copy and not the constant entry.
        std::string a = abbreviazione;
        num_par(tipo, a, 7);
        EXPECT_EQ(lunghezza_caratteri(a), 8) << abbreviazione;
    }
    // The first index is the kind minus one, the second the slot counted from 1.
    EXPECT_EQ(num_par_ord[1][1], 7);
    EXPECT_EQ(num_par_ord[1][2], 7);
    EXPECT_EQ(num_par_ord[2][2], 7);
    EXPECT_TRUE(d.mostrati.empty());
}

TEST_F(OrdineParametri, OrdParSuTabellaVuotaOMancanteSegnalaErroreELasciaStringheVuote) {
    // The first pass runs without the table, the second with an empty one. The old text "vecchio"
    // must be gone after both.
    for (bool crea : {false, true}) {
        DialoghiScriptati box;
        box.tollera_altri();
        if (crea && !feed.esiste_tabella("ord_par"))
            feed.crea_tabella("ord_par", {{"ordine", db::Tipo::Integer}, {"parabb", db::Tipo::Text, 10}});
        db_alimenti = feed;
        ordine_par_inp = "vecchio";
        Ord_par();
        solo_errore_di(box, "Ord_par");
        EXPECT_EQ(ordine_par_inp, "");
        EXPECT_EQ(ordine_par_calc, "");
    }
}

struct CasoNumPar {
    const char* descrizione;
    int tipo;
    std::string abbreviazione;
    std::size_t posizione;  // 0-based place of the abbreviation in the order string of the kind
    int slot_atteso;        // 0: nothing mapped
};

TEST_F(OrdineParametri, NumParMappaLoSlotDoveLOrdineTieneLAbbreviazione) {
    // With p the position counted from 1, the slot is (p + 7) / 8, a half going to the even
    // number: p = 465 gives 472 / 8 = 59.
    const CasoNumPar casi[] = {
        {"due lettere all'inizio", 2, "PG", 0, 1},
        {"a inizio slot 59", 4, "Lys", 8 * 58, 59},
        {"pura allo slot 46", 3, "PAF-NRC", 8 * 45, 46},
        {"a metà dello slot 2 (posizione 13): 20/8 = 2,5 → 2", 2, "XY", 12, 2},
        {"a metà dello slot 3 (posizione 21): 28/8 = 3,5 → 4", 2, "XY", 20, 4},
        {"assente", 2, "Assente", std::string::npos, 0},
        {"classificazione: solo riempita", 1, "PG", 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.descrizione);
        azzera_stato_parameters();
        for (int t = 2; t <= 4; ++t) *ordine_par(t) = std::string(800, ' ');
        // Order strings are prepared for kinds 2 to 4 only, so the case of kind 1 must not ask for
        // one.
        if (c.posizione != std::string::npos && c.tipo > 1)
            ordine_par(c.tipo)->replace(c.posizione, 8, abbreviazione_8(c.abbreviazione));
        std::string a = c.abbreviazione;
        num_par(c.tipo, a, 5);
        EXPECT_EQ(a, abbreviazione_8(c.abbreviazione));
        EXPECT_EQ(a.size(), 8u);
        // The whole table is scanned, slot 0 included, so a number stored in a second cell would
        // show up too.
        for (int t = 0; t < 4; ++t)
            for (int s = 0; s <= 100; ++s)
                EXPECT_EQ(num_par_ord[t][s], c.slot_atteso > 0 && t == c.tipo - 1 && s == c.slot_atteso ? 5 : 0) << t << "," << s;
    }
}

TEST_F(OrdineParametri, NumParConSlotOltre100SegnalaErroreENonMappa) {
    // The text starts at position 801, which gives 808 / 8 = slot 101, one past the last slot that
    // can be mapped.
    ordine_par_inp = std::string(800, ' ') + "Oltre   ";
    std::string a = "Oltre";
    d.avviso("Errore nella sub num_par");
    num_par(2, a, 3);
    solo_errore_di(d, "num_par");
    EXPECT_EQ(a, "Oltre   ");
    for (auto v : num_par_ord[1]) EXPECT_EQ(v, 0);
}

// Padding fills up to eight characters but does not cut; the cut seen in the order strings belongs
// to Ord_par.
TEST_F(OrdineParametri, AbbreviazionePiuLungaDiOttoRestaIntera) {
    EXPECT_EQ(abbreviazione_8("abcdefghij"), "abcdefghij");
    EXPECT_EQ(abbreviazione_8(""), std::string(8, ' '));
}

TEST_F(OrdineParametri, NumPar2DaIlCodiceDiRazioneDelloSlot) {
    ordine_par_inp = ordine_di({"SS", "PG", "Grassi", "FG", "Ceneri", "EUR/q"});
    // 58 empty entries push "Lys" to slot 59.
    std::vector<std::string> calc(59);
    calc[58] = "Lys";
    ordine_par_calc = ordine_di(calc);
    // "Lys" stands in the pure order too, so the kind 3 call further down changes nothing because
    // of its kind, not because the text is absent.
    ordine_par_puri = ordine_di({"Lys"});
    // An input slot is its own code, while a calculated one adds 100: "EUR/q" in slot 6 gives 6,
    // "Lys" in slot 59 gives 159.
    struct {
        std::string abbreviazione;
        int tipo, riga, codice;
    } casi[] = {{"Lys", 4, 17, 159}, {"EUR/q", 2, 2, 6}, {"SS", 2, 1, 1}};
    for (const auto& c : casi) {
        std::string a = c.abbreviazione;
        num_par2(a, c.tipo, c.riga);
        EXPECT_EQ(a, abbreviazione_8(c.abbreviazione));
        EXPECT_EQ(pos_par_raz[c.codice], c.riga) << c.abbreviazione;
    }
    // A pure kind or an abbreviation outside the order changes no code.
    auto prima = pos_par_raz;
    std::string a = "Lys";
    num_par2(a, 3, 99);
    a = "Nessuno";
    num_par2(a, 2, 99);
    EXPECT_EQ(pos_par_raz, prima);
}

TEST_F(OrdineParametri, NumPar2OltreIlCodice200LasciaLErroreAlChiamante) {
    // Calculated slot 101 would be code 201. Unlike num_par, num_par2 shows no dialog and lets the
    // error through.
    ordine_par_calc = std::string(800, ' ') + "Oltre   ";
    std::string a = "Oltre";
    EXPECT_THROW(num_par2(a, 4, 1), Errore);
    EXPECT_TRUE(d.mostrati.empty());
}

// An abbreviation is found only where a slot starts: one that the string
// also spells across two earlier slots is found in its own slot; one that
// no slot holds gives 0.
TEST_F(OrdineParametri, SlotDellAbbreviazioneSoloAInizioPosto) {
    // Padded to eight, "ABC" also matches at offset 6, across slots 1 and 2, so a plain search
    // would stop there instead of at slot 3.
    const std::string ordine = "xxxxxxAB" + std::string("C       ") + "ABC     " + "SS      ";
    struct Caso {
        const char* abbreviazione;
        int slot;
    } casi[] = {{"ABC", 3}, {"SS", 4}, {"C", 2}, {"AB", 0}, {"xxxxxxABC", 0}, {"", 0}};
    for (const Caso& c : casi) EXPECT_EQ(slot_di(ordine, c.abbreviazione), c.slot) << c.abbreviazione;
    std::string scritto = ordine;
    scrivi_slot(scritto, 3, "abc     ");
    EXPECT_EQ(scritto, "xxxxxxAB" + std::string("C       ") + "abc     " + "SS      ");
}

}  // namespace
}  // namespace mangora
