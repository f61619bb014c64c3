// The NRC 2001 evaluation and the rumen indicators in the running program:
// a ration of shipped feeds (they carry the NRC fractions A and B, the rate
// of B and the digestibility of the undegraded protein) typed in the ration
// mask, the complete-ration button down. With the NRC switch on the result
// grid lists the feeds and the model forms the protein supplies; with the
// CNCPS switch on the indicator grid shows the rumen's methane, pH,
// buffering and acidity, and a ration without quantities shows no box.
#include <cmath>
#include <string>

#include "engine/razione.h"
#include "engine/stato.h"
#include "models/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "programma_di_prova.h"
#include "ration_view/stato.h"
#include "sets/stato.h"
#include "support/avvio_programma.h"

namespace mangora {
namespace {

double apporto(int codice) { return apporti[pos_par_raz[codice]]; }

// Column 1 of the indicator grid's row with this label, as a number; NaN
// when the row is missing or its cell holds no number.
double indicatore(const std::string& etichetta) {
    for (const auto& riga : vista.grafico.Grid2)
        if (double v = 0; riga[0] == etichetta && leggi_numero_locale(riga[1], v)) return v;
    return std::nan("");
}

using NrcProgramma = test::ProgrammaConRazione;

TEST_F(NrcProgramma, RazioneDiAlimentiSpeditiConNrcEIndicatoriDelRumine) {
    test::digita_quantita({{"SOIA-FE44", "3"}, {"MAIS-GR", "6"}, {"MEDICA-FI1", "6"}, {"MAIS-IN", "25"}});
    ASSERT_GT(apporti[1], 10);

    // The complete-ration button down and the NRC switch on, as the
    // characteristics window turns them.
    vista.grafico.GroupPush3D12 = true;
    vista.grafico.SSRibbon2 = true;
    dss_alimenti();
    chiama_kg_mix_scomp();
    Calcola_raz();
    const double pg = apporto(2);
    EXPECT_TRUE(d.finiti());  // and no other box, or the dialogs fail the test
    for (const ui::Messaggio& m : d.mostrati) EXPECT_EQ(m.testo.find("NRC"), std::string::npos) << m.testo;

    const ui::Grid& g = griglia_ottimizzazione();
    EXPECT_EQ(g.TextMatrix(0, 0), "Alimento");
    EXPECT_EQ(g.TextMatrix(0, 5), "ENl /kg ss");
    int r = 0;
    for (int i = 1; i <= n_alimenti; ++i) {
        ASSERT_GT(kg_ss[i], 0) << i;
        EXPECT_EQ(g.TextMatrix(++r, 0), nomi_alim[i]);
        for (int c = 1; c <= 5; ++c) {
            double v = 0;
            EXPECT_TRUE(leggi_numero_locale(g.TextMatrix(r, c), v)) << r << "," << c << ": " << g.TextMatrix(r, c);
            EXPECT_GT(v, 0) << r << "," << c;
        }
    }
    EXPECT_NEAR(apporto(121) + apporto(122), pg, 1e-3 * pg);
    EXPECT_GT(apporto(121), apporto(122));  // most protein of such a ration is degraded
    EXPECT_GT(apporto(187), 0);
    EXPECT_GT(rapporto_pm_rup, 0.5);
    EXPECT_LT(rapporto_pm_rup, 1);
    EXPECT_GT(escrezione_feci[1], 0);
    for (int i = 1; i <= n_alimenti; ++i)
        EXPECT_FLOAT_EQ(kg_ss[i], static_cast<float>(kg_tq[i] * valori_alimenti[i][1])) << i;

    // The CNCPS switch on: its 30 model rows and table, and after it the
    // rumen indicators.
    vista.grafico.GroupPush3D13 = true;
    n_righe_modello = 30;
    ui::Grid& tabella = griglia_ottimizzazione();
    tabella.Rows(42);
    tabella.Cols(4);
    Calcola_raz();
    EXPECT_TRUE(d.finiti());
    const double pH = indicatore("pH rumine (Pitt 1996)"), pH_papille = indicatore("pH rumine (papille x 2.3)(Pitt 1996)");
    EXPECT_GE(pH, 5.47);
    EXPECT_LE(pH, 6.98);
    EXPECT_GE(pH_papille, pH);
    EXPECT_GT(indicatore("Metano g/d (Pitt 1996)"), 0);
    EXPECT_GT(indicatore(" Cap.tamp.rumine mEq/l (Pitt 1996)"), 0);
    EXPECT_GT(indicatore(" Acidità ruminale mEq/l (Pitt 1996)"), 0);

    // No quantities: neither model nor indicators break; no model computed
    // the rumen, so its rows stay empty rather than show a pH of 0.
    test::digita_quantita({{"SOIA-FE44", "0"}, {"MAIS-GR", "0"}, {"MEDICA-FI1", "0"}, {"MAIS-IN", "0"}});
    Calcola_raz();
    EXPECT_EQ(apporti[1], 0);
    EXPECT_TRUE(d.finiti());
    for (const char* riga : {"pH rumine (Pitt 1996)", "Metano g/d (Pitt 1996)", " Acidità ruminale mEq/l (Pitt 1996)"})
        EXPECT_TRUE(std::isnan(indicatore(riga))) << riga;
}

}  // namespace
}  // namespace mangora
