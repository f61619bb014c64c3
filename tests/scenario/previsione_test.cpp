// The lactation forecast as a user reaches it, drawn off screen on a fresh
// copy of the shipped folder: the dairy ration analysed, the forecast asked
// from the analysis's question, its window of charts.
#include <QScreen>

#include "analyses/grafici_lattazione.h"
#include "scenario/programma_scenario.h"

namespace mangora::test {
namespace {

class Previsione : public Scenario {};

// "Rz", "Analizza", Yes to the forecast, an intake of 20 kg: the chart
// window opens whole on the screen, in the main window's work area, its
// title bar with its close button within reach.
TEST_F(Previsione, GraficiSiApronoDentroLoSchermo) {
    ASSERT_NO_FATAL_FAILURE(razione_da_analizzare());
    boxes->si_no("Vuoi valutare le copertura dei fabbisogni con questa razione,", ui::risposta_si)
        .input_box("Ingestione teorica prevista di s.s.: ", std::string("20"))
        .ok("Per chiudere la griglia che si è aperta clicca sul pulsante vis in basso a destra");
    premi(MDIalimenti.Command4);
    ASSERT_TRUE(boxes->finiti());
    QWidget* finestra = renderer->finestra(grafici_lattazione);
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(finestra->isVisible());
    ASSERT_EQ(finestra->windowTitle().toStdString(), "Previsioni nel corso della lattazione");
    // Its frame, title bar and close button within the screen and within
    // the main window's work area, below its menus and panel.
    const QPoint bordo = finestra->geometry().topLeft() - finestra->frameGeometry().topLeft();
    const QRect cornice(finestra->mapToGlobal(QPoint(0, 0)) - bordo, finestra->frameGeometry().size());
    auto* area = static_cast<ui::qt::FinestraForm*>(MDIalimenti.vista())->area();
    ASSERT_NE(area, nullptr);
    const QRect lavoro(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
    auto testo = [](const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    };
    EXPECT_TRUE(finestra->screen()->availableGeometry().contains(cornice)) << testo(cornice);
    EXPECT_TRUE(lavoro.contains(cornice)) << testo(cornice) << " outside " << testo(lavoro);
    foto("previsione_grafici.png");
}

}  // namespace
}  // namespace mangora::test
