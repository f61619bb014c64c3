// Feeds of the open set: the free place, adding from the feed database,
// substituting in place, the reactions to a missing record, the keyboard
// record, removal with the mixes brought back to 100, and all-or-nothing.
#include "alimenti_di_prova.h"
#include "core/stato.h"
#include "main_window/stato.h"
#include "parameters/stato.h"
#include "search/stato.h"
#include "sets/alimenti_set.h"
#include "sets/chiavi_set.h"
#include "sets/elenco_alimenti.h"
#include "sets/stato.h"

namespace mangora::test {
namespace {

class AlimentiSet : public AlimentiDiProva {
protected:
    // Adds record `nrec` of the feed database as a new feed, at the first free place.
    void aggiungi(int nrec) {
        modo_lavoro = 6;
        nrec_corrente = static_cast<std::int16_t>(nrec);
        cerca_alim_vuoto();
        aggiungi_alimento_raz(0);
    }
    db::Valore miscela(int g, int v, int m, int posto) {
        return set("miscele", "miscela", {chiave_miscela(g, v, m)}, std::to_string(posto));
    }
    void miscela(int g, int v, int m, const std::map<int, double>& quote) {
        for (const auto& [p, q] : quote)
            scrivi_set("miscele", "miscela", {chiave_miscela(g, v, m)}, std::to_string(p), q);
    }
};

TEST_F(AlimentiSet, AggiuntaDalDatabaseNelPrimoPostoLibero) {
    cerca_alim_vuoto();
    EXPECT_EQ(pos_alimento_attivo, 1);
    alimento(1, "Uno");
    alimento(2, "Due");
    alimento(4, "Quattro");
    record(17, {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}}, {{1, 88.0}, {2, 12.5}}, {{46, 1.0}}, {{3, 7.0}});

    aggiungi(17);
    EXPECT_EQ(pos_alimento_attivo, 3);
    EXPECT_EQ(set("alimenti", "posizione", {3}, "nome"), db::Valore("B A 17-D C"));
    EXPECT_EQ(set("alimenti", "posizione", {3}, "nrec"), db::Valore(17));
    EXPECT_EQ(set("alimenti", "posizione", {3}, "data_base"), db::Valore(db_attivo));
    EXPECT_EQ(set("dati_class", "nrec", {3}, "4"), db::Valore("D"));
    EXPECT_EQ(set("dati_inp", "nrec", {3}, "2"), db::Valore(12.5));
    EXPECT_EQ(set("dati_puri", "nrec", {3}, "46"), db::Valore(1.0));
    EXPECT_EQ(set("dati_calc", "nrec", {3}, "3"), db::Valore(7.0));
    EXPECT_EQ(lista_alimenti_set().List(0), "B A 17-D C");

    // A record the set already holds becomes a second feed.
    aggiungi(17);
    EXPECT_EQ(pos_alimento_attivo, 5);
    EXPECT_EQ(righe_nrec(db_set, "alimenti", 17), 2);
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST_F(AlimentiSet, UnRecordMancanteNonScriveNulla) {
    record(9, {{1, "Fieno"}}, {{1, 85.0}}, {}, {}, "12");
    struct Caso {
        int modo, sottostato;
        const char* testo;
        ui::Icona icona;
        ui::Pulsanti pulsanti;
        int beep;
    } casi[] = {
        {6, 6, "Numero Alimento non trovato", ui::Icona::esclamazione, ui::Pulsanti::ok, 1},
        {6, 0, "Numero record non trovato. Vuoi aggiungere l'alimento da tastiera usando il record 401 ?",
         ui::Icona::nessuna, ui::Pulsanti::ok_annulla, 1},
        {8, 0, "Processo interrotto. Numero record non trovato", ui::Icona::esclamazione, ui::Pulsanti::ok, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        if (c.pulsanti == ui::Pulsanti::ok)
            dialoghi.avviso(c.testo);
        else
            dialoghi.ok_annulla(c.testo, ui::risposta_annulla);
        dialoghi.mostrati.clear();
        dialoghi.beep_suonati = 0;
        modo_lavoro = static_cast<std::int16_t>(c.modo);
        sottostato = static_cast<std::int16_t>(c.sottostato);
        nrec_corrente = 9;
        pos_alimento_attivo = 1;
        aggiungi_alimento_raz(0);
        EXPECT_TRUE(dialoghi.finiti());
        ASSERT_EQ(dialoghi.mostrati.size(), 1u);
        EXPECT_EQ(dialoghi.mostrati[0].testo, c.testo);
        EXPECT_EQ(dialoghi.mostrati[0].icona, c.icona);
        EXPECT_EQ(dialoghi.mostrati[0].pulsanti, c.pulsanti);
        EXPECT_EQ(dialoghi.beep_suonati, c.beep);
        EXPECT_EQ(righe(db_set, "alimenti"), 0);
        EXPECT_EQ(righe(db_set, "dati_class"), 0);
        EXPECT_EQ(nrec_corrente, 9);
    }
}

TEST_F(AlimentiSet, RecordDaTastieraSoloDoveManca) {
    record(401, {{1, "Mio"}}, {{1, 40.0}}, {}, {{1, 3.0}}, "124");
    modo_lavoro = 6;
    sottostato = 0;
    nrec_corrente = 9;
    dialoghi.ok_annulla("usando il record 401", ui::risposta_ok);
    aggiungi_alimento_raz(0);
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(nrec_corrente, 401);
    for (const char* t : {"dati_class", "dati_inp", "dati_puri", "dati_calc"}) EXPECT_EQ(righe_nrec(db_alimenti, t, 401), 1) << t;
    EXPECT_EQ(tab_dati[1](1).valore(), db::Valore("Mio"));
    EXPECT_EQ(tab_dati[2](1).valore(), db::Valore(40.0));
    EXPECT_EQ(tab_dati[3](0).valore(), db::Valore(401));
    EXPECT_EQ(righe(db_set, "alimenti"), 0);

    // From nothing: dry matter 100 and the second feed category.
    db_alimenti.esegui("DELETE FROM dati_class");
    db_alimenti.esegui("DELETE FROM dati_inp");
    dialoghi.ok_annulla("usando il record 401", ui::risposta_ok);
    aggiungi_alimento_raz(0);
    EXPECT_EQ(righe_nrec(db_alimenti, "dati_inp", 401), 1);
    EXPECT_EQ(tab_dati[2](1).valore(), db::Valore(100.0));
    EXPECT_EQ(tab_dati[1](2).valore(), db::Valore("F.F.VERDE"));
    EXPECT_EQ(righe_nrec(db_alimenti, "dati_calc", 401), 1);
}

TEST_F(AlimentiSet, LaSostituzioneTieneIlPostoELeQuantita) {
    alimento(1, "Vecchio", 5, {{1, 30.0}});
    scrivi_set("razione", "grupporazione", {1, "quantita"}, "1", 7.0);
    record(17, {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}}, {{1, 88.0}});
    modo_lavoro = 10;
    nrec_corrente = 17;
    pos_alimento_attivo = 1;
    aggiungi_alimento_raz(0);
    EXPECT_EQ(righe(db_set, "alimenti"), 1);
    EXPECT_EQ(set("alimenti", "posizione", {1}, "nrec"), db::Valore(17));
    EXPECT_EQ(set("alimenti", "posizione", {1}, "nome"), db::Valore("B A 17-D C"));
    EXPECT_EQ(set("dati_inp", "nrec", {1}, "1"), db::Valore(88.0));
    EXPECT_EQ(set("razione", "grupporazione", {1, "quantita"}, "1"), db::Valore(7.0));
}

TEST_F(AlimentiSet, RimozioneRiportaA100SoloLeComposizioni) {
    alimento(1, "A");
    alimento(2, "B");
    alimento(3, "C");
    miscela(1, 0, 1, {{1, 30}, {2, 50}, {3, 20}});
    miscela(1, 1, 1, {{1, 10}, {2, 20}, {3, 5}});
    miscela(1, 2, 2, {{3, 40}});
    miscela(2, 0, 3, {{1, 60}, {3, 40}});
    miscela(0, 0, 6, {{3, 100}});
    miscela(0, 0, 7, {{1, 100}});
    scrivi_set("razione", "grupporazione", {1, "quantita"}, "3", 5.0);
    scrivi_set("razione", "grupporazione", {2, "min"}, "3", 1.0);
    scrivi_set("razione", "grupporazione", {2, "min"}, "1", 2.0);

    pos_alimento_attivo = 3;
    cancella_alimento(pos_alimento_attivo);
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_EQ(n_alimenti, 2);
    EXPECT_EQ(righe(db_set, "alimenti"), 2);
    for (const char* t : {"dati_class", "dati_inp", "dati_puri", "dati_calc"}) EXPECT_EQ(righe_nrec(db_set, t, 3), 0) << t;
    EXPECT_EQ(miscela(1, 0, 1, 1), db::Valore(37.5));
    EXPECT_EQ(miscela(1, 0, 1, 2), db::Valore(62.5));
    EXPECT_EQ(miscela(1, 1, 1, 1), db::Valore(10.0));
    EXPECT_EQ(miscela(1, 1, 1, 2), db::Valore(20.0));
    EXPECT_EQ(miscela(2, 0, 3, 1), db::Valore(100.0));
    EXPECT_EQ(miscela(2, 0, 3, 2), db::Valore(0.0));
    // The only ingredient gone: the column is 0, the others as they were.
    EXPECT_EQ(miscela(0, 0, 6, 1), db::Valore());
    EXPECT_EQ(miscela(0, 0, 7, 1), db::Valore(100.0));
    for (const auto& [g, v, m] : {std::tuple{1, 0, 1}, {1, 1, 1}, {1, 2, 2}, {2, 0, 3}, {0, 0, 6}})
        EXPECT_EQ(miscela(g, v, m, 3), db::Valore(0.0));
    EXPECT_EQ(set("razione", "grupporazione", {1, "quantita"}, "3"), db::Valore(0.0));
    EXPECT_EQ(set("razione", "grupporazione", {2, "min"}, "3"), db::Valore(0.0));
    EXPECT_EQ(set("razione", "grupporazione", {2, "min"}, "1"), db::Valore(2.0));

    // The next feed takes the place with empty columns everywhere.
    record(20, {{1, "Nuovo"}});
    aggiungi(20);
    EXPECT_EQ(pos_alimento_attivo, 3);
    db::Recordset q = db_set.query("SELECT COUNT(*) FROM miscele WHERE \"3\" <> 0");
    q.move_first();
    EXPECT_EQ(q(0).numero(), 0);
    q = db_set.query("SELECT COUNT(*) FROM razione WHERE \"3\" <> 0");
    q.move_first();
    EXPECT_EQ(q(0).numero(), 0);
}

TEST_F(AlimentiSet, UnSetPienoRifiutaPrimaDiScrivere) {
    {
        db::Transazione t(db_set);
        for (int p = 1; p <= max_posti_alimento; ++p) alimento(p, "F" + std::to_string(p));
        t.conferma();
    }
    record(17, {{1, "A"}});
    pos_alimento_attivo = 5;
    dialoghi.avviso("non se ne possono aggiungere altri");
    aggiungi(17);
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(pos_alimento_attivo, 5);
    EXPECT_EQ(righe(db_set, "alimenti"), max_posti_alimento);
    EXPECT_EQ(righe_nrec(db_set, "alimenti", 17), 0);
}

TEST_F(AlimentiSet, UnGuastoNellaTerzaTabellaNonLasciaRighe) {
    alimento(1, "A");
    record(17, {{1, "A"}}, {{1, 88.0}});
    n_param_tipo[3] = 101;  // a field beyond the pure-values table
    dialoghi.avviso("Errore nella sub aggiungi_alimento_raz");
    aggiungi(17);
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(righe(db_set, "alimenti"), 1);
    for (const char* t : {"dati_class", "dati_inp", "dati_puri", "dati_calc"}) EXPECT_EQ(righe_nrec(db_set, t, 2), 0) << t;
}

}  // namespace
}  // namespace mangora::test
