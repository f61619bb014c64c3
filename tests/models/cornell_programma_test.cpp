// The CNCPS evaluation in the running program: a ration of shipped feeds
// (they carry the CNCPS fractions and rates) typed in the ration mask, each
// into its feed's row, the complete-ration button down and the CNCPS switch
// on; the table and the model rows are filled and no box is shown.
#include "engine/razione.h"
#include "engine/stato.h"
#include "parameters/stato.h"
#include "platform/numeri_locale.h"
#include "programma_di_prova.h"
#include "ration_view/stato.h"
#include "sets/stato.h"
#include "support/avvio_programma.h"

namespace mangora {
namespace {

using CornellProgramma = test::ProgrammaConRazione;

TEST_F(CornellProgramma, RazioneDiAlimentiSpeditiConCNCPS) {
    ASSERT_GT(peso_vivo_gruppo, 0);

    // Quantities typed in the ration mask, kg as fed.
    test::digita_quantita({{"MAIS-GR", "6"}, {"MAIS-IN", "25"}, {"MEDICA-FI1", "4"}, {"SOIA-FE44", "3"}});
    ASSERT_GT(apporti[1], 10);

    // The complete-ration button down and the CNCPS switch on, as the
    // characteristics window turns them: the feeds' values again, the mixes
    // split, 30 model rows, the result grid laid out for the table.
    vista.grafico.GroupPush3D12 = true;
    vista.grafico.GroupPush3D13 = true;
    dss_alimenti();
    chiama_kg_mix_scomp();
    n_righe_modello = 30;
    ui::Grid& g = griglia_ottimizzazione();
    g.Rows(42);
    g.Cols(4);
    g.FixedRows(0);
    g.FixedCols(1);
    Calcola_raz();
    EXPECT_TRUE(d.finiti());  // and no other box, or the dialogs fail the test
    for (const ui::Messaggio& m : d.mostrati) EXPECT_EQ(m.testo.find("Cornell"), std::string::npos) << m.testo;

    // Every row of the table but the separators, and row 12 emptied: the
    // bacteria of an ordinary ration do not lack nitrogen.
    for (int r = 0; r <= 41; ++r) {
        bool scritta = false;
        for (int c = 0; c < 4; ++c) scritta = scritta || !g.TextMatrix(r, c).empty();
        EXPECT_EQ(scritta, r != 12 && r != 22 && r != 29) << "riga " << r;
    }
    for (int r = 37; r <= 41; ++r) {
        double v = 0;
        EXPECT_TRUE(leggi_numero_locale(g.TextMatrix(r, 1), v)) << r;
        EXPECT_GT(v, 0) << r;
    }
    double tdn = 0;
    ASSERT_TRUE(leggi_numero_locale(g.TextMatrix(37, 1), tdn));
    EXPECT_GT(tdn, 50);
    EXPECT_LT(tdn, 85);
    const int N = n_param_raz;
    EXPECT_GT(apporti[N + 1], 0);                                                              // peptide N taken up
    EXPECT_NEAR(apporti[N + 13], 4.413 + 0.191 * 1000 * apporti[1] / peso_vivo_gruppo, 1e-9);  // liquid passage
    EXPECT_NE(apporti[N + 29], 0);                                                             // NSC bacteria
    EXPECT_GT(fabbisogni_attivi[N + 1], 0);
    EXPECT_GT(fabbisogni_attivi[N + 2], fabbisogni_attivi[N + 1]);
    EXPECT_NEAR(apporti[pos_par_raz[121]] + apporti[pos_par_raz[122]], apporti[pos_par_raz[2]], 1e-6);
    for (int i = 1; i <= n_alimenti; ++i)
        EXPECT_FLOAT_EQ(kg_ss[i], static_cast<float>(kg_tq[i] * valori_alimenti[i][1])) << i;
}

}  // namespace
}  // namespace mangora
