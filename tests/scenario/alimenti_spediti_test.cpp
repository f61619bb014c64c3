// The shipped feeds as a nutritionist meets them: found in the search window,
// added to a ration and opened in their input mask, a compound feed shows the
// protein as fed that its label states and a pasture at the vegetative stage
// the analysis of that stage.
#include "scenario/programma_scenario.h"

namespace mangora::test {
namespace {

class AlimentiSpediti : public Scenario {
protected:
    // The value the input mask shows on the row whose label names the parameter.
    static double mostrato_in_maschera(const std::string& etichetta) {
        for (int r = 1; r <= n_voci_maschera[2]; ++r)
            if (Trim(lab_maschera[2][r].Caption()).rfind(etichetta, 0) == 0) return numero(txt_maschera[2][r].Text());
        ADD_FAILURE() << "nessuna riga della maschera per " << etichetta;
        return 0;
    }
    // The same on dry matter, whether the mask shows it so or as fed.
    static double sulla_ss(const std::string& etichetta) {
        const double v = mostrato_in_maschera(etichetta);
        return masc_su_ss[2] ? v : v * 100 / mostrato_in_maschera("SS");
    }
};

TEST_F(AlimentiSpediti, ComeLiDiceLaLoroEtichetta) {
    FormMDIalimenti& m = MDIalimenti;
    nuova_razione();
    if (HasFatalFailure()) return;
    voce("Edita_fabbisogni")->trigger();
    aspetta();
    premi(m.Command5);  // "CHIUDI Fabbisogni"
    ASSERT_TRUE(Ricerca.Visible());
    aggiungi_dalla_ricerca({{"C.M.C.I. MANGIMI", "NUCLEO PROTEICO", 21},
                            {"C.M.C.I. MANGIMI", "MANGIME VITELLI", 20},
                            {"C.ORIGINE ANIMALE", "PESCE", 51},
                            {"F.F.VERDE", "PRATO POLIFITA", 7}});
    premi(Ricerca.Command2);  // "Esci"
    voce("Edita_alimenti")->trigger();
    aspetta();
    ASSERT_EQ(modo_lavoro, 7);
    ASSERT_EQ(m.Combo2.ListCount(), 4);
    for (int k = 0; k < 4; ++k) {
        scegli(m.Combo2, k);
        const std::string note = testi_masc[1][3];
        SCOPED_TRACE(testi_masc[1][1] + ", " + note);
        const double ss = mostrato_in_maschera("SS"), pg = sulla_ss("PG");
        const auto etichetta = note.find("% PG t.q.");
        if (etichetta != std::string::npos) {
            // "… 32% PG t.q.": the protein as fed that the mask's values give.
            const auto inizio = note.find_last_of(' ', etichetta) + 1;
            EXPECT_NEAR(std::stod(note.substr(inizio, etichetta - inizio)), pg * ss / 100, 0.5);
        } else {
            // A leafy grass-rich sward before heading (DLG 23.5 % CP, NDF 46.7 %
            // of DM), not one at the beginning of bloom (18.7 % CP, NDF 54 %).
            EXPECT_NE(note.find("stadio vegetativo"), std::string::npos);
            EXPECT_GT(pg, 22);
            EXPECT_LT(sulla_ss("NDF"), 50);
            EXPECT_LT(sulla_ss("ADF"), 25);
        }
        if (k == 0) foto("alimenti_spediti_maschera.png");
    }
    premi(m.Command5);  // "CHIUDI Alimento"
    EXPECT_TRUE(boxes->finiti());
}

}  // namespace
}  // namespace mangora::test
