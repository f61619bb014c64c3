// The number text and colours of the mask rows, and the value each row shows.
#include <gtest/gtest.h>

#include "core/stato.h"
#include "masks/formato.h"
#include "masks/visualizza.h"
#include "parameters/stato.h"
#include "maschera_di_prova.h"

namespace mangora::test {
namespace {

class Visualizza : public MascheraDiProva {};

TEST_F(Visualizza, TabellaDelTestoDelleMaschere) {
    struct Caso {
        double v;
        int taglio;
        const char* atteso;
    } casi[] = {
        {12.5, taglio_maschera, "    12,500"},
        {1234.567, taglio_maschera, "  1234,56"},      // eight characters: cut to seven
        {1234.567, taglio_disponi1, "1234,567"},       // Disponi and disponi1 keep eight whole, no blank
        {12345.678, taglio_maschera, "  12345,6"},
        {12345.678, taglio_disponi1, "  12345,6"},
        {123456.0, taglio_maschera, "  123456,"},
        {-2.5, taglio_maschera, "    -2,500"},
        {0.0004, taglio_maschera, ""},
        {-0.0001, taglio_maschera, ""},
        {0, taglio_maschera, ""},
        {12345678.0, taglio_maschera, "  #######"},    // a cut integer digit would read ten times smaller
        {-1234567.0, taglio_disponi1, "  #######"},
    };
    for (const auto& c : casi) EXPECT_EQ(testo_maschera(c.v, c.taglio), c.atteso) << c.v;
}

TEST_F(Visualizza, SeparatoreDelLocaleInLetturaEScrittura) {
    double v = 0;
    EXPECT_TRUE(leggi_numero_locale(" 12,5 ", v));
    EXPECT_DOUBLE_EQ(v, 12.5);
    EXPECT_TRUE(leggi_numero_locale("-3", v));
    EXPECT_DOUBLE_EQ(v, -3);
    for (const char* t : {"abc", "12a", "", "1,2,3", "12.5", "-", "1 2"}) EXPECT_FALSE(leggi_numero_locale(t, v)) << t;
    imposta_decimale('.');
    EXPECT_EQ(testo_maschera(12.5), "    12.500");
    EXPECT_TRUE(leggi_numero_locale("12.5", v));
}

TEST_F(Visualizza, ColoriNegativoZeroEMarcheDOrigine) {
    modo_lavoro = 7;
    masc_attiva = 3;
    struct Caso {
        float salvato;
        int slot;
    } casi[] = {{12.3452f, 22}, {12.3453f, 24}, {12.3451f, 14}, {12.3f, 24}, {-2.5f, 24}};
    for (const auto& c : casi) {
        valori_masc[2][1] = c.salvato;
        riga_maschera = 1;
        passad();
        formatta_dato();
        EXPECT_EQ(slot_di(3, 1), c.slot) << c.salvato;
    }
    modo_lavoro = 8;  // the marks are read only in the feed modes
    valori_masc[2][1] = 12.3453f;
    mostra_numero(3, 1, 12.3453);
    EXPECT_EQ(slot_di(3, 1), 14);
}

TEST_F(Visualizza, InserDatiVistaTalQualeERigheOltreLeVoci) {
    modo_lavoro = 2;
    masc_attiva = 2;
    masc_su_ss[2] = 0;
    n_voci_maschera[2] = 3;
    prima_voce_maschera[2] = 50;  // beyond the items: back to item 1
    valori_masc[1][1] = 50;
    valori_masc[1][2] = 4.0003f;
    valori_masc[1][3] = 0;
    txt_maschera[2][4].Text("vecchio");
    inser_dati();
    EXPECT_EQ(prima_voce_maschera[2], 1);
    EXPECT_EQ(txt_maschera[2][1].Text(), "    50,000");  // the dry matter itself is never converted
    EXPECT_EQ(txt_maschera[2][2].Text(), "      2,000");
    EXPECT_EQ(txt_maschera[2][3].Text(), "");
    EXPECT_EQ(txt_maschera[2][4].Text(), "");
    EXPECT_EQ(slot_di(2, 4), 13);
}

TEST_F(Visualizza, FabbisogniInConcentrazione) {
    modo_lavoro = 5;
    masc_attiva = 4;
    masc_su_ss[4] = 0;
    esp_concentr[2] = 2;
    valori_masc[3][1] = 20;
    valori_masc[3][2] = 3;
    visualnum1();
    EXPECT_EQ(txt_maschera[4][1].Text(), "    20,000");  // the intake itself in kg
    EXPECT_EQ(txt_maschera[4][2].Text(), "    15,000");  // per kg of dry matter × 10^2
    EXPECT_EQ(riga_maschera, 0);                         // kept
}

TEST_F(Visualizza, Disponi1EFormattaDatoDaAppoggio) {
    masc_attiva = 2;
    riga_maschera = 3;
    appoggio = "1234,567";
    disponi1();
    EXPECT_EQ(appoggio, "1234,567");
    appoggio = "1234,567";
    formatta_dato();
    EXPECT_EQ(txt_maschera[2][3].Text(), "  1234,56");
    dialoghi.avviso("formatta_dato");
    appoggio = "abc";  // not a number: the error box, the mask colours set, the text kept
    formatta_dato();
    EXPECT_EQ(txt_maschera[2][3].Text(), "  1234,56");
    EXPECT_EQ(slot_di(2, 3), 13);
    EXPECT_TRUE(dialoghi.finiti());
}

TEST_F(Visualizza, VisualtextRipristinaLaRiga) {
    masc_attiva = 1;
    n_voci_maschera[1] = 2;
    testi_masc[1][1] = "MAIS";
    testi_masc[1][2] = "C.E.";
    txt_maschera[1][3].Text("x");
    visualtext();
    EXPECT_EQ(txt_maschera[1][1].Text(), "MAIS");
    EXPECT_EQ(txt_maschera[1][3].Text(), "");
    EXPECT_EQ(riga_maschera, 1);
}

}  // namespace
}  // namespace mangora::test
