#pragma once
// A copy of the shipped program folder with the main window's tool strip
// in a known state: every toggle of the main window, the mask windows and
// the characteristics window released, no mode being built; and the
// toggle-state files ("gr_imp" and the mode) written or read as the tests
// need them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "masks/mostra1.h"
#include "masks/stato.h"
#include "ration_view/grafico.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora::test {

class StrisciaStrumenti : public ::testing::Test {
protected:
    struct Azzera {
        Azzera() { azzera_stato_programma(); }
    };
    StrisciaStrumenti() { rilascia_tutto(); }
    ~StrisciaStrumenti() override {
        EXPECT_TRUE(d.finiti());
        rilascia_tutto();
        azzera_stato_programma();
    }
    // Every kept toggle up, without the toggles' actions.
    static void rilascia_tutto() {
        masc_in_costruzione = 1;
        FormMDIalimenti& m = MDIalimenti;
        for (ui::SSRibbon* g : {&m.GroupPush3D1, &m.GroupPush3D2, &m.GroupPush3D3, &m.GroupPush3D4, &m.GroupPush3D5,
                                &m.GroupPush3D6, &m.GroupPush3D7})
            g->Value(false);
        for (int k = 1; k <= 4; ++k)
            for (ui::SSRibbon* g : {&finestre_maschera(k).GroupPush3D1, &finestre_maschera(k).GroupPush3D2,
                                    &finestre_maschera(k).GroupPush3D5, &finestre_maschera(k).GroupPush3D6,
                                    &finestre_maschera(k).GroupPush3D7, &finestre_maschera(k).GroupPush3D8,
                                    &finestre_maschera(k).GroupPush3D9})
                g->Value(false);
        FormGrafico& g = grafico;
        for (ui::SSRibbon* t : {&g.GroupPush3D1, &g.GroupPush3D2, &g.GroupPush3D3, &g.GroupPush3D4, &g.GroupPush3D5,
                                &g.GroupPush3D6, &g.GroupPush3D7, &g.GroupPush3D8, &g.GroupPush3D9, &g.GroupPush3D10,
                                &g.GroupPush3D11, &g.GroupPush3D12})
            t->Value(false);
        masc_in_costruzione = 0;
    }
    std::string file(int modo) const { return cartella.file("gr_imp" + std::to_string(modo)); }
    std::string leggi(int modo) const {
        std::ifstream in(file(modo), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The file of `modo` with these lines, each ended by CR LF.
    void scrivi(int modo, const std::vector<std::string>& righe) const {
        std::ofstream out(file(modo), std::ios::binary);
        for (const std::string& r : righe) out << r << "\r\n";
    }
    Azzera azzera;
    CartellaProgramma cartella;
    DialoghiScriptati d;
    FormMDIalimenti& m = MDIalimenti;
};

}  // namespace mangora::test
