// The check of a typed row, the limits minmax prepares for it, and the
// warnings the verdict calls for.
#include <gtest/gtest.h>

#include "core/stato.h"
#include "masks/controlla.h"
#include "masks/formato.h"
#include "masks/minmax.h"
#include "maschera_di_prova.h"
#include "platform/numeri_locale.h"
#include "support/parametri_di_prova.h"

namespace mangora::test {
namespace {

class Controllo : public MascheraDiProva {};

TEST_F(Controllo, TestoNonNumericoRifiutatoEVuotoAccettato) {
    modo_lavoro = 2;
    digita(2, 3, "abc");
    ASSERT_TRUE(Controlla());
    EXPECT_EQ(errore_input, 1);
    EXPECT_EQ(messaggio_input, msg_non_numerico);
    EXPECT_EQ(txt_maschera[2][3].Text(), "0");
    dialoghi.avviso("Il valore di input non è di tipo numerico REIMPOSTARE il valore perchè in memoria il valore non è corretto!!!");
    avviso_valore_errato();
    EXPECT_EQ(dialoghi.mostrati.back().titolo, "Attenzione!! Valori indispensabili");
    digita(2, 3, "   ");
    Controlla();
    EXPECT_EQ(errore_input, 0);
    EXPECT_EQ(txt_maschera[2][3].Text(), "0");
    EXPECT_TRUE(dialoghi.finiti());
}

TEST_F(Controllo, LimitiStrettiEControlloSpento) {
    modo_lavoro = 2;
    struct Caso {
        float minimo, massimo;
        const char* testo;
        bool controllo;
        int fuori;
    } casi[] = {
        {0, 100, "5000", true, 1}, {0, 100, "5000", false, 0}, {2, 100, "0", true, 0},
        {2, 100, "1", true, -1},   {2, 100, "2", true, 0},     {2, 100, "100", true, 0},
        {2, 100, "-3", true, 0},
    };
    for (const auto& c : casi) {
        controllo_input(c.controllo);
        limite_min = c.minimo;
        limite_max = c.massimo;
        digita(3, 4, c.testo);
        Controlla();
        EXPECT_EQ(fuori_limiti, c.fuori) << c.testo << " " << c.controllo;
        EXPECT_EQ(errore_input, 0);
    }
    fuori_limiti = 1;
    dialoghi.ok("Valore di input superiore al massimo consentito! In ogni caso il valore sale in memoria.");
    avviso_fuori_range();
    fuori_limiti = -1;
    dialoghi.ok("Valore di input inferiore al minimo consentito! In ogni caso il valore sale in memoria.");
    avviso_fuori_range();
    EXPECT_EQ(fuori_limiti, -1);
    fuori_limiti = 0;
    avviso_fuori_range();
    EXPECT_TRUE(dialoghi.finiti());
}

TEST_F(Controllo, SostanzaSeccaNullaDiventa100) {
    modo_lavoro = 2;
    digita(2, 1, "0");
    Controlla();
    EXPECT_EQ(errore_input, 1);
    EXPECT_EQ(messaggio_input, msg_sostanza_secca);
    EXPECT_EQ(txt_maschera[2][1].Text(), "  100,000");  // stored and the mask redrawn
    EXPECT_NEAR(valori_masc[1][1], 100, 0.001);
    controllo_input(false);  // with the check off the 0 passes
    digita(2, 1, "0");
    Controlla();
    EXPECT_EQ(errore_input, 0);
}

TEST_F(Controllo, TestiTroppoLunghiEDateSbagliate) {
    masc_attiva = 1;
    limite_min = 10;
    limite_max = 30;
    digita(1, 2, std::string(40, 'x'));
    Controlla();
    EXPECT_EQ(messaggio_input, msg_troppo_lunga);
    EXPECT_EQ(txt_maschera[1][2].Text(), std::string(30, 'x'));
    limite_min = 8;
    for (const char* data : {"31/02/2026", "oggi", "12/13/2020"}) {
        digita(1, 3, data);
        Controlla();
        EXPECT_EQ(messaggio_input, msg_data_sbagliata) << data;
        EXPECT_EQ(txt_maschera[1][3].Text(), data_oggi());
    }
    digita(1, 3, "29/02/2024");
    Controlla();
    EXPECT_EQ(errore_input, 0);
}

class Limiti : public MascheraDiProva {
protected:
    Limiti() {
        modo_lavoro = 2;
        valori_masc[1][4] = 12;
        valori_masc[1][5] = 30;
        valori_masc[1][8] = 35;
    }
    static void inizia(int voce, int riga = 2) {
        masc_attiva = 2;
        riga_maschera = static_cast<std::int16_t>(riga);
        prima_voce_maschera[2] = static_cast<std::int16_t>(voce - riga + 1);
        minmax();
    }
    ParametriDiProva parametri;
};

TEST_F(Limiti, SuggerimentoSulTalQuale) {
    masc_su_ss[2] = 0;
    valori_masc[1][1] = 50;
    inizia(2);
    EXPECT_EQ(Label43_maschera[2].Caption(), " min: 5\r   max: 20");
    EXPECT_TRUE(Label43_maschera[2].Visible());
    EXPECT_EQ(Label43_maschera[2].Top(), txt_maschera[2][2].Top() + txt_maschera[2][2].Height());
    inizia(2, righe_masc);  // the last row: the hint above it
    EXPECT_EQ(Label43_maschera[2].Top(), txt_maschera[2][righe_masc].Top() - txt_maschera[2][righe_masc].Height());
}

TEST_F(Limiti, MassimiDaAltriParametri) {
    struct Caso {
        int voce;
        float minimo, massimo;
    } casi[] = {{3, 0, 42}, {6, 0, 58}, {7, 12, 35}, {1, 0, 100}};
    for (const auto& c : casi) {
        inizia(c.voce);
        EXPECT_FLOAT_EQ(limite_min, c.minimo) << c.voce;
        EXPECT_FLOAT_EQ(limite_max, c.massimo) << c.voce;
    }
    limite_max = -1;
    inizia(99);  // not defined: nothing more, the label stays as it was
    EXPECT_FLOAT_EQ(limite_max, 100000);
    controllo_input(false);
    limite_max = -1;
    inizia(2);
    EXPECT_FLOAT_EQ(limite_max, -1);
}

TEST_F(Limiti, QuantitaDellaRazioneDalMotore) {
    modo_lavoro = 8;
    aggancio_limiti_quantita = [](int voce, float& minimo, float& massimo) {
        minimo = 1;
        massimo = 8;
        return true;
    };
    inizia(3);
    EXPECT_EQ(Label43_maschera[2].Caption(), " min: 1\r   max: 8");
}

}  // namespace
}  // namespace mangora::test
