#include "analyses/grafici_lattazione.h"

namespace mangora {

FormGraficiLattazione grafici_lattazione;

// A child of the main window: it opens in its work area, title bar and
// close button in reach, never over its menus nor above the screen.
FormGraficiLattazione::FormGraficiLattazione() : ui::Form("grafici_lattazione", Tipo::figlia) {
    BackColor(ui::colore::rgb(0xFF, 0xFF, 0xFF));
    aggiungi(Graph1, "Graph1");
    aggiungi(Graph2, "Graph2");
    aggiungi(Graph3, "Graph3");
    di_progetto();
}

void FormGraficiLattazione::di_progetto() {
    Move(0, 0, larghezza_progetto, altezza_progetto);
    struct Area {
        ui::Graph& g;
        int serie, punti;
        const char* titolo;
        const char* asse_giorni;
        const char* asse_valori;
    };
    const Area aree[] = {{Graph1, 3, 6, "", "", "kg/d"},
                         {Graph2, 1, 6, "Ingestione s.s.", "", "kg s.s./d"},
                         {Graph3, 1, 7, "Peso vivo", "Giorni di lattazione", "kg"}};
    float top = 0;
    for (const Area& a : aree) {
        a.g.Move(0, top, larghezza_progetto, altezza_progetto / 3);
        top += altezza_progetto / 3;
        a.g.Visible(false);
        a.g.NumSets(a.serie);
        a.g.NumPoints(a.punti);
        a.g.GraphTitle(a.titolo);
        a.g.BottomTitle(a.asse_giorni);
        a.g.LeftTitle(a.asse_valori);
        a.g.FontName("Arial");
        a.g.FontSize(8);
    }
}

}  // namespace mangora
