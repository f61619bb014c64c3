// The main window end to end, drawn off screen on a copy of the shipped
// folder: from the launcher to the ration workspace with its menus and tool
// strip, the toolbar states kept, then a new feed typed into the feed
// database; a window put off the screen's edge on purpose.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "core/stato.h"
#include "main_window/elenco_mix.h"
#include "main_window/internet.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "platform/ui/ambiente.h"
#include "platform/ui/qt/vista_form.h"
#include "sets/stato.h"
#include "support/programma_qt.h"

namespace mangora::test {
namespace {

QAction* voce(QWidget* principale, const char* nome) {
    auto* a = principale->findChild<QAction*>(nome);
    EXPECT_NE(a, nullptr) << nome;
    return a;
}

TEST_F(ProgrammaQt, DalLanciatoreAllAreaDiLavoroEAUnNuovoAlimento) {
    FormMDIalimenti& m = MDIalimenti;
    QWidget* principale = renderer.finestra(m);
    ASSERT_NE(principale, nullptr);

    // The launcher's "Nuova razione": the question, the first group's
    // category and name, then the workspace.
    Internet.Show();
    aspetta();
    QWidget* lanciatore = renderer.finestra(Internet);
    ASSERT_NE(lanciatore, nullptr);
    boxes.ok_annulla("Sicuro di voler iniziare una nuova razione?", ui::risposta_ok);
    auto nuova = lanciatore->findChildren<QPushButton*>("Command8");
    ASSERT_EQ(nuova.size(), 1);
    nuova.front()->click();
    aspetta();
    boxes.input_box("nome del nuovo gruppo", std::string("Vacche"));
    m.Combo1.ListIndex(0);
    annulla_sottostato();
    aspetta();
    ASSERT_EQ(modo_lavoro, 8);
    EXPECT_EQ(m.Combo2.ListCount(), 1);
    // Three shipped feeds by their record number, and their quantities.
    for (const char* n : {"1", "2", "3"}) {
        m.Text1.GotFocus();
        m.Text1.Text(n);
        int invio = 13;
        m.Text1.KeyPress(invio);
    }
    aspetta();
    digita_quantita({{"MEDICA-FI1", "8{ENTER}"}, {"MEDICA-FI2", "3,5{ENTER}"}, {"POLIFITA-FI", "2{ENTER}"}});
    EXPECT_TRUE(boxes.finiti());
    EXPECT_EQ(boxes.mostrati.size(), 1u);  // the question only

    // The workspace's menus: its own set menu with its tools, nothing else.
    for (auto [nome, attiva] : {std::pair{"Nuova_razione", false}, std::pair{"Calcolo_manuale", false},
                                std::pair{"output_razione", true}, std::pair{"Ottimizzazione", true},
                                std::pair{"Esci", false}, std::pair{"Formule", false}, std::pair{"Configura", false},
                                std::pair{"Aggiungi", false}, std::pair{"Stampa_certificato", false},
                                std::pair{"Razioni", true}, std::pair{"Data_base", true}})
        EXPECT_EQ(voce(principale, nome)->isEnabled(), attiva) << nome;
    // The toolbar as shipped for the workspace: the ration recorded.
    EXPECT_TRUE(m.GroupPush3D3.Value());
    EXPECT_TRUE(m.GroupPush3D4.Value());
    EXPECT_FALSE(m.GroupPush3D6.Value());
    fotografa(renderer, "area_di_lavoro.png");

    // "Registra impostazioni pulsanti": the workspace's file, 34 lines.
    std::filesystem::remove(dir_programma + "gr_imp8");
    boxes.ok_annulla("Sicuro di voler salvare l'impostazione attuale (su video) dei pulsanti??", ui::risposta_ok);
    auto* registra = principale->findChild<QToolButton*>("Command3D6");
    ASSERT_NE(registra, nullptr);
    registra->click();
    aspetta();
    std::ifstream in(dir_programma + "gr_imp8", std::ios::binary);
    const std::string testo{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int righe = 0;
    for (std::size_t i = 0; (i = testo.find("\r\n", i)) != std::string::npos; i += 2) ++righe;
    EXPECT_EQ(righe, 34);

    // Closed, the workspace gives the menus back; "Aggiungi alimenti " opens
    // the feed masks on a new record of the feed database.
    auto* chiudi = principale->findChild<QPushButton*>("Command5");
    ASSERT_NE(chiudi, nullptr);
    EXPECT_EQ(chiudi->text(), "CHIUDI Razione");
    chiudi->click();
    aspetta();
    EXPECT_EQ(modo_lavoro, 0);
    EXPECT_TRUE(voce(principale, "Esci")->isEnabled());
    EXPECT_TRUE(voce(principale, "Aggiungi")->isEnabled());
    voce(principale, "Aggiungi")->trigger();
    aspetta();
    EXPECT_EQ(modo_lavoro, 1);
    EXPECT_EQ(m.Command5.Caption(), "CHIUDI Alimento");
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(finestre_maschera(k).Visible()) << k;
    EXPECT_EQ(valori_masc[1][1], 100);
    EXPECT_TRUE(boxes.finiti());
    EXPECT_EQ(boxes.mostrati.size(), 2u);
    fotografa(renderer, "nuovo_alimento.png");
}

// "Campi in stampa" puts the masks off the screen's right edge: the work
// area's scroll bars do not reach a window moved wholly past the edge, and
// still reach one only partly past it.
TEST_F(ProgrammaQt, FinestraFuoriDalloSchermoFuoriDallaPortataDelloScorrimento) {
    FormMDIalimenti& m = MDIalimenti;
    for (int k = 1; k <= 4; ++k) finestre_maschera(k).Show();
    m.Campi_stampa.Click();
    aspetta();
    auto* area = static_cast<ui::qt::FinestraForm*>(m.vista())->area();
    ASSERT_NE(area, nullptr);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(finestre_maschera(k).Left(), ui::Screen.Width()) << k;
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());

    FormMostra1& f = finestre_maschera(1);
    f.Left(ui::Screen.Width() - f.Width() / 2);
    aspetta();
    QWidget* w = static_cast<ui::qt::FinestraForm*>(f.vista())->finestra();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_GE(area->horizontalScrollBar()->maximum(), w->geometry().right() - area->viewport()->width());
}

}  // namespace
}  // namespace mangora::test
