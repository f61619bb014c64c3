// Closing and leaving as a user does, drawn off screen: the program closed
// from the feed-add mode, the modes left with the menus of an open set, and
// the panel's buttons that empty the masks or add a group.
#include "scenario/programma_scenario.h"

namespace mangora::test {
namespace {

class Chiusura : public Scenario {
protected:
    // "Nuova razione" from the launcher, its first group of dairy cows.
    void nuova_razione() {
        boxes->ok_annulla("Sicuro di voler iniziare una nuova razione?", ui::risposta_ok);
        premi(Internet.Command8);
        boxes->input_box("nome del nuovo gruppo", std::string("Vacche"));
        scegli(MDIalimenti.Combo1, 1);
        ASSERT_TRUE(boxes->finiti());
        ASSERT_EQ(modo_lavoro, 8);
    }
    // The feeds of the set's working copy.
    static int alimenti_nel_set() {
        int n = 0;
        tab_alimenti_set.indice("posizione");
        for (tab_alimenti_set.move_first(); !tab_alimenti_set.eof(); tab_alimenti_set.move_next())
            if (tab_alimenti_set("posizione").numero() > 0) ++n;
        return n;
    }
    // The main window's close box.
    void chiudi_finestra() {
        principale()->close();
        aspetta();
    }
};

// The workspace, "Aggiungi alimenti dal data-base", a feed shown in the
// masks with "Registra in razione" and "Registra nel DB" down; the program
// closed: the feed is added once, the database question comes once, and the
// exit offers to save the ration.
TEST_F(Chiusura, DalModoAggiuntaAlimentiAggiungeUnaVoltaEChiedeDiSalvare) {
    nuova_razione();
    voce("Aggiungi_alimenti_db")->trigger();
    aspetta();
    ASSERT_EQ(modo_lavoro, 6);
    ASSERT_EQ(modo_precedente, 8);
    aggiungi_dalla_ricerca({{"F.FIENO", "MEDICA", 2}}, ui::risposta_si);
    ASSERT_EQ(nrec_corrente, 2);
    FormMDIalimenti& m = MDIalimenti;
    for (ui::SSRibbon* g : {&m.GroupPush3D4, &m.GroupPush3D5})
        if (!g->Value()) premi(*g);
    ASSERT_EQ(alimenti_nel_set(), 0);
    boxes->ok_annulla("Sicuro di voler chiudere Mangora?", ui::risposta_ok)
        .si_no("Sicuro di voler registrare anche nel database", ui::risposta_no)
        .si_no_annulla("Razione modificata e non salvata. Salvare", ui::risposta_no);
    chiudi_finestra();
    EXPECT_TRUE(boxes->finiti());
    EXPECT_TRUE(ui::qt::Renderer::finito());
    EXPECT_EQ(alimenti_nel_set(), 1);
}

// The requirements of a new ration left with "Abbandona": the feed-add mode
// without a feed. Closing the program there offers to save the ration,
// whatever menus the modes left.
TEST_F(Chiusura, DalModoAggiuntaSenzaAlimentiChiedeDiSalvare) {
    nuova_razione();
    voce("Edita_fabbisogni")->trigger();
    aspetta();
    premi(MDIalimenti.Command6);  // "Abbandona"
    ASSERT_EQ(modo_lavoro, 6);
    ASSERT_EQ(set_modificato, 1);
    boxes->ok_annulla("Sicuro di voler chiudere Mangora?", ui::risposta_ok)
        .si_no_annulla("Razione modificata e non salvata. Salvare", ui::risposta_annulla);
    chiudi_finestra();
    EXPECT_TRUE(boxes->finiti());
    EXPECT_FALSE(ui::qt::Renderer::finito());
}

// The same, a feed added from the search and the search left: the ration's
// workspace; closed, the set open and idle, with its feed-database menu.
TEST_F(Chiusura, ChiusaLaRazioneIlDataBaseTornaAttivo) {
    nuova_razione();
    voce("Edita_fabbisogni")->trigger();
    aspetta();
    premi(MDIalimenti.Command6);  // "Abbandona"
    ASSERT_EQ(modo_lavoro, 6);
    aggiungi_dalla_ricerca({{"F.FIENO", "MEDICA", 2}});
    premi(Ricerca.Command2);  // "Esci"
    ASSERT_EQ(modo_lavoro, 8);
    premi(MDIalimenti.Command5);  // "CHIUDI Razione"
    ASSERT_EQ(modo_lavoro, 0);
    for (const char* nome : {"Data_base", "Razioni", "Configura", "Calcolo_manuale", "edita"})
        EXPECT_TRUE(voce(nome)->isEnabled()) << nome;
    EXPECT_TRUE(boxes->finiti());
}

// "Nuova razione", a category, Cancel in the name box: a category chosen
// again asks for the name again and makes the ration.
TEST_F(Chiusura, NomeDelPrimoGruppoAnnullatoSiChiedeDiNuovo) {
    boxes->ok_annulla("Sicuro di voler iniziare una nuova razione?", ui::risposta_ok);
    premi(Internet.Command8);
    boxes->input_box("nome del nuovo gruppo", std::nullopt);
    scegli(MDIalimenti.Combo1, 1);
    ASSERT_TRUE(boxes->finiti());
    EXPECT_NE(modo_lavoro, 8);
    boxes->input_box("nome del nuovo gruppo", std::string("Vacche"));
    scegli(MDIalimenti.Combo1, 1);
    EXPECT_TRUE(boxes->finiti());
    EXPECT_EQ(modo_lavoro, 8);
    EXPECT_EQ(MDIalimenti.Combo2.Text(), "Vacche");
}

// A ration with a feed, closed without saving; "Nuova formula": its
// workspace starts with no feed.
TEST_F(Chiusura, NuovaFormulaSenzaGliAlimentiDellaRazioneChiusa) {
    nuova_razione();
    voce("Edita_fabbisogni")->trigger();
    aspetta();
    premi(MDIalimenti.Command6);  // "Abbandona"
    aggiungi_dalla_ricerca({{"F.FIENO", "MEDICA", 2}});
    premi(Ricerca.Command2);  // "Esci"
    ASSERT_EQ(n_alimenti, 1);
    premi(MDIalimenti.Command5);  // "CHIUDI Razione"
    boxes->si_no_annulla("Razione modificata e non salvata. Salvare", ui::risposta_no);
    voce("Chiudi_razione")->trigger();
    aspetta();
    boxes->ok_annulla("Sicuro di voler iniziare una nuova formula?", ui::risposta_ok)
        .input_box("nome del nuovo gruppo", std::string("Nucleo"));
    voce("Nuova_formula")->trigger();
    aspetta();
    ASSERT_TRUE(boxes->finiti());
    ASSERT_EQ(modo_lavoro, 8);
    ASSERT_EQ(modo_formula, 1);
    EXPECT_EQ(n_alimenti, 0);
    // Its mixes from the first row, no feed of the ration.
    EXPECT_EQ(Trim(lab_maschera[2][1].Caption()).substr(0, 6), "Mix 1s");
    for (int r = 1; r <= 40; ++r) EXPECT_EQ(lab_maschera[2][r].Caption().find("MEDICA"), std::string::npos) << r;
    foto("chiusura_nuova_formula.png");
}

}  // namespace
}  // namespace mangora::test
