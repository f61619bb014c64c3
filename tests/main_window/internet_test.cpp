#include "main_window/internet.h"

#include <gtest/gtest.h>

#include "main_window/mdi_alimenti.h"
#include "sets/comandi_set.h"
#include "support/dialoghi_scriptati.h"

namespace mangora {
namespace {

using test::DialoghiScriptati;

struct Avvio {
    ui::CommandButton* pulsante;
    ui::Menu* comando;
    const char* caption;
};

std::vector<Avvio> avvii() {
    return {{&Internet.Command8, &MDIalimenti.Nuova_razione, "Nuova razione"},
            {&Internet.Command1, &MDIalimenti.Richiama_razione, "Richiama razione"},
            {&Internet.Command2, &MDIalimenti.apri_razione, "Apri ultima razione"},
            {&Internet.Command3, &MDIalimenti.Nuova_formula, "Nuova formula"},
            {&Internet.Command4, &MDIalimenti.Richiama_formula, "Richiama formula"},
            {&Internet.Command5, &MDIalimenti.Apri_ultima_formula, "Apri ultima formula"}};
}

TEST(Lanciatore, IlCaricamentoRiempieLoSchermo) {
    Internet.Form_Load();
    EXPECT_EQ(Internet.WindowState(), ui::vbMaximized);
    EXPECT_EQ(Internet.Width(), ui::Screen.Width());
    EXPECT_EQ(Internet.Height(), ui::Screen.Height());
    EXPECT_EQ(Internet.Picture1.Width(), ui::Screen.Width());
    EXPECT_EQ(Internet.Picture1.Height(), ui::Screen.Height());
    EXPECT_TRUE(Internet.Picture1.Stretch());
}

// Each start button hides the launcher and maximises the main window
// before the main window's command runs.
TEST(Lanciatore, OgniPulsanteNascondeMassimizzaEPoiEsegueIlComando) {
    for (const Avvio& a : avvii()) {
        EXPECT_EQ(a.pulsante->Caption(), a.caption);
        Internet.Show();
        MDIalimenti.WindowState(ui::vbMinimized);
        bool eseguito = false;
        ui::Evento<> prima = std::move(a.comando->Click);
        a.comando->Click = [&] {
            eseguito = true;
            EXPECT_FALSE(Internet.Visible()) << a.caption;
            EXPECT_EQ(MDIalimenti.WindowState(), ui::vbMaximized) << a.caption;
        };
        a.pulsante->Click();
        a.comando->Click = std::move(prima);
        EXPECT_TRUE(eseguito) << a.caption;
    }
}

TEST(Lanciatore, UnComandoSiAvviaEIlLanciatoreNonTorna) {
    DialoghiScriptati d;
    d.ok_annulla("Sicuro di voler iniziare una nuova formula?", ui::risposta_annulla);
    menu_razione_chiusa();
    menu_formula_chiusa();
    Internet.Show();
    Internet.Command3.Click();
    EXPECT_FALSE(Internet.Visible());
    EXPECT_TRUE(d.finiti());
}

TEST(Lanciatore, ChiudiMangoraFinisceSubitoSenzaDomande) {
    DialoghiScriptati d;
    Internet.Show();
    EXPECT_THROW(Internet.Command7.Click(), ui::FineProgramma);
    EXPECT_TRUE(d.mostrati.empty());
}

// Its close box only unloads it; the main window stays as it was.
TEST(Lanciatore, LaChiusuraDellaFinestraNonFinisceIlProgramma) {
    DialoghiScriptati d;
    Internet.Show();
    MDIalimenti.WindowState(ui::vbMinimized);
    EXPECT_TRUE(Internet.chiusura_utente());
    EXPECT_FALSE(Internet.caricata());
    EXPECT_EQ(MDIalimenti.WindowState(), ui::vbMinimized);
    EXPECT_TRUE(d.mostrati.empty());
}

}  // namespace
}  // namespace mangora
