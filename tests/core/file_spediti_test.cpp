// The text files shipped in the program folder load without any message.
#include <gtest/gtest.h>

#include "analyses/stato.h"
#include "core/impostazioni.h"
#include "core/stato.h"
#include "models/stato.h"
#include "parameters/impostazioni_modelli.h"
#include "parameters/ordine_base.h"
#include "parameters/stato.h"
#include "platform/file_testo.h"
#include "platform/print/caratteri_stampante.h"
#include "ration_view/stato.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora {
namespace {

TEST(FileSpediti, SiCaricanoSenzaMessaggi) {
    azzera_stato_programma();
    print::imposta_famiglie_caratteri_stampante(std::vector<std::string>{"DejaVu Sans", "DejaVu Serif"});
    test::CartellaProgramma cartella;
    test::DialoghiScriptati d;  // any box fails the test

    leggiset();
    Ord_par_base();
    param_cornell();
    impost_cornell();
    Chiama_rap_stampa();
    chiama_coef_curve();
    setta_score();
    EXPECT_TRUE(d.mostrati.empty());

    EXPECT_EQ(print::nome_carattere_stampante, "DejaVu Sans");
    EXPECT_EQ(print::dimensione_carattere_stampante, 8);
    EXPECT_EQ(percorso_db_salvato, "");  // the database of the program folder
    EXPECT_EQ(linee_stampa, 1);
    EXPECT_EQ(margine_sinistro, 15);
    EXPECT_EQ(margine_destro, 10);
    EXPECT_EQ(margine_alto, 2);  // empty lines, not millimetres
    EXPECT_EQ(margine_basso, 15);
    EXPECT_EQ(FileTesto(cartella.file("specie")).voce(), "BOVINI");
    EXPECT_EQ(rapporti_num[1], "Apporto");
    EXPECT_EQ(rapporti_den[12], "%");
    EXPECT_EQ(ordine_base_par_calc.size(), 800u);
    EXPECT_EQ(nome_riga_corn[30], "Batteri SC");
    EXPECT_EQ(suffisso_riga_corn[1], " g");
    // Lysine in bacterial protein, 0.4 as the by-pass reference share.
    EXPECT_NEAR(aa_batteri_corn[1], 0.082, 1e-9);
    EXPECT_NEAR(cost_corn_29, 0.4, 1e-9);
    EXPECT_GT(cost_corn_03, 0);
    EXPECT_GT(cost_corn_04, 0);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_GT(limiti_classi_curva[i], limiti_classi_curva[i - 1]) << i;
        EXPECT_GT(coef_curve_a[2][i], coef_curve_a[1][i] * 0.5) << i;
    }
    EXPECT_EQ(regole_score[1][1], 1);
    EXPECT_EQ(regole_score[11][1], 0);
    print::imposta_famiglie_caratteri_stampante(std::nullopt);
}

}  // namespace
}  // namespace mangora
