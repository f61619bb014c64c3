// Closing and leaving as a user does, drawn off screen: the program closed
// from the feed-add mode, the modes left with the menus of an open set, and
// the panel's buttons that empty the masks or add a group.
#include "scenario/programma_scenario.h"

namespace mangora::test {
namespace {

class Chiusura : public Scenario {
protected:
    // The same, its requirements left with "Abbandona" for the feed
    // search, a hay found there and added, the search left: the workspace
    // with one feed.
    void razione_con_un_alimento() {
        ASSERT_NO_FATAL_FAILURE(nuova_razione());
        voce("Edita_fabbisogni")->trigger();
        aspetta();
        premi(MDIalimenti.Command6);  // "Abbandona"
        ASSERT_EQ(modo_lavoro, 6);
        aggiungi_dalla_ricerca({{"F.FIENO", "MEDICA", 2}});
        // The search's right-hand heading kept, no empty list over it.
        EXPECT_TRUE(renderer->widget(Ricerca.Label2)->isVisible());
        EXPECT_FALSE(renderer->widget(Ricerca.Combo1)->isVisible());
        foto_finestra(Ricerca, "chiusura_ricerca.png");
        premi(Ricerca.Command2);  // "Esci"
        ASSERT_EQ(modo_lavoro, 8);
        ASSERT_EQ(n_alimenti, 1);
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
    // The lightest of the darkest pixels of a drawn button: its caption's
    // ink, black on a usable button.
    int inchiostro(ui::Control& c) {
        const QImage foto = renderer->widget(c)->grab().toImage();
        int scuro = 255;
        for (int y = 0; y < foto.height(); ++y)
            for (int x = 0; x < foto.width(); ++x) scuro = std::min(scuro, qGray(foto.pixel(x, y)));
        return scuro;
    }
};

// The workspace, "Aggiungi alimenti dal data-base", a feed shown in the
// masks with "Registra in razione" and "Registra nel DB" down; the program
// closed: the feed is added once, the database question comes once, and the
// exit offers to save the ration.
TEST_F(Chiusura, DalModoAggiuntaAlimentiAggiungeUnaVoltaEChiedeDiSalvare) {
    ASSERT_NO_FATAL_FAILURE(nuova_razione());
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
    ASSERT_NO_FATAL_FAILURE(nuova_razione());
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
    ASSERT_NO_FATAL_FAILURE(razione_con_un_alimento());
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
    ASSERT_NO_FATAL_FAILURE(razione_con_un_alimento());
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

// "Nuovo fabb." in the ration workspace: a category from the list dropped
// open, the name asked, one group more.
TEST_F(Chiusura, NuovoFabbisognoAggiungeUnGruppo) {
    FormMDIalimenti& m = MDIalimenti;
    ASSERT_NO_FATAL_FAILURE(razione_con_un_alimento());
    premi(m.Option1);
    ASSERT_EQ(m.Command1.Caption(), "Nuovo fabb.");
    const int gruppi = m.Combo2.ListCount();
    premi(m.Command1);
    ASSERT_EQ(sottostato, 1);
    ASSERT_EQ(m.Combo1.List(2), "3 - Manze");
    boxes->input_box("Digita il nome del nuovo gruppo", std::string("Manze"));
    scegli(m.Combo1, 2);
    EXPECT_TRUE(boxes->finiti());
    EXPECT_EQ(m.Combo2.ListCount(), gruppi + 1);
    EXPECT_EQ(indice_di(m.Combo2, "Manze") >= 0, true);
    EXPECT_EQ(testi_masc[1][2], "3 - Manze");
    EXPECT_EQ(sottostato, 0);
    EXPECT_EQ(modo_lavoro, 8);
}

// In a formula set the formula category is taken at once: only the name.
TEST_F(Chiusura, NuovoFabbisognoInFormula) {
    FormMDIalimenti& m = MDIalimenti;
    boxes->ok_annulla("Sicuro di voler iniziare una nuova formula?", ui::risposta_ok)
        .input_box("nome del nuovo gruppo", std::string("Nucleo"));
    premi(Internet.Command3);
    ASSERT_TRUE(boxes->finiti());
    ASSERT_EQ(modo_lavoro, 8);
    premi(m.Option1);
    const int gruppi = m.Combo2.ListCount();
    boxes->input_box("Digita il nome del nuovo gruppo", std::string("Nucleo 2"));
    premi(m.Command1);
    EXPECT_TRUE(boxes->finiti());
    EXPECT_EQ(m.Combo2.ListCount(), gruppi + 1);
}

// "Data-Base" → "Aggiungi alimenti": a new feed typed in, then "Svuota
// maschere": every text empty, every value 0 but the dry matter, 100.
TEST_F(Chiusura, SvuotaMaschereDelNuovoAlimento) {
    FormMDIalimenti& m = MDIalimenti;
    ASSERT_NO_FATAL_FAILURE(nuova_razione());
    premi(m.Command5);  // "CHIUDI Razione"
    voce("Aggiungi")->trigger();
    aspetta();
    ASSERT_EQ(modo_lavoro, 1);
    digita(1, 5, "PROVA");
    digita(2, 2, "12");
    ASSERT_EQ(testi_masc[1][5], "PROVA");
    ASSERT_NEAR(valori_masc[1][2], 12, 1e-3);
    ASSERT_EQ(m.Command3D2.ToolTipText(), "Svuota maschere");
    premi(m.Command3D2);
    EXPECT_TRUE(boxes->finiti());
    EXPECT_EQ(modo_lavoro, 1);
    for (int k = 1; k <= 4; ++k) {
        ASSERT_EQ(prima_voce_maschera[k], 1);
        for (int r = 1; r <= n_voci_maschera[k]; ++r) {
            // The rows shown, each in its box.
            const std::string testo = r <= righe_masc ? Trim(txt_maschera[k][r].Text()) : std::string();
            if (k == 1) {
                EXPECT_EQ(testi_masc[1][r], "") << r;
                EXPECT_EQ(testo, "") << r;
                continue;
            }
            const float atteso = k == 2 && r == 1 ? 100 : 0;
            EXPECT_FLOAT_EQ(valori_masc[k - 1][r], atteso) << k << " " << r;
            if (!testo.empty()) EXPECT_FLOAT_EQ(static_cast<float>(numero(testo)), atteso) << k << " " << r;
        }
    }
    foto("chiusura_svuota_maschere.png");
}

// "Data-Base" → "Edita/Correggi", a feed shown and closed, the search in
// front, "Esci": the idle main window with its menus, no box.
TEST_F(Chiusura, EsciDallaCorrezioneTornaAllaFinestraPrincipale) {
    voce("edita")->trigger();
    aspetta();
    ASSERT_EQ(modo_lavoro, 2);
    ASSERT_TRUE(Ricerca.Visible());
    premi(Ricerca.Command1);  // "Cerca "
    boxes->si_no("Vuoi visualizzare l'alimento per la correzione?", ui::risposta_si);
    clic_cella(Ricerca.Grid3, 3, 0, false);
    ASSERT_TRUE(boxes->finiti());
    ASSERT_GT(nrec_corrente, 0);
    boxes->si_no_annulla("Parametri calcolati non correttamente", ui::risposta_no);
    if (MDIalimenti.GroupPush3D4.Value()) boxes->si_no("copia storica", ui::risposta_no);
    premi(MDIalimenti.Command5);  // "CHIUDI Alimento"
    ASSERT_TRUE(boxes->finiti());
    // The search window in front, as the user's click on it makes it.
    renderer->finestra(Ricerca)->activateWindow();
    aspetta();
    ASSERT_EQ(ui::Form::attiva_ora(), &Ricerca);
    premi(Ricerca.Command2);  // "Esci"
    EXPECT_TRUE(boxes->finiti());
    EXPECT_EQ(modo_lavoro, 0);
    EXPECT_FALSE(Ricerca.Visible());
    EXPECT_TRUE(MDIalimenti.Visible());
    EXPECT_TRUE(principale()->isVisible());
    EXPECT_TRUE(voce("Data_base")->isEnabled());
}

// "Svuota maschere" where no command empties the masks (the requirements,
// a configuration): shown, not to be pressed.
TEST_F(Chiusura, SvuotaMaschereSenzaComandoENonAttivo) {
    auto mostrato_spento = [&](const char* dove) {
        QWidget* w = renderer->widget(MDIalimenti.Command3D5);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible()) << dove;
        EXPECT_FALSE(w->isEnabled()) << dove;
    };
    voce("Rapporti_parametri")->trigger();
    aspetta();
    ASSERT_EQ(modo_lavoro, 36);
    mostrato_spento("rapporti");
    premi(MDIalimenti.Command6);  // "Abbandona"
    ASSERT_EQ(modo_lavoro, 0);
    ASSERT_NO_FATAL_FAILURE(nuova_razione());
    voce("Edita_fabbisogni")->trigger();
    aspetta();
    ASSERT_EQ(modo_lavoro, 5);
    mostrato_spento("fabbisogni");
    EXPECT_TRUE(boxes->finiti());
}

// The characteristics window of a new ration: every row's unit ends at the
// same place, just left of the gauges, within the width of one blank.
TEST_F(Chiusura, UnitaDelleCaratteristicheAllineate) {
    ASSERT_NO_FATAL_FAILURE(nuova_razione());
    const ui::Label& prima = lab_grafico[1];
    const float blank = prima.TextWidth(" "), fine = gauge_grafico[1].Left() - 100;
    int righe = 0;
    for (int i = 1; i <= righe_razione; ++i) {
        const ui::Label& l = lab_grafico[i];
        if (!l.Visible() || Trim(l.Caption()).empty()) continue;
        ++righe;
        EXPECT_NEAR(l.TextWidth(l.Caption()), fine, blank) << l.Caption();
    }
    EXPECT_GT(righe, 10);
    foto("chiusura_caratteristiche.png");
}

// A new feed begun and abandoned, then "Edita/Correggi" → "Esci" at once:
// the idle main window, no box.
TEST_F(Chiusura, EsciDallaCorrezioneDopoUnAlimentoAbbandonato) {
    voce("Aggiungi")->trigger();
    aspetta();
    ASSERT_EQ(modo_lavoro, 1);
    premi(MDIalimenti.Command6);  // "Abbandona"
    ASSERT_EQ(modo_lavoro, 0);
    voce("edita")->trigger();
    aspetta();
    ASSERT_EQ(modo_lavoro, 2);
    renderer->finestra(Ricerca)->activateWindow();
    aspetta();
    premi(Ricerca.Command2);  // "Esci"
    EXPECT_TRUE(boxes->finiti());
    EXPECT_EQ(modo_lavoro, 0);
    EXPECT_TRUE(principale()->isVisible());
}

// "Nuova razione" with its first group: the feeds found for it wait in
// the panel's grid, which leaves each of the panel's commands under the
// user's mouse, "Salva", "CHIUDI Razione" and "Abbandona" among them.
TEST_F(Chiusura, TrovatiDellaNuovaRazioneLascianoIComandiRaggiungibili) {
    ASSERT_NO_FATAL_FAILURE(nuova_razione());
    ASSERT_EQ(n_alimenti, 0);
    ASSERT_TRUE(renderer->widget(MDIalimenti.Grid1)->isVisible());
    foto("chiusura_trovati_nuova_razione.png");
    FormMDIalimenti& m = MDIalimenti;
    for (ui::CommandButton* b :
         {&m.Command1, &m.Command2, &m.Command3, &m.Command4, &m.Command7, &m.Command5, &m.Command6}) {
        QWidget* w = renderer->widget(*b);
        ASSERT_TRUE(w->isVisible()) << b->Name();
        QWidget* sotto = QApplication::widgetAt(w->mapToGlobal(w->rect().center()));
        EXPECT_EQ(sotto, w) << b->Name() << " " << b->Caption() << " under "
                            << (sotto ? sotto->objectName().toStdString() : "nothing");
    }
}

// The same, "Edita Fabbisogni" while the found feeds wait: the grid goes
// with the workspace, no feed is taken there. Closed, the set without feeds
// goes on to the search; a feed added there, the workspace closed: the
// idle main window with every menu of an open ration set.
TEST_F(Chiusura, FabbisogniDuranteLaRicercaDellaNuovaRazione) {
    ASSERT_NO_FATAL_FAILURE(nuova_razione());
    ASSERT_TRUE(renderer->widget(MDIalimenti.Grid1)->isVisible());
    voce("Edita_fabbisogni")->trigger();
    aspetta();
    ASSERT_EQ(modo_lavoro, 5);
    EXPECT_FALSE(renderer->widget(MDIalimenti.Grid1)->isVisible());
    ASSERT_EQ(MDIalimenti.Command5.Caption(), "CHIUDI Fabbisogni");
    premi(MDIalimenti.Command5);
    ASSERT_EQ(modo_lavoro, 6);
    ASSERT_TRUE(Ricerca.Visible());
    aggiungi_dalla_ricerca({{"F.FIENO", "MEDICA", 2}});
    premi(Ricerca.Command2);  // "Esci"
    ASSERT_EQ(modo_lavoro, 8);
    ASSERT_EQ(n_alimenti, 1);
    ASSERT_EQ(MDIalimenti.Command5.Caption(), "CHIUDI Razione");
    premi(MDIalimenti.Command5);
    EXPECT_EQ(modo_lavoro, 0);
    for (const char* nome : {"Razioni", "Data_base", "Configura", "Esci", "Calcolo_manuale", "Edita_fabbisogni"})
        EXPECT_TRUE(voce(nome)->isEnabled()) << nome;
    EXPECT_TRUE(boxes->finiti());
}

// The requirements and the set's feeds opened from a ration with a feed:
// the panel's five buttons under the options do nothing there, and are
// drawn so, their captions grey beside the black of "CHIUDI".
TEST_F(Chiusura, ComandiDelPannelloSpentiSiVedonoSpenti) {
    ASSERT_NO_FATAL_FAILURE(nuova_razione_con({"2"}));
    FormMDIalimenti& m = MDIalimenti;
    premi(m.Option1);  // "Fabbisogni": the captions of the group commands
    for (const char* menu : {"Edita_fabbisogni", "Edita_alimenti"}) {
        SCOPED_TRACE(menu);
        voce(menu)->trigger();
        aspetta();
        ASSERT_TRUE(modo_lavoro == 5 || modo_lavoro == 7) << modo_lavoro;
        foto(modo_lavoro == 5 ? "chiusura_comandi_spenti_fabbisogni.png" : "chiusura_comandi_spenti_alimenti.png");
        const int chiudi = inchiostro(m.Command5);
        for (ui::CommandButton* b : {&m.Command1, &m.Command2, &m.Command3, &m.Command4, &m.Command7}) {
            QWidget* w = renderer->widget(*b);
            ASSERT_TRUE(w->isVisible()) << b->Caption();
            EXPECT_FALSE(w->isEnabled()) << b->Caption();
            EXPECT_GT(inchiostro(*b), chiudi + 60) << b->Caption();
        }
        premi(m.Command5);  // "CHIUDI": back to the workspace
        ASSERT_EQ(modo_lavoro, 8);
    }
    EXPECT_TRUE(boxes->finiti());
}

}  // namespace
}  // namespace mangora::test
