#include "requirements/ricalcolo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "parameters/stato.h"
#include "ration_view/stato.h"
#include "requirements/stato.h"
#include "support/dialoghi_scriptati.h"
#include "support/stato_pulito.h"

namespace mangora {
namespace {

// A lactating cow (parity 3, 650 kg, DIM 150, 30 kg of 3.3 % protein)
// eating 20 kg of DM, with every code the recalculation needs in the list
// (code c at position p in the order below) and the NRC protein relations
// recorded: they write a crude protein of 1000 g.
class Ricalcolo : public ::testing::Test {
protected:
    Ricalcolo() {
        test::azzera_stato_programma();
        int p = 0;
        for (int c : {1, 2, 10, 102, 104, 105, 121, 122, 109, 112, 114, 115, 171, 172, 187}) pos_par_raz[c] = ++p;
        n_param_raz = static_cast<std::int16_t>(p);
        specie_attiva = "BOVINI";
        categoria_attiva = "2 - Vacche in lattazione";
        campo_ordine_parto = 3;
        campo_peso_vivo = 5;
        campo_var_peso = 6;
        campo_giorni_lattazione = 7;
        campo_latte = 8;
        campo_proteine_latte = 10;
        dati_animali[3] = 3;
        dati_animali[5] = 650;
        dati_animali[7] = 150;
        dati_animali[8] = 30;
        dati_animali[10] = 3.3;
        apporti[1] = 20;
        for (int c : {114, 109, 112, 115, 171, 172}) fabbisogni_attivi[pos_par_raz[c]] = static_cast<float>(c);
        fabbisogni_attivi[pos_par_raz[2]] = 3000;
        grafico_GroupPush3D4.Value(true);
        aggancio_Fabb_pgnrc_ricalc = [this](double pn, double pm, double endo, double latte, double var, double g,
                                            double cn, double cm) {
            argomenti = {pn, pm, endo, latte, var, g, cn, cm};
            fabbisogni_ricalc[pos_par_raz[2]] = 1000;
            fabbisogni_ricalc[pos_par_raz[187]] = 1800;
        };
        aggancio_aggiorna_risultati = [this] { ++ridisegni; };
    }
    ~Ricalcolo() override { test::azzera_stato_programma(); }
    float r(int codice) const { return fabbisogni_ricalc[pos_par_raz[codice]]; }

    test::DialoghiScriptati dialoghi;
    std::vector<double> argomenti;
    int ridisegni = 0;
};

TEST_F(Ricalcolo, VaccaInLattazione) {
    fabbis_ricalc();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    ASSERT_EQ(argomenti.size(), 8u);
    const double f = 1.1;  // parity 3
    EXPECT_NEAR(argomenti[0], 2.75 * std::sqrt(650.0) * f + 0.2 * std::pow(650.0, 0.67) * f + 65 * 0.33 * 20, 1e-9);
    EXPECT_NEAR(argomenti[2], 11.8 * 0.4 * 20 / 0.67, 1e-9);
    EXPECT_NEAR(argomenti[1], argomenti[2] + 4.1 * std::sqrt(650.0) * f + 0.3 * std::pow(650.0, 0.6) * f, 1e-9);
    EXPECT_NEAR(argomenti[3], 0.95 * 10 * 30 * 3.3, 1e-9);
    EXPECT_EQ(argomenti[4], 130);  // DIM 150, parity 3: the allowance
    EXPECT_EQ(argomenti[5] + argomenti[6] + argomenti[7], 0);
    EXPECT_EQ(r(1), 20);
    EXPECT_EQ(r(2), 2400);  // 1000 g is below 120 g per kg of DM
    EXPECT_EQ(r(187), 1800);
    for (int c : {114, 109, 112, 115, 171, 172}) EXPECT_EQ(r(c), c) << c;
    EXPECT_EQ(r(10), 0);
    EXPECT_EQ(ridisegni, 1);
}

// A loss of 1 kg/day: −257 held at −187 without the allowance, −127 with it.
TEST_F(Ricalcolo, PerditaDiPeso) {
    dati_animali[6] = -1;
    for (auto [giorni, atteso] : {std::pair{60.0, -187.0}, {150.0, -127.0}}) {
        dati_animali[7] = giorni;
        fabbis_ricalc();
        EXPECT_EQ(argomenti[4], atteso) << giorni;
    }
}

// Another species or another cattle category: DM and the six energy rows only.
TEST_F(Ricalcolo, AltreSpecieECategorie) {
    for (auto [specie, categoria] : {std::pair{"SUINI", "2 - "}, {"BOVINI", "3 - Manze"}}) {
        SCOPED_TRACE(specie);
        fabbisogni_ricalc.fill(9);
        argomenti.clear();
        specie_attiva = specie;
        categoria_attiva = categoria;
        fabbis_ricalc();
        EXPECT_TRUE(argomenti.empty());
        EXPECT_EQ(r(1), 20);
        EXPECT_EQ(r(2), 0);
        EXPECT_EQ(r(187), 0);
        EXPECT_EQ(r(112), 112);
    }
}

// No DM supply: nothing, silently; a refusal says why and changes nothing.
TEST_F(Ricalcolo, RifiutiELaSostanzaSeccaAssente) {
    fabbisogni_ricalc.fill(9);
    apporti[1] = 0;
    fabbis_ricalc();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_EQ(r(1), 9);
    apporti[1] = 20;

    const char* tasti = "Non procedo nel ricalcolo se gli apporti non sono della razione totale";
    grafico_GroupPush3D4.Value(false);
    dialoghi.avviso(tasti);
    fabbis_ricalc();
    grafico_GroupPush3D4.Value(true);
    mix_in_modifica = 1;
    dialoghi.avviso(tasti);
    fabbis_ricalc();
    grafico_GroupPush3D12.Value(true);
    pos_par_raz[105] = 0;
    dialoghi.avviso("Non procedo perchè non è attivo uno dei seguenti parametri : PG, Zuc, F/C, NDFd, NSCc, PGdegr, "
                    "PGbypass");
    fabbis_ricalc();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(dialoghi.mostrati[0].titolo, "Avvertimento");
    EXPECT_EQ(r(1), 9);
    EXPECT_EQ(ridisegni, 0);
}

}  // namespace
}  // namespace mangora
