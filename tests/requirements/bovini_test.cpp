// The cattle model's shared steps: activity factors, growth allowances, the
// common rows and the categories without a model.
#include <cmath>

#include "gruppo.h"
#include "requirements/modelli/bovini.h"

namespace mangora::test {
namespace {

using bovini::Bovino;

TEST(FattoriAttivita, StabulazioneEStagione) {
    struct Caso {
        const char *stabulazione, *stagione;
        double mantenimento, ingestione;
    } casi[] = {
        {"LIBERA", "INVERNO", 1.1, 1.03},
        {"LIBERA", "ESTATE", 1, 1},
        {"PASCOLO NON TURNATO", "INVERNO", 1.4, 1.1},
        {"PASCOLO NON TURNATO", "ESTATE", 1.3, 1.08},
        {"PASCOLO TURNATO", "INVERNO", 1.3, 1.08},
        {"PASCOLO TURNATO 2 ETTARI", "", 1.2, 1.05},
        {"PASCOLO", "INVERNO", 1, 1},
        {"", "INVERNO", 1, 1},
    };
    for (const auto& c : casi) {
        Bovino b;
        b.stabulazione = c.stabulazione;
        b.stagione = c.stagione;
        bovini::fattori_attivita(b);
        EXPECT_EQ(b.fatt_mantenimento, c.mantenimento) << c.stabulazione << " " << c.stagione;
        EXPECT_EQ(b.fatt_ingestione, c.ingestione) << c.stabulazione << " " << c.stagione;
    }
}

TEST(QuoteCrescita, PerOrdineDiPartoEGiorni) {
    struct Caso {
        double A, T, quota, uf, pd, pm, ufl, pdi;
    } casi[] = {
        {3, 80, 0.2, 1, 120, 130, 2.1 - 1.05, 168 - 84},
        {3, 79, 0, 0, 0, 0, 0, 0},  // not even the age terms
        {2, 200, 0.2, 1, 120, 130, 2.1 - 0.7, 168 - 56},
        {4, 80, 0.1, 0.5, 60, 75, 2.1 - 1.4, 168 - 112},
        {4, 79, 0, 0, 0, 0, 0, 0},
        {1, 10, 0, 0, 0, 0, 1.75, 140},
        {5, 200, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : casi) {
        Bovino b;
        b.W = 600;
        b.fatt_mantenimento = 1.1;
        b.A = c.A;
        b.T = c.T;
        bovini::quote_crescita(b);
        EXPECT_NEAR(b.crescita_nel, c.quota * 1.1 * 0.08 * std::pow(600, 0.75), 1e-9) << c.A << " " << c.T;
        EXPECT_NEAR(b.crescita_tdn, c.quota * 1.1 * 0.0352 * std::pow(600, 0.75), 1e-9);
        EXPECT_EQ(b.crescita_uf, c.uf);
        EXPECT_EQ(b.crescita_pd, c.pd);
        EXPECT_EQ(b.crescita_pm, c.pm);
        EXPECT_NEAR(b.crescita_ufl, c.ufl, 1e-12);
        EXPECT_EQ(b.crescita_pdi, c.pdi);
    }
}

class Bovini : public Gruppo {
protected:
    // A beef group of a type that matches no maturity type: no intake.
    void vitellone_senza_tipo() {
        gruppo("BOVINI", "5 - Vitelloni");
        numero(campo_peso_vivo, 500);
        numero(campo_var_peso, 1);
        testo(campo_razza, "SCONOSCIUTA");
    }
};

TEST_F(Bovini, SenzaSostanzaSeccaSaltaLeRigheDiComposizione) {
    vitellone_senza_tipo();
    modello_bovini(false);
    EXPECT_EQ(R(1), 0);
    for (int c : {3, 7, 10, 11, 101, 103, 105, 106, 117, 118}) EXPECT_EQ(R(c), 0) << c;
    EXPECT_GT(R(2), 0);
    EXPECT_NEAR(R(2), R(121) + R(122), 1e-3);  // the NRC protein, with no floor on no DM
    EXPECT_EQ(R(29), 60);
}

TEST_F(Bovini, CategorieSenzaModelloNonScrivonoNulla) {
    for (const char* categoria : {"8 - Altro", "X - Altro", ""}) {
        gruppo("BOVINI", categoria);
        numero(campo_peso_vivo, 600);
        EXPECT_EQ(modello_bovini(false), 0) << categoria;
        for (int c = 0; c <= 200; ++c) ASSERT_EQ(R(c), 0) << categoria << " " << c;
    }
}

TEST_F(Bovini, CodiceFuoriListaLettoDaQuantoCalcolato) {
    // Without a row for forage DM, the NDF of the common rows still reads it.
    gruppo("BOVINI", "1 - Asciutta");
    numero(campo_peso_vivo, 650);
    numero(campo_giorni_lattazione, 250);
    modello_bovini(false);
    const double ndf = R(7);
    gruppo("BOVINI", "1 - Asciutta");
    fuori_lista(102);
    modello_bovini(false);
    EXPECT_FLOAT_EQ(R(7), ndf);
    EXPECT_EQ(valori_masc[3][0], 0);
}

}  // namespace
}  // namespace mangora::test
