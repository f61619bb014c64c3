#include "core/avvisi.h"

#include <gtest/gtest.h>

#include "support/dialoghi_scriptati.h"

namespace mangora {
namespace {

using test::DialoghiScriptati;

TEST(Avvisi, OgniBoxSuonaEMostraPulsantiERestituisceLaRisposta) {
    DialoghiScriptati d;
    d.ok("a").ok_annulla("b", ui::risposta_annulla).si_no("c", ui::risposta_no)
        .si_no_annulla("d", ui::risposta_si).avviso("e");
    EXPECT_EQ(avviso_ok("a", "T"), 1);
    EXPECT_EQ(avviso_ok_annulla("b", "T"), 2);
    EXPECT_EQ(avviso_si_no("c", "T"), 7);
    EXPECT_EQ(avviso_si_no_annulla("d", "T"), 6);
    avviso("e", "T");
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(d.beep_suonati, 5);
    ASSERT_EQ(d.mostrati.size(), 5u);
    EXPECT_EQ(d.mostrati[4].icona, ui::Icona::esclamazione);
    EXPECT_EQ(d.mostrati[0].icona, ui::Icona::nessuna);
    EXPECT_EQ(d.mostrati[2].titolo, "T");
}

TEST(Avvisi, TestoDelRapportoDiErroreConRitorniACapo) {
    DialoghiScriptati d;
    d.avviso("Errore nella sub Main");
    EXPECT_FALSE(proteggi("Main", [] { throw Errore(err::file_non_trovato); }));
    ASSERT_EQ(d.mostrati.size(), 1u);
    EXPECT_EQ(d.mostrati[0].titolo, "Errore");
    EXPECT_EQ(d.mostrati[0].testo, "Errore nella sub Main\r53\r\rImpossibile trovare il file");
}

// A procedure without a handler lets the failure reach its caller's
// handler, which reports it under its own name; the steps after the failure
// in both do not run, and the caller's caller goes on.
void interna(int& passi) {
    ++passi;
    throw Errore(err::divisione_per_zero);
}
void esterna(int& passi) {
    proteggi("esterna", [&] {
        interna(passi);
        ++passi;
    });
}

TEST(Avvisi, UnaProceduraSenzaGestoreLasciaLErroreAlChiamante) {
    DialoghiScriptati d;
    d.avviso("Errore nella sub esterna\r11");
    int passi = 0;
    esterna(passi);
    ++passi;
    EXPECT_EQ(passi, 2);
    EXPECT_TRUE(d.finiti());
}

TEST(Avvisi, EccezioniDellaLibreriaDiventanoErroriNumerati) {
    EXPECT_EQ(come_errore(std::out_of_range("x")).numero(), err::indice_fuori_intervallo);
    EXPECT_EQ(come_errore(Errore(3021)).numero(), 3021);
}

}  // namespace
}  // namespace mangora
