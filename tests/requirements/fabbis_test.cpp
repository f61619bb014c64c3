#include "requirements/fabbis.h"

#include <gtest/gtest.h>

#include <string>

#include "gruppo.h"
#include "main_window/mdi_alimenti.h"
#include "models/stato.h"

namespace mangora {
namespace {

// fabbis over the species models: every ration code c has row c, every
// correction factor is 1, and the group is given through the positions that
// Posiz_campi lays out for its species and category.
class Fabbis : public test::Gruppo {
protected:
    Fabbis() {
        valori_masc[2].fill(1);
        vacca("2 - Vacche in lattazione");
    }
    ~Fabbis() override { azzera_stato_programma(); }

    static bool tutto_zero() {
        for (int r = 1; r <= 200; ++r)
            if (valori_masc[3][r] != 0) return false;
        return true;
    }
};

// The reference intake 19.4733 stored as 18.8891 without unifeed, in both
// versions; the composition rows only in version 2; mask 4's button
// chooses the version shown.
TEST_F(Fabbis, VaccaInLattazioneNelleDueVersioni) {
    fabbis();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    for (int v : {1, 2}) EXPECT_NEAR(fabb_alternativi[v][1], 19.4733 * 0.97, 1e-4) << v;
    EXPECT_NEAR(R(1), 19.4733 * 0.97, 1e-4);
    for (int c : {4, 7, 102, 106}) {
        EXPECT_EQ(fabb_alternativi[1][c], 0) << c;
        EXPECT_GT(fabb_alternativi[2][c], 0) << c;
        EXPECT_EQ(R(c), static_cast<float>(fabb_alternativi[2][c])) << c;  // button up: version 2
    }
    EXPECT_GE(R(2), 120 * R(1) * (1 - 1e-6));  // the crude-protein floor

    GroupPush3D1_maschera[4].Value(true);
    fabbis();
    EXPECT_NEAR(R(1), 19.4733 * 0.97, 1e-4);
    for (int c : {4, 7, 102, 106}) EXPECT_EQ(R(c), 0) << c;
    EXPECT_EQ(R(2), static_cast<float>(fabb_alternativi[1][2]));
}

// Both versions are multiplied by the correction factors; a factor of 0
// gives 0 in both.
TEST_F(Fabbis, FattoriDiCorrezione) {
    fabbis();
    const auto senza_fattori = fabb_alternativi;
    valori_masc[2][1] = 0.5f;
    valori_masc[2][7] = 0;
    fabbis();
    for (int v : {1, 2}) {
        EXPECT_DOUBLE_EQ(fabb_alternativi[v][1], 0.5 * senza_fattori[v][1]) << v;
        EXPECT_EQ(fabb_alternativi[v][7], 0) << v;
        EXPECT_DOUBLE_EQ(fabb_alternativi[v][2], senza_fattori[v][2]) << v;
    }
    EXPECT_EQ(R(7), 0);
}

// The check "Aminoacidi (totali/bypass)" of the main window reaches the
// cattle model: the amino acids become by-pass amounts (seen in version 1,
// the model's own protein rows).
TEST_F(Fabbis, AminoacidiBypassDalMenu) {
    for (int k = 1; k <= 11; ++k) {
        aa_tessuti_corn[k] = 0.01 * k;
        aa_latte_corn[k] = 0.5 / k;
    }
    GroupPush3D1_maschera[4].Value(true);
    fabbis();
    const double totale = R(160);
    ASSERT_GT(totale, 0);
    MDIalimenti.aa_tot_byp.Click();
    fabbis();
    MDIalimenti.aa_tot_byp.Click();
    EXPECT_FALSE(MDIalimenti.aa_tot_byp.Checked());
    EXPECT_NEAR(R(160), totale / 0.6 * (R(122) / R(2)), 1e-3 * totale);
}

TEST_F(Fabbis, SaltaRicalcoloValeUnaVoltaSola) {
    salta_ricalcolo = 1;
    valori_masc[3][1] = 5;
    fabbis();
    EXPECT_EQ(salta_ricalcolo, 0);
    EXPECT_EQ(R(1), 5);
    fabbis();
    EXPECT_NEAR(R(1), 19.4733 * 0.97, 1e-4);
}

// Characters 5 to 7 "For", exactly, mark a formula target: nothing changes.
// Otherwise the formula category "9" of cattle has no model: every row 0.
TEST_F(Fabbis, UnaFormulaNonSiCalcolaSoloConForScrittoEsatto) {
    for (auto [categoria, calcola] : {std::pair{"9 - Formula", false}, {"9 - FORmula", true}, {"9 - for", true}}) {
        SCOPED_TRACE(categoria);
        categoria_attiva = categoria;
        valori_masc[3].fill(99);
        valori_masc[3][0] = 0;
        fabbis();
        EXPECT_EQ(R(3), calcola ? 0 : 99);
        if (calcola) {
            EXPECT_TRUE(tutto_zero());
        }
    }
}

// "BOVINI" and "EQUINI" are compared in upper case, "SUINI" and "OVINI" as
// written; any other species computes nothing and shows 0.
TEST_F(Fabbis, IlModelloDellaSpecie) {
    struct Caso {
        const char* specie;
        const char* categoria;
        double peso;
        bool calcola;
    } casi[] = {
        {"BOVINI", "2", 650, true},  {"bovini", "2", 650, true}, {"Equini", "6", 600, true},
        {"EQUINI", "6", 600, true},  {"SUINI", "3", 30, true},   {"suini", "3", 30, false},
        {"OVINI", "1", 60, true},    {"Ovini", "1", 60, false},  {"CAPRINI", "2", 650, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.specie);
        valori_masc[1].fill(0);
        if (std::string(c.categoria) == "2") vacca("2 - Vacche in lattazione", c.specie);
        else {
            gruppo(c.specie, std::string(c.categoria) + " - ");
            numero(campo_peso_vivo, c.peso);
            numero(campo_ordine_parto, 3);
        }
        valori_masc[3].fill(7);
        fabbis();
        EXPECT_EQ(!tutto_zero(), c.calcola);
    }
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

// A non-cattle species end to end: a breeding horse of 600 kg gets the
// maintenance term 19.4 of its own model, equal in both versions.
TEST_F(Fabbis, CavalloRiproduttore) {
    valori_masc[1].fill(0);
    gruppo("EQUINI", "6 - Riproduttori");
    numero(campo_peso_vivo, 600);
    numero(campo_ordine_parto, 5);
    fabbis();
    EXPECT_TRUE(dialoghi.mostrati.empty());
    EXPECT_NEAR(R(148), 19.4, 1e-4);
    for (int r = 1; r <= 200; ++r) ASSERT_EQ(fabb_alternativi[1][r], fabb_alternativi[2][r]) << r;
}

// The cattle model has no handler of its own: a failure ends fabbis with
// its box, and no version of the group computed before is left: the rows
// the model reached, zeros beyond. A negative live weight with a condition
// score far below 3 passes the intake estimate and then fails in the
// maintenance protein (a negative base to a fractional power).
TEST_F(Fabbis, UnModelloCheFallisceNonLasciaVersioniPrecedenti) {
    for (auto& v : fabb_alternativi) v.fill(77);
    numero(campo_peso_vivo, -650);
    numero(campo_bcs, -5);
    dialoghi.avviso("Errore nella sub fabbis\r5\r\r");
    fabbis();
    EXPECT_TRUE(dialoghi.finiti());
    const double ss = R(1);
    EXPECT_GT(ss, 0);
    for (int v : {1, 2}) {
        EXPECT_EQ(fabb_alternativi[v][1], ss);
        for (int r = 2; r <= 200; ++r) ASSERT_EQ(fabb_alternativi[v][r], 0) << v << " " << r;
    }
    EXPECT_EQ(R(2), 0);
}

// A code without a row is computed all the same and read by the later
// formulas: the model's crude protein of RDP + RUP with RDP out of the list.
TEST_F(Fabbis, UnCodiceFuoriElencoTieneIlSuoValore) {
    fabbis();
    const double rdp = fabb_alternativi[1][121], proteina = fabb_alternativi[1][2];
    ASSERT_GT(rdp, 0);
    pos_par_raz[121] = 0;
    fabbis();
    EXPECT_EQ(fabb_alternativi[1][2], proteina);
    EXPECT_EQ(fabbisogni_fuori_lista[121], static_cast<float>(rdp));
    EXPECT_EQ(R(121), 0);
    EXPECT_EQ(valori_masc[3][0], 0);
}

}  // namespace
}  // namespace mangora
