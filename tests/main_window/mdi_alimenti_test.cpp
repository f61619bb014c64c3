#include "main_window/mdi_alimenti.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/stato.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "sets/database_set.h"
#include "sets/stato.h"
#include "main_window/mostramasc.h"
#include "main_window/stato.h"
#include "parameters/stato.h"
#include "platform/ui/ambiente.h"
#include "support/dialoghi_scriptati.h"
#include "sostituto.h"
#include "tabelle_parametri.h"

namespace mangora {
namespace {

using test::DialoghiScriptati;
using test::Sostituto;

// The main window laid out for a screen of these pixels at 15 twips each,
// the screen given back after.
void disposto_su_schermo(int larghezza_px, int altezza_px) {
    const float tpp = ui::Screen.TwipsPerPixelX();
    const int larghezza = static_cast<int>(ui::Screen.Width() / tpp), altezza = static_cast<int>(ui::Screen.Height() / tpp);
    ui::Screen.imposta(larghezza_px, altezza_px, 96);
    mostramasc();
    ui::Screen.imposta(larghezza, altezza, 1440.0 / tpp);
}

class FinestraPrincipale : public ::testing::Test {
protected:
    void SetUp() override {
        azzera_stato_main_window();
        azzera_stato_parameters();
        DialoghiScriptati d;
        MDIalimenti.Load();
        // A ration set open: its feeds' menu item on.
        MDIalimenti.Aggiungi_alimenti.Enabled(true);
        MDIalimenti.aggiungi_alimenti_f.Enabled(false);
    }
    void TearDown() override { azzera_stato_main_window(); }
    test::TabelleParametri tabelle;
};

TEST_F(FinestraPrincipale, IlCaricamentoPreparaValoriEStriscia) {
    DialoghiScriptati d;
    MDIalimenti.Combo5.Clear();
    MDIalimenti.Form_Load();
    EXPECT_DOUBLE_EQ(ss_mix_default, 0.87);
    EXPECT_EQ(file_set_uso, "alfarazi.mdb");
    EXPECT_EQ(spazi_allinea, std::string(16, ' '));
    EXPECT_EQ(spazi_nomi, std::string(60, ' '));
    EXPECT_EQ(lung_spazi_nomi, 60);
    EXPECT_GT(larg_spazi_nomi, 0);
    EXPECT_EQ(MDIalimenti.WindowState(), ui::vbMaximized);
    EXPECT_TRUE(MDIalimenti.Visible());
    EXPECT_TRUE(MDIalimenti.Picture1.Visible() && MDIalimenti.Picture1.Enabled());
    EXPECT_TRUE(MDIalimenti.Picture2.Visible());
    EXPECT_FALSE(MDIalimenti.Picture2.Enabled());
    EXPECT_EQ(MDIalimenti.Combo3.Text(), "SUINI");
    EXPECT_TRUE(MDIalimenti.tutti_i_parametri.Checked());
    EXPECT_TRUE(d.finiti());

    // The parameter list: input abbreviations up to the first row without
    // one, then the pure and the calculated ones, in table order.
    std::vector<std::string> elenco;
    for (int i = 0; i < MDIalimenti.Combo5.ListCount(); ++i) elenco.push_back(MDIalimenti.Combo5.List(i));
    EXPECT_EQ(elenco, (std::vector<std::string>{"SS", "PG", "A", "UFL"}));
}

// A screen 1024 pixels wide at 15 twips each: the strip and the panel
// fitted to it by the load; the two title frames grey and empty.
TEST_F(FinestraPrincipale, StrisciaEPannelloDallaLarghezzaDelloSchermo) {
    FormMDIalimenti& m = MDIalimenti;
    disposto_su_schermo(1024, 768);
    const float pulsante = (6912 - 120) / 5.0f;
    struct Caso {
        ui::Control& c;
        float left, width;
    } casi[] = {
        {m.Combo3, 50, 3072},         {m.Combo4, 3122, 3072},        {m.Label2, 6194, 9166},
        {m.Combo1, 6194, 6912},       {m.Label8, 6194, 6912},        {m.Label12, 6194, 6912},
        {m.Label6, 13136, 2150.4f},   {m.Command5, 13186, 1935.36f}, {m.Command6, 13186, 1935.36f},
        {m.Command1, 6254, pulsante}, {m.Command7, 6254 + 4 * pulsante, pulsante},
        {m.Text1, m.Label5.Left() + 6144 - 120 - 1000, 1000},
    };
    for (const Caso& c : casi) {
        EXPECT_NEAR(c.c.Left(), c.left, 0.01) << c.c.Name();
        EXPECT_NEAR(c.c.Width(), c.width, 0.01) << c.c.Name();
    }
    // The found-feeds grid over the left column only, down to the group list's foot.
    EXPECT_NEAR(m.Grid1.Left() + m.Grid1.Width(), 30 + 6144, 0.01);
    EXPECT_NEAR(m.Grid1.Top() + m.Grid1.Height(), m.Combo2.Top() + m.Combo2.Height(), 0.01);
    EXPECT_NEAR(m.Command3D1.Left(), 6254, 0.01);
    EXPECT_NEAR(m.Command3D9.Left(), 6254 + 8 * m.Command3D1.Width(), 0.01);
    EXPECT_NEAR(m.Option1.Left() + m.Option1.Width() / 2, 6194 + 6912 / 2.0, 0.01);
    for (ui::Label* l : {&m.Label8, &m.Label9}) {
        EXPECT_EQ(l->BackColor(), ui::colore::rgb(0x80, 0x80, 0x80));
        EXPECT_EQ(l->Caption(), "");
    }
}

// A screen 3840 pixels wide at 15 twips each (57600 twips): the sums of the
// ration layout pass 32767, the panel is laid out all the same and the four
// mask windows are made side by side, without an error box.
TEST_F(FinestraPrincipale, SchermoMoltoLargoSenzaErrori) {
    DialoghiScriptati d;
    FormMDIalimenti& m = MDIalimenti;
    disposto_su_schermo(3840, 2160);
    EXPECT_TRUE(d.mostrati.empty());
    EXPECT_EQ(colonne_maschere[3][2][1], 22040);
    EXPECT_EQ(colonne_maschere[3][2][2], 33060);
    EXPECT_EQ(colonne_maschere[2][1][1], 6912);
    EXPECT_NEAR(m.Combo3.Width(), 11520, 0.01);
    EXPECT_NEAR(m.Label6.Left(), 23040 + 50 + 25920 + 30, 0.01);
    // Mask windows 9195, 15336, 15336 and 15336 wide, the fourth from 39868.
    EXPECT_EQ(larg_maschera, 15336);
    EXPECT_EQ(sin_maschera, 1 + 9195 + 15336 + 15336);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(finestre_maschera(k).Caption(), k == 1 ? "Testo" : "Dati");
        EXPECT_EQ(finestre_maschera(k).Tag(), std::to_string(k));
    }
}

TEST_F(FinestraPrincipale, UnPassoFallitoDelCaricamentoLoDiceEFermaIlCaricamento) {
    DialoghiScriptati d;
    tab_param[3] = {};
    MDIalimenti.Combo5.Clear();
    d.avviso("Errore nella sub Mdi_load\r91");
    MDIalimenti.Form_Load();
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(MDIalimenti.Combo5.ListCount(), 2);
}

TEST_F(FinestraPrincipale, AnnullareLaChiusuraNonCambiaNulla) {
    DialoghiScriptati d;
    modo_lavoro = 8;
    int chiusure = 0;
    Sostituto s(MDIalimenti.Command5.Click, [&] { ++chiusure; });
    d.ok_annulla("Sicuro di voler chiudere Mangora?", ui::risposta_annulla);
    EXPECT_FALSE(MDIalimenti.chiusura_utente());
    EXPECT_TRUE(MDIalimenti.caricata());
    EXPECT_EQ(modo_lavoro, 8);
    EXPECT_EQ(chiusure, 0);
    EXPECT_TRUE(d.finiti());
    EXPECT_EQ(d.mostrati.at(0).titolo, "Avviso");
}

// OK at the confirmation: the mode's own close command runs (here a mode
// that stores nothing and resets the main window), then the exit ends the
// program; from the idle window no close runs. The feed-add mode's close,
// which leads on to the workspace, is driven in the scenario's windows.
TEST_F(FinestraPrincipale, ChiusuraConfermataChiudeIlModoEdEsce) {
    for (int modo : {0, 3, 15}) {
        DialoghiScriptati d;
        modo_lavoro = static_cast<std::int16_t>(modo);
        MDIalimenti.Command5.Caption("CHIUDI");
        d.ok_annulla("Sicuro di voler chiudere Mangora?", ui::risposta_ok);
        EXPECT_THROW(MDIalimenti.chiusura_utente(), ui::FineProgramma) << modo;
        EXPECT_EQ(modo_lavoro, 0) << modo;
        // The close resets the main window, its captions with it.
        EXPECT_EQ(MDIalimenti.Command5.Caption(), modo == 0 ? "CHIUDI" : "") << modo;
        EXPECT_TRUE(d.finiti()) << modo;
    }
}

TEST_F(FinestraPrincipale, LaFinestraNonSiScaricaMai) {
    int cancel = 0;
    MDIalimenti.Form_Unload(cancel);
    EXPECT_EQ(cancel, 1);
}

// "Esci" with a modified set: Yes saves and ends, No ends without saving,
// Cancel keeps the program running; so does Yes when the save dialog is
// cancelled or the save fails, the set still marked modified.
TEST_F(FinestraPrincipale, EsciConSetModificatoSalvaOResta) {
    struct Caso {
        const char* nome;
        int risposta;
        std::string file;      // the set's file; empty: the save dialog asks
        bool dialogo_annullato;
        bool errore;
        bool finisce;
    };
    const std::string cartella = dir_programma;
    const Caso casi[] = {
        {"si", ui::risposta_si, cartella + "a.r50", false, false, true},
        {"no", ui::risposta_no, cartella + "b.r50", false, false, true},
        {"annulla", ui::risposta_annulla, cartella + "c.r50", false, false, false},
        {"dialogo annullato", ui::risposta_si, "", true, false, false},
        {"salvataggio fallito", ui::risposta_si, cartella + "manca/d.r50", false, true, false},
    };
    for (const Caso& c : casi) {
        DialoghiScriptati d;
        Apri_alfavinc(dir_programma, "alfarazi.mdb");
        file_set = c.file;
        set_modificato = 1;
        d.si_no_annulla("Razione modificata e non salvata. Salvare", c.risposta);
        if (c.dialogo_annullato) d.file(std::nullopt);
        if (c.errore) d.avviso("Errore nella sub Mdi_Salva_razione_Click");
        bool finito = false;
        try {
            MDIalimenti.Esci.Click();
        } catch (const ui::FineProgramma&) {
            finito = true;
        }
        EXPECT_EQ(finito, c.finisce) << c.nome;
        EXPECT_EQ(set_modificato, c.risposta == ui::risposta_si && c.finisce ? 0 : 1) << c.nome;
        EXPECT_EQ(std::filesystem::exists(c.file), c.risposta == ui::risposta_si && c.finisce) << c.nome;
        EXPECT_EQ(d.mostrati.at(0).titolo, "Avvertimento");
        EXPECT_TRUE(d.finiti()) << c.nome;
    }
    file_set.clear();
}

TEST_F(FinestraPrincipale, EsciConSetDiFormuleChiedeDellaFormula) {
    DialoghiScriptati d;
    set_modificato = 1;
    MDIalimenti.Aggiungi_alimenti.Enabled(false);
    MDIalimenti.aggiungi_alimenti_f.Enabled(true);
    d.si_no_annulla("Formula modificata e non salvata. Salvare", ui::risposta_no);
    EXPECT_THROW(MDIalimenti.Esci.Click(), ui::FineProgramma);
    EXPECT_TRUE(d.finiti());
}

TEST_F(FinestraPrincipale, EsciSenzaModificheLasciaIlFoglioSenzaDomande) {
    DialoghiScriptati d;
    foglio_aperto = 1;
    EXPECT_THROW(MDIalimenti.Esci.Click(), ui::FineProgramma);
    EXPECT_EQ(foglio_aperto, 0);
    EXPECT_TRUE(d.mostrati.empty());
}

// A menu that only opens its items says nothing.
TEST_F(FinestraPrincipale, IMenuCheApronoSoloLeVociNonDiconoNiente) {
    DialoghiScriptati d;
    for (ui::Menu* m : {&MDIalimenti.Costi_consumi, &MDIalimenti.Ottimizzazione_f, &MDIalimenti.Stampa_certificato})
        m->Click();
    EXPECT_TRUE(d.mostrati.empty());
}

}  // namespace
}  // namespace mangora
