// The lactation model on a small "coefcurv": milk curves 1..11 flat at
// 10 kg per class number, curve 12 falling 1 % a month from 120 kg, bounds
// 30, 40, 50, 60, 63, 70 ... 130; a fat curve rising 0.1 % a day for
// first-calving cows, a protein curve 3 × t^0.1.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "analyses/modello_lattazione.h"
#include "analyses/stato.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "masks/stato.h"
#include "parameters/impostazioni_modelli.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "requirements/caratteristiche_gruppo.h"
#include "requirements/stato.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora::test {
namespace {

class ModelloLattazione : public ::testing::Test {
protected:
    ModelloLattazione() {
        azzera_stato_programma();
        dir_programma = cartella.con_separatore();
        std::ofstream f(cartella.file("coefcurv"));
        const int limiti[] = {0, 30, 40, 50, 60, 63, 70, 80, 90, 100, 110, 120, 130};
        for (int k = 1; k <= 11; ++k) f << limiti[k] << ',' << 1000000 * k << ",0,0," << 1000000 * k << ",0,0\n";
        f << "130,12000000,0,-1000,12000000,0,-1000\n";
        f << "0,200000,0,100,400000,0,0\n";
        f << "0,300000,10000,0,300000,10000,0\n";
        f.close();
        chiama_coef_curve();
        specie_attiva = "BOVINI";
        categoria_attiva = "2 - Vacche in lattazione";
        Posiz_campi();
        imposta_decimale('.');
        for (int s = 0; s <= 30; ++s) {
            colori_sfondo[s] = static_cast<ui::ColoreBGR>(100 + s);
            colori_carattere[s] = static_cast<ui::ColoreBGR>(200 + s);
        }
    }
    ~ModelloLattazione() override { azzera_stato_programma(); }

    // The herd items in the forecast's place: the group's characteristics.
    static void mandria(double P) {
        dati_animali[campo_classe_curva] = P;
        dati_animali[campo_perc_primipare] = 25;
        dati_animali[campo_grasso_curva] = 3.8;
        dati_animali[campo_proteine_curva] = 3.3;
    }
    // The same in the group masks' place, with the lactation range.
    static void maschera(double P, float dim_min, float dim_max) {
        auto& V = valori_masc[1];
        V[campo_classe_curva] = static_cast<float>(P);
        V[campo_perc_primipare] = 25;
        V[campo_grasso_curva] = 3.8f;
        V[campo_proteine_curva] = 3.3f;
        V[campo_dim_min] = dim_min;
        V[campo_dim_max] = dim_max;
    }
    static const ui::TextBox& box(int p) { return txt_maschera[2][p]; }

    CartellaProgramma cartella{true};
    DialoghiScriptati dialoghi;
};

TEST_F(ModelloLattazione, CurveScelteDallaProduzioneDellaMandria) {
    struct Caso {
        double P, latte;
        const char* perche;
    };
    const Caso casi[] = {
        {20, 10.0 * 20 / 30, "below L(1): curve 1 scaled by P / L(1)"},
        {30, 10, "equal to L(1): curve 1 unscaled"},
        {50, 30, "equal to L(3)"},
        {55, 35, "between 50 and 60: the mean of curves 3 and 4"},
        {51, 30, "within 1.5 above 50: the lower curve"},
        {58.5, 40, "within 1.5 below 60: the upper curve"},
        {61.5, 50, "60 and 63 both within 1.5: the upper curve"},
        {150, 120 * std::exp(-0.04), "above L(12): curve 12 unscaled, t in months"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        mandria(c.P);
        double t = 120;
        elabora_gruppo(1, t);
        EXPECT_NEAR(dati_animali[campo_latte], c.latte, 1e-9);
        EXPECT_EQ(dati_animali[campo_latte_prodotto], dati_animali[campo_latte]);
        // Fat and protein: t in days, moved by the herd's distance from 3.52 and 3.15.
        EXPECT_NEAR(dati_animali[campo_grasso_latte], 3.8437484, 1e-6);
        EXPECT_NEAR(dati_animali[campo_proteine_latte], 4.9921627, 1e-6);
        // The forecast's herd items were copied where the masks keep them.
        EXPECT_FLOAT_EQ(valori_masc[1][campo_classe_curva], static_cast<float>(c.P));
        EXPECT_EQ(t, 120);
    }
    EXPECT_TRUE(dialoghi.finiti());
}

// The stage from the lactation range: its middle over 1.1, 120 for 0 to 0,
// written back; under 20 days the group masks cut the milk and set the
// weight change, the forecast never does.
TEST_F(ModelloLattazione, GiorniDiLattazioneDallIntervalloDelGruppo) {
    maschera(90, 0, 300);
    double t = 0;
    elabora_gruppo(0, t);
    EXPECT_NEAR(t, 136.3636364, 1e-6);
    EXPECT_EQ(box(campo_giorni_lattazione).Text(), "  136.364");
    EXPECT_FLOAT_EQ(valori_masc[1][campo_latte], 80);  // curve 8, at L(8) = 90
    EXPECT_FLOAT_EQ(valori_masc[1][campo_var_peso], 0);

    maschera(90, 0, 0);
    t = 0;
    elabora_gruppo(0, t);
    EXPECT_EQ(t, 120);

    maschera(90, 0, 40);
    valori_masc[1][campo_var_peso] = 0;
    t = 0;
    elabora_gruppo(0, t);
    EXPECT_NEAR(t, 18.1818182, 1e-6);
    EXPECT_FLOAT_EQ(valori_masc[1][campo_latte], 80 * 0.85f);
    EXPECT_FLOAT_EQ(valori_masc[1][campo_latte_prodotto], 80 * 0.85f);
    EXPECT_FLOAT_EQ(valori_masc[1][campo_var_peso], -1.35f);
    EXPECT_EQ(box(campo_var_peso).Text(), "    -1.350");  // two blanks per character short of eight
    EXPECT_EQ(box(campo_var_peso).BackColor(), colori_sfondo[24]);
    EXPECT_EQ(box(campo_var_peso).ForeColor(), colori_carattere[24]);
    EXPECT_EQ(box(campo_latte).BackColor(), colori_sfondo[13]);
    EXPECT_EQ(Trim(box(campo_latte).Text()), "68.000");

    // The forecast at the same range: full milk, no weight change, the days
    // of the masks and their boxes untouched.
    mandria(90);
    dati_animali[campo_var_peso] = 0.5;
    dati_animali[campo_giorni_lattazione] = 77;
    valori_masc[1][campo_var_peso] = 9;
    txt_maschera[2][campo_latte].Text("x");
    t = 0;
    elabora_gruppo(1, t);
    EXPECT_NEAR(t, 18.1818182, 1e-6);
    EXPECT_DOUBLE_EQ(dati_animali[campo_latte], 80);
    EXPECT_DOUBLE_EQ(dati_animali[campo_var_peso], 0.5);
    EXPECT_DOUBLE_EQ(dati_animali[campo_giorni_lattazione], 77);
    EXPECT_FLOAT_EQ(valori_masc[1][campo_var_peso], 9);
    EXPECT_EQ(txt_maschera[2][campo_latte].Text(), "x");
    EXPECT_TRUE(dialoghi.finiti());
}

// What the masks show: 0 as an empty box, a large value cut to seven characters.
TEST_F(ModelloLattazione, ValoriMostratiNellaMaschera) {
    maschera(90, 0, 300);
    valori_masc[1][campo_proteine_curva] = 0;
    valori_masc[1][campo_peso_vivo] = 1234.567f;
    txt_maschera[2][campo_proteine_curva].Text("vecchio");
    double t = 0;
    elabora_gruppo(0, t);
    EXPECT_EQ(box(campo_proteine_curva).Text(), "");
    EXPECT_EQ(box(campo_peso_vivo).Text(), "  1234.56");
    EXPECT_EQ(box(campo_classe_curva).Text(), "    90.000");
}

// Another category: nothing read, nothing written, the stage left at 0.
TEST_F(ModelloLattazione, CategoriaNonDiVaccheInLattazione) {
    categoria_attiva = "3 - Manze";
    for (int modo : {0, 1}) {
        SCOPED_TRACE(modo);
        maschera(90, 0, 300);
        mandria(90);
        txt_maschera[2][campo_giorni_lattazione].Text("prima");
        const auto V = valori_masc;
        const auto d = dati_animali;
        double t = 0;
        elabora_gruppo(modo, t);
        EXPECT_EQ(t, 0);
        EXPECT_EQ(valori_masc, V);
        EXPECT_EQ(dati_animali, d);
        EXPECT_EQ(box(campo_giorni_lattazione).Text(), "prima");
    }
}

// A curve that overflows: the error box naming the model, nothing stored.
TEST_F(ModelloLattazione, CurvaCheTraboccaFinisceNellErrore) {
    coef_curve_c[2][8] = 1000;  // e^(1000 × t / 30)
    mandria(90);
    dati_animali[campo_latte] = 25;
    dialoghi.avviso("Errore nella sub elabora_gruppo\r6");
    double t = 120;
    elabora_gruppo(1, t);
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_DOUBLE_EQ(dati_animali[campo_latte], 25);
}

}  // namespace
}  // namespace mangora::test
