#pragma once
// The window of the lactation forecast's charts, a child window of the
// main window: three line charts one above the other across the window's
// width, each a third of its designed height: theoretical and allowed milk,
// dry-matter intake, live weight.
// Hidden, with its charts hidden, until the forecast shows them.
#include "platform/ui/form.h"
#include "platform/ui/grafico_linee.h"

namespace mangora {

class FormGraficiLattazione : public ui::Form {
public:
    FormGraficiLattazione();

    // Designed size (twips): the window's height sets the charts' heights
    // at every showing, so repeated runs keep one size.
    static constexpr float larghezza_progetto = 10800;
    static constexpr float altezza_progetto = 9585;

    // 1: milk by stage, 3 series of 6 points (value axis "kg/d"); 2: intake,
    // 1 × 6 ("kg s.s./d", title "Ingestione s.s."); 3: live weight, 1 × 7
    // (day axis "Giorni di lattazione", value axis "kg", title "Peso vivo").
    ui::Graph Graph1, Graph2, Graph3;

    // The charts as designed: hidden, empty, in their places; the window
    // at its designed size.
    void di_progetto();
};

extern FormGraficiLattazione grafici_lattazione;

}  // namespace mangora
