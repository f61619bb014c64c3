// Storing a typed row: the units of the masks and the origin mark.
#include <gtest/gtest.h>

#include "core/stato.h"
#include "masks/formato.h"
#include "masks/memorizza.h"
#include "masks/visualizza.h"
#include "parameters/stato.h"
#include "maschera_di_prova.h"

namespace mangora::test {
namespace {

class Memorizza : public MascheraDiProva {};

TEST_F(Memorizza, MarcaDOrigine) {
    struct Caso {
        int modo, maschera;
        const char* digitato;
        const char* salvato;
    } casi[] = {
        {2, 3, "12,34567", "12.3453"}, {6, 3, "0,7", "0.7002"},   {1, 3, "5", "5.0001"},
        {2, 3, "2,3411", "2.3411"},    {2, 3, "2,341", "2.3411"}, {2, 3, "0", "0"},
        {2, 3, "0,001", "0.001"},      {2, 3, "1234,5", "1234.5"}, {7, 4, "3", "3.0002"},
    };
    for (const auto& c : casi) {
        modo_lavoro = static_cast<std::int16_t>(c.modo);
        digita(c.maschera, 5, c.digitato);
        passa_in_vet();
        EXPECT_EQ(testo_singola(valori_masc[c.maschera - 1][5]), c.salvato) << c.modo << " " << c.digitato;
    }
}

TEST_F(Memorizza, TalQualeSuSostanzaSecca) {
    modo_lavoro = 2;
    masc_su_ss[2] = 0;
    valori_masc[1][1] = 50;
    digita(2, 2, "2");
    passa_in_vet();
    EXPECT_EQ(testo_singola(valori_masc[1][2]), "4.0003");  // on the as-fed view the keep rule does not apply
    passad();
    EXPECT_EQ(appoggio, "2,000");
    digita(2, 3, "0,001");
    passa_in_vet();
    EXPECT_EQ(valori_masc[1][3], 0.001f);
    digita(2, 1, "40");  // the dry matter itself: stored as typed
    passa_in_vet();
    EXPECT_EQ(testo_singola(valori_masc[1][1]), "40.0003");
    EXPECT_EQ(set_modificato, 1);
    EXPECT_EQ(config_modificata, 1);
}

TEST_F(Memorizza, FabbisogniInConcentrazioneEVociOltreIlVettore) {
    modo_lavoro = 5;
    masc_su_ss[4] = 0;
    valori_masc[3][1] = 20;
    digita(4, 2, "16");
    passa_in_vet();
    EXPECT_FLOAT_EQ(valori_masc[3][2], 320);
    n_voci_maschera[4] = 3;
    digita(4, 4, "7");
    passa_in_vet();
    EXPECT_EQ(valori_masc[3][4], 0);
}

TEST_F(Memorizza, CategoriaDaElenco) {
    modo_lavoro = 5;
    testi_masc[1][2] = "2 VACCHE IN LATTAZIONE";
    valore_in_edit = "2 VACCHE IN LATTAZIONE";
    dialoghi.avviso("Bisogna scegliere la categoria dall'elenco");
    digita(1, 2, "VITELLI");
    passa_in_vet();
    EXPECT_EQ(txt_maschera[1][2].Text(), "2 VACCHE IN LATTAZIONE");
    EXPECT_EQ(testi_masc[1][2], "2 VACCHE IN LATTAZIONE");
    int cambi = 0;
    aggancio_categoria_cambiata = [&] { ++cambi; };
    digita(1, 2, "3 MANZE");
    passa_in_vet();
    EXPECT_EQ(testi_masc[1][2], "3 MANZE");
    EXPECT_EQ(cambi, 1);
    EXPECT_TRUE(dialoghi.finiti());
}

TEST_F(Memorizza, QuantitaDellaRazioneAlMotoreEdRifiuto) {
    modo_lavoro = 8;
    double ricevuto = 0;
    bool accetta = true;
    aggancio_passa_quantita = [&](int voce, double v) {
        ricevuto = v + 1000 * voce;
        return accetta;
    };
    digita(2, 3, "12,5");
    passa_in_vet();
    EXPECT_DOUBLE_EQ(ricevuto, 3012.5);
    accetta = false;
    valore_in_edit = "1,000";
    digita(2, 3, "4");
    passa_in_vet();
    EXPECT_EQ(txt_maschera[2][3].Text(), "1,000");
    EXPECT_EQ(valore_modificato, 0);
}

TEST(FormaFisica, TabellaDeiValoriPredefiniti) {
    struct Caso {
        const char* nome;
        const char* classe;
        const char* forma;
        bool trovato;
        float valore;
    } casi[] = {
        {"Medica fieno", "F.F", "trinciato gr", true, 3.2f},
        {"MEDICA", "F.I", "NESSUNO", true, 6},
        {"LOIESSA", "F.S", "TRINCIATO FI", true, 1.6f},
        {"MAIS TRINCIATO", "F.I", "TRINCIATO ME", true, 1.6f},
        {"MAIS TRINCIATO", "F.I", "NESSUNO", true, 12},
        {"ORZO", "C.E", "FIOCCATO", true, 0.15f},
        {"ORZO", "C.E", "ESPANDATO", true, 0.15f},
        {"ORZO", "C.E", "ESPANDATO E TOSTATO", false, -1},
        {"ORZO", "C.E", "MACINATO", false, -1},
    };
    for (const auto& c : casi) {
        float v = -1;
        EXPECT_EQ(valore_forma_fisica(c.nome, c.classe, c.forma, v), c.trovato) << c.forma;
        EXPECT_FLOAT_EQ(v, c.valore) << c.nome << " " << c.forma;
    }
}

}  // namespace
}  // namespace mangora::test
