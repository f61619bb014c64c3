#include "requirements/maschere_fabbisogni.h"

#include <gtest/gtest.h>

#include "engine/stato.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/ui/ambiente.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora {
namespace {

// Text 100 twips a character; labels 1500 twips wide; rows "SS" (kg, as a
// feed value kg) and "UFL" (totals "U", feed value "U/q").
class Didascalie : public ::testing::Test {
protected:
    Didascalie() {
        azzera_stato_programma();
        precedente = ui::imposta_misura_testo(
            [](const ui::Carattere&, const std::string& t) { return 100.0f * static_cast<float>(t.size()); });
        spazi_nomi = std::string(60, ' ');
        lung_spazi_nomi = 60;
        righe_masc = 3;
        modo_lavoro = 5;
        for (int m : {3, 4}) {
            n_voci_maschera[m] = 2;
            prima_voce_maschera[m] = 1;
            for (int r = 1; r <= 3; ++r) lab_maschera[m][r].Width(1500);
        }
        tipo_par_raz[1] = 2;
        slot_par_raz[1] = 1;
        tipo_par_raz[2] = 4;
        slot_par_raz[2] = 3;
        nome_breve_par[2][1] = "SS";
        unita_par_tot[2][1] = unita_par[2][1] = "kg";
        nome_breve_par[4][3] = "UFL";
        unita_par_tot[4][3] = "U";
        unita_par[4][3] = "U/q";
    }
    ~Didascalie() override {
        ui::imposta_misura_testo(precedente);
        azzera_stato_programma();
    }
    std::string didascalia(int m, int r) const { return lab_maschera[m][r].Caption(); }
    ui::MisuraTesto precedente;
    test::DialoghiScriptati dialoghi;
};

// The unit stands at the right edge: blanks fill width − name and unit − 100.
TEST_F(Didascalie, UnitaAllineataADestra) {
    masc_attiva = 3;
    parfab();
    EXPECT_EQ(didascalia(3, 1), "SS" + std::string(10, ' ') + "kg");  // (1500 − 400 − 100) / 100
    EXPECT_EQ(didascalia(3, 2), "UFL" + std::string(10, ' ') + "U");
    EXPECT_EQ(didascalia(3, 3), "");  // past the last item
    EXPECT_EQ(larg_spazi_nomi, 6000);

    // A name that leaves no room gets no blanks.
    nome_breve_par[2][1] = std::string(14, 'N');
    parfab();
    EXPECT_EQ(didascalia(3, 1), std::string(14, 'N') + "kg");
}

// Mask 4: row 1 always the totals unit, the others the feed unit ("U/q"
// shown "U/kg") while its button is up.
TEST_F(Didascalie, Maschera4SecondoIlPulsante) {
    masc_attiva = 4;
    parfab();
    EXPECT_EQ(didascalia(4, 1), "SS" + std::string(10, ' ') + "kg");
    EXPECT_EQ(didascalia(4, 2), "UFL" + std::string(7, ' ') + "U/kg");
    GroupPush3D1_maschera[4].Value(true);
    parfab();
    EXPECT_EQ(didascalia(4, 2), "UFL" + std::string(10, ' ') + "U");
    EXPECT_EQ(categoria_attiva, "2 - ");  // a group without category gets the plain one

    // The price, kept per quintal, is shown per kilogram like the feed units.
    GroupPush3D1_maschera[4].Value(false);
    tipo_par_raz[2] = 2;
    slot_par_raz[2] = 6;
    nome_breve_par[2][6] = "EUR/q";
    unita_par_tot[2][6] = "€";
    unita_par[2][6] = "€/q";
    parfab();
    EXPECT_EQ(didascalia(4, 2), "EUR/q" + std::string(3, ' ') + "€/kg");  // "€" measures 3 bytes here

    // Paging past the end starts again from the first item.
    prima_voce_maschera[4] = 3;
    parfab();
    EXPECT_EQ(prima_voce_maschera[4], 1);
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

}  // namespace
}  // namespace mangora
