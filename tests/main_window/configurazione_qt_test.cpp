// The configuration views as a user sees them, drawn off screen on a copy
// of the shipped folder: the definition of a parameter in its window, and
// the ratios of category 1 in window 1 alone at the left edge.
#include <gtest/gtest.h>

#include <QWidget>

#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "platform/ui/ambiente.h"
#include "support/programma_qt.h"
#include "support/cartella_programma.h"

namespace mangora::test {
namespace {

// The main window with its mask windows saved for review. (The configuration
// tool strip shows toggles 5 and 7 disabled and without pictures, as its
// builder leaves them: the blank-button check of `fotografa` is not for it.)
void salva_schermata(ui::qt::Renderer& r, const char* nome) {
    QWidget* principale = r.finestra(MDIalimenti);
    ASSERT_NE(principale, nullptr);
    const auto file = cartella_uscita_test() / nome;
    EXPECT_TRUE(principale->grab().save(QString::fromStdString(file.string()))) << file;
}

TEST_F(ProgrammaQt, NomiParametriConUnParametroScelto) {
    boxes.avviso("Procedere con molta cautela in questa procedura.");
    MDIalimenti.nomi_parametri.Click();
    MDIalimenti.Combo1.ListIndex(1);
    ui::ComboBox& c = MDIalimenti.Combo2;
    for (int i = 0; i < c.ListCount(); ++i)
        if (c.List(i) == "Fibra grezza") c.ListIndex(i);
    aspetta();
    EXPECT_EQ(modo_lavoro, 30);
    EXPECT_EQ(testi_masc[1][1], "Fibra grezza");
    EXPECT_EQ(txt_maschera[1][1].Text(), "Fibra grezza");
    EXPECT_EQ(finestre_maschera(1).Caption(), "Caratteristiche parametro");
    salva_schermata(renderer, "configurazione_nomi_parametri.png");
    MDIalimenti.Command6.Click();
    EXPECT_TRUE(boxes.finiti());
}

TEST_F(ProgrammaQt, RapportiFraParametriDellaCategoria1) {
    MDIalimenti.ordine_parametri.Click();
    MDIalimenti.Rapporti_parametri.Click();
    aspetta();
    EXPECT_EQ(modo_lavoro, 36);
    EXPECT_FLOAT_EQ(finestre_maschera(1).Left(), 1);
    EXPECT_GE(finestre_maschera(2).Left(), ui::Screen.Width());
    salva_schermata(renderer, "configurazione_rapporti.png");
    MDIalimenti.Command6.Click();
    EXPECT_TRUE(boxes.finiti());
}

}  // namespace
}  // namespace mangora::test
