// The "Ottimizzazione" menus' items that start a run and choose the
// objective: the tool button they press, the objective toggle and its
// check marks, the objective parameter asked by row.
#include "optimiser/comandi_ottimizzazione.h"

#include <gtest/gtest.h>

#include <string>

#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "ration_view/stato.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora::test {
namespace {

class ComandiOttimizzazione : public ::testing::Test {
protected:
    ComandiOttimizzazione() { azzera_stato_programma(); }
    ~ComandiOttimizzazione() override {
        MDIalimenti.GroupPush3D5.Click = nullptr;
        MDIalimenti.GroupPush3D5.Value(false);
        MDIalimenti.Command3D3.Click = nullptr;
        azzera_stato_programma();
    }
    DialoghiScriptati dialoghi;
};

// Both "Avvia ottimizzazione" items press the tool button "Avvia l'ottimizzazione".
TEST_F(ComandiOttimizzazione, AvviaPremeIlPulsante) {
    int premuto = 0;
    MDIalimenti.Command3D3.Click = [&] { ++premuto; };
    Ottimizza_Click();
    EXPECT_EQ(premuto, 1);
}

// The objective items act on the toggle only without their check mark;
// the toggle's click (the main window's) moves the marks in the workspace.
TEST_F(ComandiOttimizzazione, ObiettivoDiMassimoEDiMinimo) {
    ui::Menu minimizza, massimizza;
    minimizza.Checked(true);
    int clic = 0;
    MDIalimenti.GroupPush3D5.Click = [&] {
        ++clic;
        minimizza.Checked(!MDIalimenti.GroupPush3D5.Value());
        massimizza.Checked(MDIalimenti.GroupPush3D5.Value());
    };
    massimizza_Click(massimizza);
    EXPECT_TRUE(MDIalimenti.GroupPush3D5.Value());
    EXPECT_EQ(clic, 1);
    EXPECT_TRUE(massimizza.Checked());
    massimizza_Click(massimizza);  // already the objective: nothing
    minimizza_Click(minimizza);    // not checked now: the toggle goes up
    EXPECT_EQ(clic, 2);
    EXPECT_FALSE(MDIalimenti.GroupPush3D5.Value());
    minimizza_Click(minimizza);
    EXPECT_EQ(clic, 2);
}

// The row of the objective parameter: asked again while it is not a row of
// the window (31 of 30, 0, −1, a word), taken when it is.
TEST_F(ComandiOttimizzazione, ParametroPerRiga) {
    righe_razione = 30;
    n_param_raz = 40;
    par_riga_grafico[30] = 7;
    tipo_par_raz[7] = 2;
    slot_par_raz[7] = 6;
    nome_breve_par[2][6] = "EUR/q   ";
    for (const char* r : {"31", "0", "-1", "prezzo", "30"})
        dialoghi.input_box("Parametro di ottimizzazione", std::string(r));
    Parametro_ottimizzazione_Click();
    EXPECT_TRUE(dialoghi.finiti());
    ASSERT_EQ(dialoghi.prompt_input.size(), 5u);
    EXPECT_EQ(dialoghi.prompt_input[0],
              "Parametro di ottimizzazione \r(Indica la riga che lo contiene)\rMin=1 Max=30");
    for (const std::string& p : dialoghi.predefiniti_input) EXPECT_EQ(p, "2");
    EXPECT_EQ(riga_par_ottimizzazione, 7);
    EXPECT_EQ(caption_grafico, "Caratteristiche Razione - Ottimizza su: EUR/q   ");

    // Cancel, or a number with a unit (refused by the error box), change nothing.
    riga_par_ottimizzazione = 3;
    dialoghi.input_box("Parametro di ottimizzazione", std::nullopt);
    Parametro_ottimizzazione_Click();
    dialoghi.input_box("Parametro di ottimizzazione", std::string("30 kg")).avviso("Errore nella sub parott");
    Parametro_ottimizzazione_Click();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(riga_par_ottimizzazione, 3);
}

// The formula menu's item says how to choose the parameter in the window.
TEST_F(ComandiOttimizzazione, ParametroDelleFormule) {
    dialoghi.avviso("puntare il mouse sul nome del parametro desiderato e premere doppio click");
    Parametro_ottimizzazione_f_Click();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(dialoghi.mostrati.back().titolo, "Messaggio");
}

}  // namespace
}  // namespace mangora::test
