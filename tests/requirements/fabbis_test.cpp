#include "requirements/fabbis.h"

#include <gtest/gtest.h>

#include "core/stato.h"
#include "engine/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/errore.h"
#include "requirements/stato.h"
#include "support/dialoghi_scriptati.h"
#include "support/stato_pulito.h"

namespace mangora {
namespace {

// A group of three rows (codes 1, 2, 7), factors 1, 0.5 and 0, and species
// models that record their calls: the cattle one writes 10, 20 and 30 and
// returns its protein term; the composition one replaces row 3 in version 2
// and clears it in version 1.
class Fabbis : public ::testing::Test {
protected:
    Fabbis() {
        test::azzera_stato_programma();
        n_param_raz = 3;
        pos_par_raz[1] = 1;
        pos_par_raz[2] = 2;
        pos_par_raz[7] = 3;
        valori_masc[2][1] = 1;
        valori_masc[2][2] = 0.5f;
        valori_masc[2][3] = 0;
        specie_attiva = "BOVINI";
        categoria_attiva = "2 - Vacche in lattazione";
        aggancio_modello_bovini = [this] {
            chiamati += "B";
            fabbisogno(1) = 10;
            fabbisogno(2) = 20;
            fabbisogno(7) = 30;
            return 4.5;
        };
        aggancio_fabbis_suini = [this] { chiamati += "S"; };
        aggancio_fabbis_cavalli = [this] { chiamati += "E"; };
        aggancio_fabbis_ovini = [this] { chiamati += "O"; };
        aggancio_fabbis_perc = [this](double pm) {
            chiamati += "P";
            pm_ricevuto = pm;
            fabb_alternativi[1][2] = 0;
            fabb_alternativi[2][2] = 44;
        };
    }
    ~Fabbis() override { test::azzera_stato_programma(); }
    std::array<float, 4> colonna() const { return {0, valori_masc[3][1], valori_masc[3][2], valori_masc[3][3]}; }

    test::DialoghiScriptati dialoghi;
    std::string chiamati;
    double pm_ricevuto = -1;
};

TEST_F(Fabbis, DueVersioniPerIFattoriEIlPulsanteDellaMaschera4SceglieQualeMostrare) {
    fabbis();
    EXPECT_EQ(chiamati, "BP");
    EXPECT_DOUBLE_EQ(pm_ricevuto, 4.5);
    EXPECT_EQ(fabb_alternativi[1][1], 10);
    EXPECT_EQ(fabb_alternativi[1][2], 0);
    EXPECT_EQ(fabb_alternativi[2][2], 22);  // 44 × 0.5
    EXPECT_EQ(fabb_alternativi[1][3], 0);   // factor 0, in both versions
    EXPECT_EQ(fabb_alternativi[2][3], 0);
    EXPECT_EQ(colonna(), (std::array<float, 4>{0, 10, 22, 0}));  // button up: version 2

    GroupPush3D1_maschera[4].Value(true);
    fabbis();
    EXPECT_EQ(colonna(), (std::array<float, 4>{0, 10, 0, 0}));  // button down: version 1
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

TEST_F(Fabbis, SaltaRicalcoloValeUnaVoltaSola) {
    salta_ricalcolo = 1;
    valori_masc[3][1] = 5;
    fabbis();
    EXPECT_EQ(salta_ricalcolo, 0);
    EXPECT_EQ(chiamati, "");
    EXPECT_EQ(valori_masc[3][1], 5);
    fabbis();
    EXPECT_EQ(chiamati, "BP");
    EXPECT_EQ(valori_masc[3][1], 10);
}

// Characters 5 to 7 "For", exactly, mark a formula target: nothing changes.
TEST_F(Fabbis, UnaFormulaNonSiCalcolaSoloConForScrittoEsatto) {
    for (auto [categoria, calcola] : {std::pair{"9 - Formula", false}, {"9 - FORmula", true}, {"9 - for", true}}) {
        SCOPED_TRACE(categoria);
        chiamati.clear();
        categoria_attiva = categoria;
        valori_masc[3][3] = 99;
        fabbis();
        EXPECT_EQ(chiamati, calcola ? "BP" : "");
        EXPECT_EQ(valori_masc[3][3], calcola ? 0 : 99);
    }
}

// "BOVINI" and "EQUINI" are compared in upper case, "SUINI" and "OVINI" as
// written; any other species computes nothing and shows 0.
TEST_F(Fabbis, IlModelloDellaSpecie) {
    const std::pair<const char*, const char*> casi[] = {{"BOVINI", "BP"}, {"bovini", "BP"}, {"Equini", "EP"},
                                                        {"EQUINI", "EP"}, {"SUINI", "SP"},  {"suini", "P"},
                                                        {"OVINI", "OP"},  {"Ovini", "P"},   {"CAPRINI", "P"}};
    for (auto [specie, attesi] : casi) {
        SCOPED_TRACE(specie);
        chiamati.clear();
        pm_ricevuto = -1;
        specie_attiva = specie;
        valori_masc[3].fill(7);
        fabbis();
        EXPECT_EQ(chiamati, attesi);
        EXPECT_DOUBLE_EQ(pm_ricevuto, chiamati[0] == 'B' ? 4.5 : 0);
        if (chiamati[0] != 'B') EXPECT_EQ(colonna(), (std::array<float, 4>{0, 0, 22, 0}));
    }
    // Without the models wired every row is 0.
    test::azzera_stato_programma();
    n_param_raz = 2;
    specie_attiva = "BOVINI";
    valori_masc[3].fill(7);
    fabbis();
    EXPECT_EQ(valori_masc[3][1], 0);
    EXPECT_EQ(valori_masc[3][2], 0);
}

// A model that fails: the box names fabbis, and no version of the group
// computed before is left: rows the model reached, zeros beyond.
TEST_F(Fabbis, UnModelloCheFallisceNonLasciaVersioniPrecedenti) {
    for (auto& v : fabb_alternativi) v.fill(77);
    aggancio_modello_bovini = [] () -> double {
        fabbisogno(1) = 10;
        throw Errore(err::divisione_per_zero, "Divisione per zero");
    };
    dialoghi.avviso("Errore nella sub fabbis\r11\r\rDivisione per zero");
    fabbis();
    EXPECT_TRUE(dialoghi.finiti());
    for (int v : {1, 2}) {
        EXPECT_EQ(fabb_alternativi[v][1], 10);
        EXPECT_EQ(fabb_alternativi[v][2], 0);
        EXPECT_EQ(fabb_alternativi[v][3], 0);
    }
    EXPECT_EQ(colonna(), (std::array<float, 4>{0, 10, 0, 0}));
}

// A code without a row keeps its own value for the model's later formulas.
TEST_F(Fabbis, UnCodiceFuoriElencoTieneIlSuoValore) {
    float letto = 0;
    aggancio_fabbis_perc = nullptr;
    aggancio_modello_bovini = [&] {
        fabbisogno(150) = 5;
        fabbisogno(160) = 7;
        fabbisogno(2) = 2 * fabbisogno(150);
        letto = fabbisogno(160);
        return 0.0;
    };
    fabbis();
    EXPECT_EQ(valori_masc[3][2], 5);  // 10 × 0.5
    EXPECT_EQ(letto, 7);
    EXPECT_EQ(valori_masc[3][0], 0);
}

}  // namespace
}  // namespace mangora
