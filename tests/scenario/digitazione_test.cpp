// Values typed into the windows as a user types them: what is shown is
// what is stored, and comes back as typed.
#include "scenario/programma_scenario.h"

#include "core/stato.h"

namespace mangora::test {
namespace {

// A shipped feed's stored value of a parameter kind (2 input, 3 pure, 4 calculated).
double valore_in_database(int tipo, int nrec, int campo) {
    db::Recordset& t = tab_dati[tipo];
    t.indice("nrec");
    t.seek("=", nrec);
    return t(campo).numero();
}

TEST_F(Scenario, UnValoreColPuntoNellaGrigliaDellaRicercaVaInMemoria) {
    voce("edita")->trigger();  // "Data-Base" → "Edita/Correggi"
    aspetta();
    ASSERT_TRUE(Ricerca.Visible());
    ui::Grid& g = Ricerca.Grid3;
    ASSERT_EQ(g.TextMatrix(0, 5), "PG");
    for (auto [riga, valore] : {std::pair{2, "F.FIENO"}, std::pair{1, "MEDICA"}}) {
        clic_cella(Ricerca.Grid1, riga, 2, true);
        scegli(Ricerca.Combo2, indice_di(Ricerca.Combo2, valore));
    }
    premi(Ricerca.Command1);  // "Cerca "
    int riga = 0;
    for (int r = 3; r < g.Rows() && riga == 0; ++r)
        if (g.TextMatrix(r, 0) == "2") riga = r;
    ASSERT_GT(riga, 0);
    ASSERT_FALSE(Ricerca.GroupPush3D1.Value());  // values on dry matter, as stored
    clic_cella(g, riga, 5, false);
    ui::SendKeys("{BACKSPACE}1.5{ENTER}");
    aspetta();
    EXPECT_TRUE(boxes->finiti());
    EXPECT_EQ(g.TextMatrix(riga, 5), "1.5");
    EXPECT_NEAR(valore_in_database(2, 2, 2), 1.5, 1e-6);
    foto_finestra(Ricerca, "digitazione_ricerca_punto.png");
}

}  // namespace
}  // namespace mangora::test
