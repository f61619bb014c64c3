// The shipped lactation curves as the herd forecast reads them: a herd of
// each class with 30 % first-lactation cows gives the class's yearly
// production figure (quintals) in its 305-day lactation.
#include <gtest/gtest.h>

#include "analyses/modello_lattazione.h"
#include "analyses/stato.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "masks/stato.h"
#include "parameters/impostazioni_modelli.h"
#include "requirements/caratteristiche_gruppo.h"
#include "requirements/stato.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora::test {
namespace {

class CurveSpedite : public ::testing::Test {
protected:
    CurveSpedite() {
        azzera_stato_programma();
        dir_programma = cartella.con_separatore();
        chiama_coef_curve();
        specie_attiva = "BOVINI";
        categoria_attiva = "2 - Vacche in lattazione";
        Posiz_campi();
    }
    ~CurveSpedite() override { azzera_stato_programma(); }

    // The herd's milk on day t of the lactation, as the forecast computes it.
    static double latte(double classe, double t) {
        dati_animali[campo_classe_curva] = classe;
        dati_animali[campo_perc_primipare] = 30;
        dati_animali[campo_grasso_curva] = 3.52;
        dati_animali[campo_proteine_curva] = 3.15;
        elabora_gruppo(1, t);
        return dati_animali[campo_latte];
    }

    CartellaProgramma cartella;
    DialoghiScriptati boxes;  // any box fails the test
};

TEST_F(CurveSpedite, OgniClasseDaNelleSueLattazioniIQuintaliDelLimite) {
    for (int k = 1; k <= 12; ++k) {
        const double classe = limiti_classi_curva[k];
        double kg = 0;
        for (int giorno = 1; giorno <= 305; ++giorno) kg += latte(classe, giorno - 0.5);
        EXPECT_NEAR(kg, classe * 100, classe) << "classe " << classe << " q";
    }
    EXPECT_TRUE(boxes.mostrati.empty());
}

// Each parity keeps its shape: the 90 q herd peaks near day 64 at about 34,6 kg.
TEST_F(CurveSpedite, PiccoDellaClasseNovanta) {
    int giorno_picco = 1;
    double picco = 0;
    for (int giorno = 1; giorno <= 305; ++giorno)
        if (const double kg = latte(90, giorno); kg > picco) {
            picco = kg;
            giorno_picco = giorno;
        }
    EXPECT_NEAR(picco, 34.6, 0.2);
    EXPECT_NEAR(giorno_picco, 64, 4);
}

}  // namespace
}  // namespace mangora::test
