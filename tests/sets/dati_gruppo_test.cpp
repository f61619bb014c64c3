// A group's rows copied into a new group, emptied on deletion, and the
// shared mixes moved into its own mixes to make it historical.
#include "set_di_prova.h"
#include "sets/dati_gruppo.h"

namespace mangora::test {
namespace {

using DatiGruppo = DueGruppi;

// Slot 1 is copied into slot 2, then the source is refused as historical because its ration uses
// mix 2: the shared mixes 6 to 10 would have to move into places 1 to 5, and one of those is
// taken.
TEST_F(DatiGruppo, DuplicaCopiaRigheEMiscelePropriePoiRifiutaLoStoricoConMix1_5Usati) {
    for (const char* riga : {"quantita", "min", "max"}) razione(1, riga, "3", 4.5);
    razione(1, "quantita", "202", 1.5);  // mix 2
    razione(1, "quantita", "206", 2);    // mix 6
    razione(1, "ora 3", "3", 8);
    miscela(34, "1", 50);                 // own mix 1, quantities
    miscela(58, "5", 7);                  // own mix 3, maxima
    miscela(6, "1", 60);                  // shared mix 6
    // Taken after all the writes, so the last check shows that copying leaves the source as it
    // was.
    const auto sorgente = righe_slot(db_set, 1);
    // The active group is the destination; the source is the argument of duplica_dati_gruppo.
    id_gruppo_attivo = 2;
    dialoghi.avviso("Non posso far diventare storico il gruppo sorgente");

    duplica_dati_gruppo(1);

    EXPECT_TRUE(dialoghi.finiti());
    // The warning is the only box shown: with an own mix in use, the yes or no question is not
    // asked.
    EXPECT_EQ(dialoghi.mostrati.size(), 1u);
    for (const char* riga : {"quantita", "min", "max"}) EXPECT_EQ(razione(2, riga, "3").numero(), 4.5) << riga;
    EXPECT_EQ(razione(2, "quantita", "202").numero(), 1.5);
    EXPECT_EQ(razione(2, "quantita", "206").numero(), 2);
    // Quantities, minima and maxima are copied, but the "ora 3" row is not.
    EXPECT_TRUE(razione(2, "ora 3", "3").null());
    // Own mix keys move by 33 from one group to the next: 34 becomes 67 and 58 becomes 91. Shared
    // mix 6 has one key for all groups and stays at 6.
    EXPECT_EQ(miscela(67, "1").numero(), 50);
    EXPECT_EQ(miscela(91, "5").numero(), 7);
    EXPECT_EQ(miscela(6, "1").numero(), 60);
    EXPECT_EQ(righe_slot(db_set, 1), sorgente);
}

// With a yes, shared mix m becomes own mix m - 5 of the source, both in its ration and in the mix
// rows.
TEST_F(DatiGruppo, DuplicaConSiRendeStoricoIlGruppoSorgente) {
    razione(1, "quantita", "206", 2);   // mix 6
    razione(1, "quantita", "207", 3);   // mix 7
    razione(1, "quantita", "210", 1);   // mix 10
    miscela(6, "1", 60);                // shared mix 6, quantities
    miscela(6, "5", 40);
    miscela(45, "1", 99);               // own mix 1 minima: the shared ones are empty
    miscela(7, "2", 10);                // place 2 is no feed of the set: sums to 0
    id_gruppo_attivo = 2;
    dialoghi.si_no("facendolo diventare così storico", ui::risposta_si);

    duplica_dati_gruppo(1);

    EXPECT_TRUE(dialoghi.finiti());
    // Column "206" moves to "201", "207" to "202" and "210" to "205". Mix 8 was not used, so "203"
    // stays null, and the shared columns are then brought to zero.
    EXPECT_EQ(razione(1, "quantita", "201").numero(), 2);
    EXPECT_EQ(razione(1, "quantita", "202").numero(), 3);
    EXPECT_TRUE(razione(1, "quantita", "203").null());
    EXPECT_EQ(razione(1, "quantita", "205").numero(), 1);
    for (int m = 6; m <= 10; ++m) EXPECT_EQ(razione(1, "quantita", std::to_string(200 + m)).numero(), 0) << m;
    EXPECT_EQ(miscela(34, "1").numero(), 60);
    EXPECT_EQ(miscela(34, "5").numero(), 40);
    // Shared mix 6 has empty minima (key 17), so nothing overwrites the 99 already in the own row.
    EXPECT_EQ(miscela(45, "1").numero(), 99);
    // Key 35 is own mix 2, where mix 7 would land. Its contents sum to 0 and are not copied,
    // though its ration quantity did move to "202".
    EXPECT_TRUE(miscela(35, "2").null());
    EXPECT_EQ(leggi("SELECT \"9\" FROM classif1 WHERE gruppo = 1").testo(), "No");
    // The copy was made before the question: the new group takes the shared mixes still.
    EXPECT_EQ(razione(2, "quantita", "206").numero(), 2);
}

// A no stops only the change to the source: the copy into the new group has already been made and
// remains.
TEST_F(DatiGruppo, DuplicaConNoLasciaLaSorgente) {
    razione(1, "quantita", "206", 2);
    miscela(6, "1", 60);
    const auto sorgente = righe_slot(db_set, 1);
    id_gruppo_attivo = 2;
    dialoghi.si_no("storico", ui::risposta_no);
    duplica_dati_gruppo(1);
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(righe_slot(db_set, 1), sorgente);
    EXPECT_EQ(razione(2, "quantita", "206").numero(), 2);
}

// Both slots are filled first, so that emptied cells in slot 1 and untouched ones in slot 2 both
// prove something.
TEST_F(DatiGruppo, EliminaSvuotaTuttoCioCheUnNuovoGruppoEreditrebbe) {
    segna_slot(db_set, 1);
    segna_slot(db_set, 2);
    const auto altro = righe_slot(db_set, 2);
    id_gruppo_attivo = 1;

    elimina_gruppo();

    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_EQ(leggi("SELECT count(*) FROM gruppi WHERE posizione = 1").numero(), 0);
    // Deletion removes the group's row from "gruppi" but keeps the slot's 27 ration rows, which
    // are emptied for the next group to use.
    EXPECT_EQ(leggi("SELECT count(*) FROM razione WHERE gruppo = 1").numero(), 27);
    EXPECT_EQ(leggi("SELECT count(*) FROM razione WHERE gruppo = 1 AND (\"1\" IS NOT NULL OR \"200\" IS NOT NULL "
                    "OR \"210\" IS NOT NULL)")
                  .numero(),
              0);
    // Slot 1's own mixes run from 34 to 60, that is 33 + 22 + 5; the shared ones below are not the
    // group's to clear.
    EXPECT_EQ(leggi("SELECT count(*) FROM miscele WHERE miscela > 33 AND miscela <= 60 AND (nome IS NOT NULL "
                    "OR \"1\" IS NOT NULL OR \"200\" IS NOT NULL)")
                  .numero(),
              0);
    for (const char* t : {"fabcalc1", "fabcalc3"}) {
        EXPECT_EQ(leggi(std::string("SELECT count(*) FROM ") + t +
                        " WHERE gruppo = 1 AND miscela >= 10 AND (\"1\" IS NOT NULL OR \"100\" IS NOT NULL)")
                      .numero(),
                  0)
            << t;
        // The whole ration's requirements are written again by the next group's save.
        EXPECT_EQ(leggi(std::string("SELECT count(*) FROM ") + t + " WHERE gruppo = 1 AND \"1\" IS NOT NULL").numero(),
                  4)
            << t;
    }
    EXPECT_EQ(righe_slot(db_set, 2), altro);
}

// A deletion that fails partway must undo what it has already done. The missing row, mix 10 and
// kind 3, makes it fail.
TEST_F(DatiGruppo, EliminaDiUnaRigaMancanteNonTogliePiuNiente) {
    segna_slot(db_set, 1);
    scrivi("DELETE FROM fabcalc3 WHERE gruppo = 1 AND miscela = 103");
    // Read after the row is taken out, so the gap belongs to the expected state.
    const auto prima = righe_slot(db_set, 1);
    id_gruppo_attivo = 1;
    dialoghi.avviso("Errore nella sub elimina_gruppo");
    elimina_gruppo();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(leggi("SELECT count(*) FROM gruppi WHERE posizione = 1").numero(), 1);
    EXPECT_EQ(righe_slot(db_set, 1), prima);
}

}  // namespace
}  // namespace mangora::test
