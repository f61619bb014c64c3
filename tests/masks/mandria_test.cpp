// The herd dialog of the lactating-cow groups.
#include <gtest/gtest.h>

#include "masks/mandria.h"
#include "maschera_di_prova.h"

namespace mangora::test {
namespace {

class Mandria : public MascheraDiProva {};

TEST_F(Mandria, RisposteFuoriIntervalloRichiesteDiNuovo) {
    dialoghi.si_no("Produzione di latte della mandria :             90 q/anno", ui::risposta_si)
        .input_box("Produzione media di latte della mandria (q/capo/anno)", "150")
        .input_box("Produzione media di latte della mandria (q/capo/anno)", "100")
        .input_box("Peso vivo medio delle bovine in lattazione kg)", "600")
        .input_box("Grasso medio del latte di massa (% p/v)", "3,8")
        .input_box("Proteine medie del latte di massa (% p/v)", "3,2");
    auto v = dialogo_mandria({});
    ASSERT_TRUE(v);
    EXPECT_EQ(v->produzione, 100);
    EXPECT_EQ(v->peso, 600);
    EXPECT_DOUBLE_EQ(v->grasso, 3.8);
    EXPECT_DOUBLE_EQ(v->proteine, 3.2);
    EXPECT_NEAR(peso_vivo_al_bcs(v->peso, 2.5), 561.5, 0.05);
    EXPECT_TRUE(dialoghi.finiti());
}

TEST_F(Mandria, NoTieneIValoriEAnnullaNonScriveNulla) {
    dialoghi.si_no("Peso vivo medio in lattazione (BCS=3) :    620 kg", ui::risposta_no);
    auto v = dialogo_mandria({0, 620, 0, 0});
    ASSERT_TRUE(v);
    EXPECT_EQ(v->produzione, 90);
    EXPECT_EQ(v->peso, 620);
    EXPECT_DOUBLE_EQ(v->proteine, 3.25);
    dialoghi.si_no("Vuoi cambiare i valori?", ui::risposta_si).input_box("Produzione", std::nullopt);
    EXPECT_FALSE(dialogo_mandria({}));
    EXPECT_TRUE(dialoghi.finiti());
}

}  // namespace
}  // namespace mangora::test
