// The search window in the program started on the shipped folder, with a
// new ration set: feeds put into the set, the average of found feeds as
// record 402, the recalculation of a shipped feed, and the ways out.
#include <gtest/gtest.h>

#include <optional>

#include "core/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "search/apertura.h"
#include "search/impostazioni_ricerca.h"
#include "search/ricerca.h"
#include "search/stato.h"
#include "sets/stato.h"
#include "support/avvio_programma.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora::test {
namespace {

class ProgrammaRicerca : public ::testing::Test {
protected:
    ProgrammaRicerca() {
        azzera_stato_programma();
        imposta_decimale(',');
        avvia_programma();
        // The window is loaded once per run: loaded again on this folder.
        Ricerca.Form_Load();
        carica_ordine_grid_ricerca();
        nuovo_set_con_gruppo(d);
        colonna_ordinamento = 0;
    }
    ~ProgrammaRicerca() override { EXPECT_TRUE(d.finiti()); }

    // The search window opened for a job, the criterion of the feed code
    // (row 4) written, "Cerca " pressed.
    void apri_e_cerca(int modo, const std::string& codici) {
        modo_lavoro = static_cast<std::int16_t>(modo);
        apri_ricerca();
        for (int r = 1; r <= 50; ++r) Ricerca.Grid1.TextMatrix(r, 2, "");
        Ricerca.Grid1.TextMatrix(4, 2, codici);
        Ricerca.Command1_Click();
    }
    static void seleziona_righe(int da, int a) {
        Ricerca.Grid3.premuto_da_utente(da, 0);
        Ricerca.Grid3.trascinato_da_utente(a, 0);
    }
    static std::vector<int> nrec_nel_set() {
        std::vector<int> r;
        db::Recordset q = db_set.query("SELECT nrec FROM alimenti ORDER BY posizione");
        for (q.move_first(); !q.eof(); q.move_next()) r.push_back(CInt(q(0).numero()));
        return r;
    }
    static db::Valore valore(int tipo, int nrec, int campo) {
        const char* tabelle[] = {"", "dati_class", "dati_inp", "dati_puri", "dati_calc"};
        db::Recordset q = db_alimenti.query(std::string("SELECT \"") + std::to_string(campo) + "\" FROM " +
                                                tabelle[tipo] + " WHERE nrec = ?1",
                                            {nrec});
        return q.eof() ? db::Valore() : q(0).valore();
    }

    CartellaProgramma cartella;
    DialoghiScriptati d;
};

TEST_F(ProgrammaRicerca, SenzaVisioneLAlimentoEntraNelSetEDaEsciSiTornaAlPianoDiLavoro) {
    ASSERT_EQ(modo_lavoro, 8);
    ASSERT_EQ(modo_precedente, 8);
    riempi_elenco_razione();
    apri_e_cerca(6, "MEDICA-FI1,ORZO-GR");
    ASSERT_EQ(n_trovati, 2);
    // No feed in the ration yet: no empty list over the right-hand heading.
    EXPECT_FALSE(Ricerca.Combo1.Visible());
    seleziona_righe(4, 4);
    d.si_no_annulla("Vuoi aggiungere l'alimento alla razione/formula", ui::risposta_no);
    Ricerca.Grid3.rilasciato_da_utente();
    EXPECT_EQ(nrec_nel_set(), (std::vector<int>{CInt(Val(Ricerca.Grid3.TextMatrix(4, 0)))}));
    EXPECT_EQ(Ricerca.Text1.Text(), Ricerca.Grid3.TextMatrix(4, 0));
    // A double click on a record number adds without asking.
    Ricerca.Grid3.premuto_da_utente(3, 0);
    Ricerca.Grid3.DblClick();
    EXPECT_EQ(nrec_nel_set().size(), 2u);

    Ricerca.Command2.Click();
    EXPECT_EQ(modo_lavoro, 8);
    // The main window's activation took the request and opened the workspace again.
    EXPECT_NE(appoggio, "da_aggiungi");
    EXPECT_EQ(n_alimenti, 2);
    EXPECT_TRUE(MDIalimenti.Visible());
    for (int k : {1, 3, 4}) EXPECT_FALSE(finestre_maschera(k).Enabled()) << k;
    EXPECT_TRUE(finestre_maschera(2).Enabled());
}

TEST_F(ProgrammaRicerca, NellaSostituzioneInvioPrendeIlNumeroDoppioClickNo) {
    riempi_elenco_razione();
    apri_e_cerca(6, "MEDICA-FI1");
    Ricerca.Text1.Text("1");
    int invio = 13;
    Ricerca.Text1.KeyPress(invio);
    ASSERT_EQ(nrec_nel_set(), (std::vector<int>{1}));
    EXPECT_EQ(Ricerca.Text1.Text(), "");
    // The set's feed replaced in its place by another feed of the database.
    modo_lavoro = 10;
    pos_alimento_attivo = 1;
    Ricerca.Text1.Text("26");
    Ricerca.Text1.DblClick();
    EXPECT_EQ(Ricerca.Text1.Text(), "26");
    EXPECT_EQ(nrec_nel_set(), (std::vector<int>{1}));
    Ricerca.Text1.KeyPress(invio);
    EXPECT_EQ(nrec_nel_set(), (std::vector<int>{26}));
    EXPECT_EQ(Ricerca.Text1.Text(), "");
    // "Esci" of the substitution opened from the workspace: the workspace again.
    Ricerca.Command2.Click();
    EXPECT_EQ(modo_lavoro, 8);
    EXPECT_NE(appoggio, "da_aggiungi");  // taken by the main window's activation
}

TEST_F(ProgrammaRicerca, LaMediaDegliAlimentiScelti) {
    // Crude protein (input 2) 10, none, 20; a keyboard record 401 among the found.
    db_alimenti.esegui("UPDATE dati_inp SET \"2\" = 10 WHERE nrec = 1");
    db_alimenti.esegui("UPDATE dati_inp SET \"2\" = NULL WHERE nrec = 2");
    db_alimenti.esegui("UPDATE dati_inp SET \"2\" = 20 WHERE nrec = 3");
    db_alimenti.esegui("INSERT INTO dati_class (nrec, \"4\") VALUES (401, 'MEDICA-FI1')");
    for (const char* t : {"dati_puri", "dati_calc"}) db_alimenti.esegui(std::string("INSERT INTO ") + t + " (nrec) VALUES (401)");
    db_alimenti.esegui("INSERT INTO dati_inp (nrec, \"1\", \"2\") VALUES (401, 90, 1000)");
    riempi_elenco_razione();
    struct Caso {
        const char* nome;
        int da, a;            // rows selected
        const char* domanda;
        float pg;             // average crude protein
        float quanti_pg;      // feeds that gave it
        const char* categoria;  // of the feed whose texts the average takes
    } casi[] = {
        {"fino alla riga vuota: tutti i trovati", 3, 7, "a tutti gli alimenti trovati", 15.0001f, 2, "F.FIENO"},
        {"le righe elencate", 3, 5, "agli alimenti selezionati", 15.0001f, 2, "F.FIENO"},
        {"righe da 4 a 6", 4, 6, "agli alimenti selezionati", 20.0001f, 1, "F.FIENO"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The average before has the first feed's code: it would be found too.
        for (const char* t : {"dati_class", "dati_inp", "dati_puri", "dati_calc"})
            db_alimenti.esegui(std::string("DELETE FROM ") + t + " WHERE nrec = 402");
        apri_e_cerca(6, "MEDICA-FI1,MEDICA-FI2,POLIFITA-FI");
        ASSERT_EQ(n_trovati, 4);
        ASSERT_EQ(Ricerca.Grid3.TextMatrix(6, 0), "401");
        seleziona_righe(c.da, c.a);
        d.ok_annulla(c.domanda, ui::risposta_ok);
        Ricerca.Command4.Click();
        EXPECT_TRUE(d.finiti());
        EXPECT_EQ(nrec_corrente, 402);
        EXPECT_FLOAT_EQ(valore(2, 402, 2).singola(), c.pg);
        EXPECT_FLOAT_EQ(valori_masc[1][102], c.quanti_pg);
        EXPECT_EQ(valore(1, 402, 3), db::Valore("Media"));
        EXPECT_TRUE(valore(1, 402, 1).null() || valore(1, 402, 1) == db::Valore(""));
        EXPECT_EQ(valore(1, 402, 2), db::Valore(c.categoria));
        EXPECT_EQ(valore(1, 402, 13).testo().substr(0, 10), data_oggi());
        EXPECT_TRUE(MDIalimenti.Visible());
        EXPECT_EQ(pos_alimento_attivo, 1);  // the next free place of the set
    }
}

// With all found feeds averaged, those on other pages count too.
TEST_F(ProgrammaRicerca, LaMediaDiTuttiContaAncheLeAltrePagine) {
    riempi_elenco_razione();
    Ricerca.Grid3.Height(265 * 5);  // two feeds a page
    apri_e_cerca(6, "MEDICA-FI1,MEDICA-FI2,POLIFITA-FI");
    ASSERT_EQ(Ricerca.Grid3.Rows(), 6);
    seleziona_righe(3, 5);
    d.ok_annulla("a tutti gli alimenti trovati", ui::risposta_ok);
    Ricerca.Command4.Click();
    EXPECT_FLOAT_EQ(valori_masc[1][101], 3);  // dry matter of all three
    EXPECT_TRUE(dyn_ricerca.eof());
}

TEST_F(ProgrammaRicerca, IlRicalcoloRiscriveSoloICalcolati) {
    const float ufl = valore(4, 1, 14).singola();
    ASSERT_GT(ufl, 0);
    const db::Valore pg = valore(2, 1, 2);
    db_alimenti.esegui("UPDATE dati_calc SET \"14\" = 0 WHERE nrec = 1");
    apri_e_cerca(3, "MEDICA-FI1");
    seleziona_righe(3, 3);
    Ricerca.Command4.Click();
    EXPECT_EQ(Ricerca.Grid3.TextMatrix(3, 0), "ricalcolato");
    EXPECT_NEAR(valore(4, 1, 14).singola(), ufl, 0.002);
    EXPECT_EQ(valore(2, 1, 2), pg);
}

TEST_F(ProgrammaRicerca, LeUsciteSecondoIlLavoro) {
    // Mode 6 opened outside the workspace (closed), the set still without feeds.
    MDIalimenti.Command5.Click();
    ASSERT_EQ(modo_precedente, 0);
    apri_e_cerca(6, "MEDICA-FI1");
    d.avviso("Non si può abbandonare senza almeno un alimento nella razione");
    Ricerca.Command2.Click();
    EXPECT_EQ(modo_lavoro, 6);
    int invio = 13;
    Ricerca.Text1.Text("1");
    Ricerca.Text1.KeyPress(invio);
    Ricerca.Command2.Click();
    // The main window's activation took the request: the ration workspace
    // on the set's first feed.
    EXPECT_NE(appoggio, "da_alimenti");
    EXPECT_EQ(modo_lavoro, 8);
    EXPECT_EQ(modo_formula, 0);
    EXPECT_EQ(n_alimenti, 1);
    EXPECT_TRUE(MDIalimenti.Visible());
    MDIalimenti.Command5.Click();
    appoggio.clear();  // the scratch value the workspace's display left

    // Deletion opened from the idle main window: idle again.
    apri_e_cerca(4, "MEDICA-FI1");
    Ricerca.Command2.Click();
    EXPECT_EQ(modo_lavoro, 0);
    EXPECT_TRUE(appoggio.empty());

    // Export: the second database closed.
    db_secondo = cartella.file("db-vuoto.mdb");
    db_alimenti2 = db::Database::apri(db_secondo);
    tab_dati2[1] = db_alimenti2.apri_tabella("dati_class");
    apri_e_cerca(15, "MEDICA-FI1");
    Ricerca.Command2.Click();
    EXPECT_FALSE(db_alimenti2.aperto());
    EXPECT_FALSE(tab_dati2[1].aperto());
    EXPECT_EQ(modo_lavoro, 0);
}

}  // namespace
}  // namespace mangora::test
