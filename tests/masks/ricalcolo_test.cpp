// Recalculation after an edit: which masks are redrawn, and how.
#include <gtest/gtest.h>

#include "masks/ricalcolo.h"
#include "maschera_di_prova.h"

namespace mangora::test {
namespace {

class Ricalcolo : public MascheraDiProva {
protected:
    Ricalcolo() {
        modo_lavoro = 2;
        n_masc_calcolati = 1;
        masc_calcolati[1] = 3;
        n_voci_maschera[4] = 3;
        valori_masc[1][1] = 88;
        valori_masc[3] = {0, 0, 10, -5};
    }
};

TEST_F(Ricalcolo, MascheraCalcolataSulTalQuale) {
    masc_attiva = 2;
    txt_maschera[4][4].Text("resta");
    dispcalcolati(2);
    EXPECT_EQ(txt_maschera[4][1].Text(), "      0,000");  // a zero in row 1 shows
    EXPECT_EQ(txt_maschera[4][2].Text(), "      8,800");  // as fed at 88 % dry matter
    EXPECT_EQ(txt_maschera[4][3].Text(), "    -4,400");
    EXPECT_EQ(slot_di(4, 3), 24);
    EXPECT_EQ(txt_maschera[4][4].Text(), "resta");  // past the last item: untouched
    GroupPush3D1_maschera[4].Value(true);             // dry-matter view: as stored
    dispcalcolati(2);
    EXPECT_EQ(txt_maschera[4][2].Text(), "    10,000");
    GroupPush3D1_maschera[4].Value(false);
}

TEST_F(Ricalcolo, ValoreDigitatoInUnaCalcolataRestaEModoRazione) {
    masc_attiva = 4;
    txt_maschera[4][2].Text("7");
    dispcalcolati(0);
    EXPECT_EQ(txt_maschera[4][2].Text(), "7");
    modo_lavoro = 8;
    int ricalcoli = 0;
    aggancio_ricalcola_razione = [&] { ++ricalcoli; };
    for (int modo : {0, 1, 2}) dispcalcolati(modo);
    EXPECT_EQ(ricalcoli, 3);
}

TEST_F(Ricalcolo, DispPuri) {
    n_voci_maschera[3] = 2;
    valori_masc[2] = {0, 0, 2.5};
    disp_puri();
    EXPECT_EQ(txt_maschera[3][1].Text(), "");
    EXPECT_EQ(txt_maschera[3][2].Text(), "      2,500");
    EXPECT_EQ(slot_di(3, 2), 14);
}

}  // namespace
}  // namespace mangora::test
