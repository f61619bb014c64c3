// The panel's options relabel its buttons; the tool strip's hover help.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "main_window/aiuto_pulsanti.h"
#include "main_window/mdi_alimenti.h"
#include "masks/stato.h"
#include "platform/ui/ambiente.h"
#include "ration_view/grafico.h"
#include "core/stato_programma.h"

namespace mangora {
namespace {

struct Pulsanti {
    std::string didascalie, suggerimenti;
};

Pulsanti pulsanti() {
    FormMDIalimenti& m = MDIalimenti;
    Pulsanti p;
    for (ui::CommandButton* b : {&m.Command1, &m.Command2, &m.Command3, &m.Command4, &m.Command7}) {
        p.didascalie += b->Caption() + "|";
        p.suggerimenti += b->ToolTipText() + "|";
    }
    return p;
}

// The user clicks an option: its Click, then the mouse's release.
void clic(ui::OptionButton& o) {
    o.Value(true);
    o.MouseUp(1, 0, 10, 10);
}

class Opzioni : public ::testing::Test {
protected:
    ~Opzioni() override { MDIalimenti.Option3.Value(true); }
};

TEST_F(Opzioni, DidascalieESuggerimentiDiOgniOpzione) {
    FormMDIalimenti& m = MDIalimenti;
    const struct {
        ui::OptionButton& opzione;
        const char* didascalie;
        const char* suggerimenti;
    } casi[] = {
        {m.Option1, "Nuovo fabb.|Modifica|Sostituisci|Duplica|Cancella|",
         "Inserimento nuovo gruppo|Modifica dati del gruppo attivo|Sostituisci gruppo attivo|Duplica gruppo "
         "attivo|Cancella gruppo attivo|"},
        {m.Option2, "Nuovo alim.|Modifica|Sostituisci|Duplica|Cancella|",
         "Inserimento nuovo alimento|Modifica dati alimento attivo|Sostituisci alimento attivo|Duplica alimento "
         "attivo|Cancella alimento attivo|"},
        {m.Option3, "Nuova raz.|Richiama|Salva|Analizza|Stampa|",
         "Inizia una nuova razione|Richiama razione da file|Salva razione in un file|Analizza criticamente la "
         "razione|Stampa sintetica razione|"},
    };
    for (const auto& c : casi) {
        clic(c.opzione);
        EXPECT_EQ(pulsanti().didascalie, c.didascalie) << c.opzione.Name();
        EXPECT_EQ(pulsanti().suggerimenti, c.suggerimenti) << c.opzione.Name();
    }
    // The option changed with the keyboard: new captions, the old tips.
    m.Option1.Value(true);
    EXPECT_EQ(pulsanti().didascalie, casi[0].didascalie);
    EXPECT_EQ(pulsanti().suggerimenti, casi[2].suggerimenti);
}

using Orologio = std::chrono::steady_clock;
using std::chrono::milliseconds;

class AiutoPulsanti : public ::testing::Test {
protected:
    AiutoPulsanti() {
        azzera_stato_programma();
        testi_aiuto[3] = "Ottimizzazione";
        testi_aiuto[11] = "Controllo";
        m.GroupPush3D6.Value(true);
        m.Label10.Visible(false);
    }
    ~AiutoPulsanti() override {
        m.GroupPush3D6.Value(false);
        m.Label10.Visible(false);
        grafico.Label129.Visible(false);
        azzera_stato_programma();
    }
    FormMDIalimenti& m = MDIalimenti;
    const Orologio::time_point t0 = Orologio::time_point() + std::chrono::hours(10);
};

// The hint comes at the first move after 1.296 s on the same button; another
// button starts the wait again; leaving onto the panel hides it without
// forgetting the button.
TEST_F(AiutoPulsanti, DopoLAttesaSulloStessoPulsante) {
    mouse_su_pulsante(3, 5000, t0);
    mouse_su_pulsante(3, 5000, t0 + milliseconds(1290));
    EXPECT_FALSE(m.Label10.Visible());
    mouse_su_pulsante(3, 5000, t0 + milliseconds(1300));
    EXPECT_TRUE(m.Label10.Visible());
    EXPECT_EQ(m.Label10.Caption(), "Ottimizzazione");
    EXPECT_EQ(m.Label10.Left(), 5000);
    EXPECT_GT(m.Label10.Width(), 100);

    mouse_su_pulsante(11, 90, t0 + milliseconds(2000));
    EXPECT_FALSE(m.Label10.Visible());
    mouse_su_pulsante(11, 90, t0 + milliseconds(3000));
    EXPECT_FALSE(m.Label10.Visible());
    mouse_su_pulsante(11, 90, t0 + milliseconds(3300));
    EXPECT_EQ(m.Label10.Caption(), "Controllo");

    m.Picture2.MouseMove(0, 0, 10, 10);
    EXPECT_FALSE(m.Label10.Visible());
    mouse_su_pulsante(11, 90, t0 + milliseconds(3400));
    EXPECT_TRUE(m.Label10.Visible());
}

// A hint that would pass the screen's right edge ends at it.
TEST_F(AiutoPulsanti, FinisceAlBordoDelloSchermo) {
    const float vicino = ui::Screen.Width() - 50;
    mouse_su_pulsante(3, vicino, t0);
    mouse_su_pulsante(3, vicino, t0 + milliseconds(1300));
    ASSERT_TRUE(m.Label10.Visible());
    EXPECT_FLOAT_EQ(m.Label10.Left() + m.Label10.Width(), ui::Screen.Width());
}

// With the help toggle up, as every mode leaves it, no hint shows.
TEST_F(AiutoPulsanti, ConIlPulsanteRilasciatoNiente) {
    m.GroupPush3D6.Value(false);
    mouse_su_pulsante(3, 5000, t0);
    mouse_su_pulsante(3, 5000, t0 + milliseconds(5000));
    EXPECT_FALSE(m.Label10.Visible());
    aiuto_pulsante_grafico(0);
    EXPECT_FALSE(grafico.Label129.Visible());
    m.GroupPush3D6.Value(true);
    aiuto_pulsante_grafico(0);
    EXPECT_TRUE(grafico.Label129.Visible());
    EXPECT_EQ(grafico.Label129.Caption(), "Ottimizzazione");
}

}  // namespace
}  // namespace mangora
