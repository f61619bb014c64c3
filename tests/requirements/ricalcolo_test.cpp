#include "requirements/ricalcolo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "parameters/stato.h"
#include "requirements/caratteristiche_gruppo.h"
#include "requirements/stato.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora {
namespace {

// A lactating cow (parity 3, 650 kg, DIM 150, 30 kg of 3.3 % protein)
// eating 20 kg of DM with 13 kg of TDN, with every code the recalculation
// needs in the list (code c at position p in the order below).
class Ricalcolo : public ::testing::Test {
protected:
    Ricalcolo() {
        azzera_stato_programma();
        int p = 0;
        for (int c : {1, 2, 10, 102, 104, 105, 121, 122, 109, 110, 112, 114, 115, 171, 172, 187, 188})
            pos_par_raz[c] = static_cast<std::int16_t>(++p);
        n_param_raz = static_cast<std::int16_t>(p);
        specie_attiva = "BOVINI";
        categoria_attiva = "2 - Vacche in lattazione";
        Posiz_campi();  // parity 3, weight 5, change 6, DIM 7, milk 8, protein 10
        dati_animali[3] = 3;
        dati_animali[5] = 650;
        dati_animali[7] = 150;
        dati_animali[8] = 30;
        dati_animali[10] = 3.3;
        apporti[pos_par_raz[1]] = 20;
        apporti[pos_par_raz[110]] = 13;
        for (int c : {114, 109, 112, 115, 171, 172}) fabbisogni_attivi[pos_par_raz[c]] = static_cast<float>(c);
        fabbisogni_attivi[pos_par_raz[2]] = 3000;
        vista.grafico.GroupPush3D4 = true;
        aggancio_aggiorna_risultati = [this] { ++ridisegni; };
    }
    ~Ricalcolo() override { azzera_stato_programma(); }
    float r(int codice) const { return fabbisogni_ricalc[pos_par_raz[codice]]; }

    test::DialoghiScriptati dialoghi;
    int ridisegni = 0;
};

// The NRC relations over the DM eaten and the TDN supplied: the maintenance
// terms with the allowance of parity 3, the milk and the allowance of 130 g.
TEST_F(Ricalcolo, VaccaInLattazione) {
    fabbis_ricalc();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    const double f = 1.1, T = 13, B = 0.64 * 130 * T;
    const double endogena = 11.8 * 0.4 * 20 / 0.67;
    const double pm_mantenimento = endogena + 4.1 * std::sqrt(650.0) * f + 0.3 * std::pow(650.0, 0.6) * f;
    const double pn_mantenimento = 2.75 * std::sqrt(650.0) * f + 0.2 * std::pow(650.0, 0.67) * f + 65 * 0.33 * 20;
    const double latte = 0.95 * 10 * 30 * 3.3;
    const double pm = 1000 * 20 * 0.03 - 0.5 * (B / 0.8 - B) + pm_mantenimento + latte / 0.67 + 130;
    EXPECT_FLOAT_EQ(r(187), pm);
    EXPECT_FLOAT_EQ(r(188), pn_mantenimento + latte + 130);
    EXPECT_FLOAT_EQ(r(121), 152.94 * T);
    EXPECT_FLOAT_EQ(r(122), (pm - B - 0.67 * endogena) / 0.75);
    EXPECT_FLOAT_EQ(r(2), r(121) + r(122));
    EXPECT_GT(r(2), 120 * 20);
    EXPECT_EQ(r(1), 20);
    for (int c : {114, 109, 112, 115, 171, 172}) EXPECT_EQ(r(c), c) << c;
    EXPECT_EQ(r(10), 0);
    EXPECT_EQ(ridisegni, 1);
}

// Without milk and with little TDN the crude protein falls below 120 g per
// kg of DM eaten and is raised to it.
TEST_F(Ricalcolo, ProteinaGrezzaAlMinimo) {
    dati_animali[8] = 0;
    apporti[pos_par_raz[110]] = 5;
    fabbis_ricalc();
    EXPECT_LT(r(121) + r(122), 120 * 20);
    EXPECT_EQ(r(2), 2400);
}

// A loss of 1 kg/day: −257 held at −187 without the allowance, −127 with
// it; seen in the net-protein total against a group that keeps its weight
// and gets no allowance.
TEST_F(Ricalcolo, PerditaDiPeso) {
    dati_animali[7] = 60;
    fabbis_ricalc();
    const double senza_variazione = r(188);
    dati_animali[6] = -1;
    for (auto [giorni, atteso] : {std::pair{60.0, -187.0}, {150.0, -127.0}}) {
        dati_animali[7] = giorni;
        fabbis_ricalc();
        EXPECT_NEAR(r(188) - senza_variazione, atteso, 1e-3) << giorni;
    }
}

// Another species or another cattle category: DM and the six energy rows only.
TEST_F(Ricalcolo, AltreSpecieECategorie) {
    for (auto [specie, categoria] : {std::pair{"SUINI", "2 - "}, {"BOVINI", "3 - Manze"}}) {
        SCOPED_TRACE(specie);
        fabbisogni_ricalc.fill(9);
        specie_attiva = specie;
        categoria_attiva = categoria;
        fabbis_ricalc();
        EXPECT_EQ(r(1), 20);
        EXPECT_EQ(r(2), 0);
        EXPECT_EQ(r(187), 0);
        EXPECT_EQ(r(112), 112);
    }
}

// No DM supply: nothing, silently; a refusal says why and changes nothing.
TEST_F(Ricalcolo, RifiutiELaSostanzaSeccaAssente) {
    fabbisogni_ricalc.fill(9);
    apporti[pos_par_raz[1]] = 0;
    fabbis_ricalc();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_EQ(r(1), 9);
    apporti[pos_par_raz[1]] = 20;

    const char* tasti = "Non procedo nel ricalcolo se gli apporti non sono della razione totale";
    vista.grafico.GroupPush3D4 = false;
    dialoghi.avviso(tasti);
    fabbis_ricalc();
    vista.grafico.GroupPush3D4 = true;
    mix_in_modifica = 1;
    dialoghi.avviso(tasti);
    fabbis_ricalc();
    vista.grafico.GroupPush3D12 = true;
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
