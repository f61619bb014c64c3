// The herd analyses in the running program drawn by Qt off screen: a
// lactating-cow group's ration evaluated, the forecast asked from the
// evaluation's question, its grid over the characteristics window and its
// window of three charts; then the cost and consumption estimate of the set.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>

#include "analyses/costi_consumi.h"
#include "analyses/grafici_lattazione.h"
#include "engine/stato.h"
#include "masks/formato.h"
#include "platform/numeri_locale.h"
#include "main_window/mdi_alimenti.h"
#include "parameters/stato.h"
#include "platform/ui/grafico_linee.h"
#include "platform/ui/qt/conversioni_qt.h"
#include "ration_view/grafico.h"
#include "sets/stato.h"
#include "sets/stato.h"
#include "support/programma_qt.h"
#include "gruppo_in_lattazione.h"

namespace mangora::test {
namespace {

class AnalisiQt : public ProgrammaQt {
protected:
    // The pixels of a chart drawn in the colour of a palette code.
    int pixel_del_colore(const QImage& foto, const ui::Graph& g, int codice) {
        const QColor atteso = ui::qt::colore_qt(ui::colore_tavolozza(codice));
        const QWidget* w = renderer.widget(g);
        const QRect area(w->mapTo(renderer.finestra(grafici_lattazione), QPoint(0, 0)), w->size());
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (foto.valid(x, y) && QColor(foto.pixel(x, y)) == atteso) ++n;
        return n;
    }
};

TEST_F(AnalisiQt, PrevisioneDellaLattazioneConGrigliaEGrafici) {
    prepara_gruppo_in_lattazione(boxes);
    aspetta();
    const float S1 = static_cast<float>(apporti[1]);
    valuta_e_prevedi(boxes, "20");
    aspetta();
    EXPECT_TRUE(boxes.finiti());
    // The intake box proposes the dry matter supplied in a single's digits.
    ASSERT_FALSE(boxes.predefiniti_input.empty());
    EXPECT_EQ(boxes.predefiniti_input.back(), in_locale(testo_singola(S1)));
    EXPECT_LE(boxes.predefiniti_input.back().size(), 8u) << boxes.predefiniti_input.back();
    EXPECT_TRUE(grafico.Grid1.Visible());
    EXPECT_EQ(grafico.Grid1.TextMatrix(14, 0), "Prod.allow.");
    fotografa(renderer, "previsione_lattazione_griglia.png");

    QWidget* finestra = renderer.finestra(grafici_lattazione);
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(finestra->isVisible());
    EXPECT_EQ(finestra->windowTitle().toStdString(), "Previsioni nel corso della lattazione");
    const QImage foto = finestra->grab().toImage();
    EXPECT_TRUE(foto.save(QString::fromStdString((cartella_uscita_test() / "previsione_lattazione_grafici.png").string())));
    // Every chart drawn with its lines in its series' colours.
    const FormGraficiLattazione& f = grafici_lattazione;
    for (int codice : {12, 2, 9}) EXPECT_GT(pixel_del_colore(foto, f.Graph1, codice), 40) << codice;
    EXPECT_GT(pixel_del_colore(foto, f.Graph2, 9), 40);
    EXPECT_GT(pixel_del_colore(foto, f.Graph3, 12), 40);

    // Then the set's costs and consumption over 30 days, cumulated, with
    // the feeds priced (the shipped ones carry no price): soybean meal,
    // maize grain, lucerne hay and maize silage at 0.45, 0.25, 0.2 and
    // 0.12 € a kg of dry matter.
    const float prezzi[] = {0, 0.45f, 0.25f, 0.2f, 0.12f};
    for (int k = 1; k <= 4; ++k) valori_alimenti[k][pos_par_raz[6]] = prezzi[k];
    tab_classif[2].indice("gruppo");
    tab_classif[2].seek("=", db::Valore(id_gruppo_attivo));
    tab_classif[2].edit();
    tab_classif[2].scrivi(1, 48);  // heads
    tab_classif[2].update();
    boxes.input_box("Periodo (giorni)", std::string("30"))
        .input_box("Prezzo (Euro/kg)", std::string("0,35"))
        .si_no("Vuoi elaborare l'analisi tecnico-economica cumulando", ui::risposta_si)
        .ok("Per chiudere la griglia");
    costi_consumi1_click();
    aspetta();
    EXPECT_TRUE(boxes.finiti());
    const ui::Grid& g = grafico.Grid1;
    EXPECT_EQ(g.TextMatrix(0, 0), "Analisi complessiva");
    EXPECT_EQ(g.TextMatrix(0, 1), "Tot. (30d)");
    EXPECT_EQ(g.TextMatrix(8, 0), "1) Vacche (48capi)");
    EXPECT_EQ(g.TextMatrix(10, 0), "Alimenti");
    for (int r = 11; r <= 14; ++r) EXPECT_EQ(g.TextMatrix(r, 0), nomi_alim[r - 10]) << r;
    fotografa(renderer, "stima_costi_cumulata.png");
}

}  // namespace
}  // namespace mangora::test
