// The whole feed calculation: entry conditions, order of the steps, the
// mineral path, the origin mark, the redisplay and the failures.
#include <cmath>

#include "alimento_in_maschera.h"
#include "platform/numeri.h"

namespace mangora::test {
namespace {

using namespace notazione;

class Calcola : public AlimentoInMaschera {
protected:
    Calcola() {
        aggancio_disp_puri = [this] { ++ridisegni; };
        alimento("ORZO", "C.GRANELLE");
        analisi(88, 10, 4, 3, 2);
    }
    // Three decimals and the origin digit: v = k / 1000 + 0.0001.
    static bool marcato(float v) {
        const double millesimi = (static_cast<double>(v) - 0.0001) * 1000;
        return std::fabs(millesimi - std::round(millesimi)) < 0.02;
    }
    int ridisegni = 0;
};

TEST_F(Calcola, GranellaDallInizioAllaFine) {
    I(11) = 60;
    calcola();
    struct Atteso {
        int slot;
        double valore;
    } attesi[] = {{16, 8},      {50, 8.039},  {1, 81},      {13, 124.99}, {48, 2.8365},
                  {7, 4.4452},  {8, 85.17},   {49, 123.16}, {40, 3.8047}, {41, 15.2821},
                  {39, 2.6970}, {2, 0}};
    for (const auto& a : attesi) EXPECT_NEAR(C(a.slot), a.valore, 5e-3) << "C" << a.slot;
    for (int i = 1; i <= n_param_tipo[4]; ++i) EXPECT_TRUE(marcato(valori_masc[3][i])) << i << " " << valori_masc[3][i];
    EXPECT_FLOAT_EQ(P(40), 15);  // P50 0: (0 / 2 + 0.15) * 100
    EXPECT_EQ(flag_calcolato[8], 1.0f);
    EXPECT_EQ(flag_calcolato[16], 1.0f);
    EXPECT_EQ(ridisegni, 1);
}

TEST_F(Calcola, InsilatoDiMaisEnergiaLorda) {
    alimento("MAIS CEROSO", "F.INSILATI");
    analisi(33, 8, 3, 20, 5);
    calcola();
    EXPECT_NEAR(C(7), 4.37, 1e-3);
    EXPECT_NEAR(C(1), 64.0001, 1e-4);
}

TEST_F(Calcola, MarcaturaTreDecimaliEDigitoUno) {
    n_param_tipo[4] = 4;
    const float prima[] = {12.3456f, 0, 0.7f, -1.2345f, 5.55555f};
    for (int i = 0; i < 5; ++i) valori_masc[3][i + 1] = prima[i];
    marca_calcolati();
    EXPECT_FLOAT_EQ(valori_masc[3][1], 12.3451f);
    EXPECT_FLOAT_EQ(valori_masc[3][2], 0.0001f);
    EXPECT_FLOAT_EQ(valori_masc[3][3], 0.6991f);
    EXPECT_FLOAT_EQ(valori_masc[3][4], -1.2349f);
    EXPECT_FLOAT_EQ(valori_masc[3][5], 5.55555f);  // beyond the calculated parameters
}

TEST_F(Calcola, SaltaRicalcoloUnaVoltaSola) {
    salta_ricalcolo = 1;
    calcola();
    EXPECT_EQ(salta_ricalcolo, 0);
    EXPECT_FLOAT_EQ(C(16), 0);
    EXPECT_EQ(ridisegni, 0);
    calcola();
    EXPECT_NEAR(C(16), 8, 1e-3);
    EXPECT_EQ(ridisegni, 1);
}

TEST_F(Calcola, MineraleSaltaIPassiDaiComponentiInPoi) {
    alimento("CARBONATO", "C.INTEGRATORI");
    analisi(99, 0, 0, 0, 90);
    I(18) = 10;
    I(20) = 5;
    I(15) = 20;
    P(56) = 50;
    I(47) = -1;  // no acid score on this path: no message
    I(45) = 3;
    n_voci_maschera[4] = 50;
    C(71) = 5;   // beyond the cleared rows: the energy step would rewrite it
    C(40) = 9;
    calcola();
    EXPECT_NEAR(C(76), 293.94, 0.005);
    EXPECT_FLOAT_EQ(C(2), 1.0001f);
    EXPECT_FLOAT_EQ(C(94), 10.0001f);
    EXPECT_FLOAT_EQ(C(40), 0.0001f);
    EXPECT_FLOAT_EQ(C(71), 5.0001f);
    EXPECT_EQ(ridisegni, 1);
}

TEST_F(Calcola, ModoFabbisogniConSetDiFormuleNonCalcolaNulla) {
    modo_lavoro = 5;
    for (int formula : {1, 0}) {
        modo_formula = formula;
        calcola();
        EXPECT_FLOAT_EQ(C(16), 0);
        EXPECT_FLOAT_EQ(C(30), 0);
        EXPECT_FLOAT_EQ(P(40), 0);
    }
    EXPECT_EQ(ridisegni, 0);
}

TEST_F(Calcola, ErroreFermaIPassiSuccessiviESegnalaCalcola) {
    dialoghi.avviso("Errore nella sub calcola\r9\r");
    num_par_ord[3][91] = 301;
    C(76) = 7;
    calcola();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_FLOAT_EQ(P(40), 15);  // written before the failure, stays
    EXPECT_FLOAT_EQ(C(76), 7);
    EXPECT_FLOAT_EQ(C(16), 0);
    EXPECT_EQ(ridisegni, 0);
}

TEST_F(Calcola, ValoreOltreLaPrecisioneSingolaEOverflow) {
    dialoghi.avviso("Errore nella sub calcola\r6\r");
    I(18) = 3e38f;
    calcola();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_FLOAT_EQ(C(76), 0);
    EXPECT_EQ(ridisegni, 0);
}

// NRC 2001 reports its own failure and the run goes on with the TDN and DE
// computed before it.
TEST_F(Calcola, ErroreNrcSegnalatoIlCalcoloProsegue) {
    dialoghi.avviso("Errore nella sub energia_nrc_2001");
    I(7) = 30;
    I(9) = -1;
    calcola();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_NEAR(C(10), 88.98, 5e-3);
    EXPECT_NEAR(C(9), 3.915, 2e-3);
    EXPECT_NEAR(C(11), (3.915 * 1.01 - 0.45) * 4.18 + 0.019228, 5e-3);
    EXPECT_EQ(ridisegni, 1);
}

// A negative butyric acid makes the acid score undefined (logarithm of a
// negative share): rather than a run ended half way, nothing is written and
// the value is named.
TEST_F(Calcola, AcidoNegativoNonScriveNullaENominaIlValore) {
    nome_par[2][47] = "Acido butirrico";
    nome_breve_par[2][47] = "AcButi  ";
    dialoghi.avviso("Il valore di Acido butirrico (AcButi) è negativo");
    I(45) = 3;
    I(47) = -0.5f;
    P(50) = 1;
    P(40) = 33;
    C(16) = 2;
    C(74) = 4;
    const auto prima = valori_masc;
    calcola();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(valori_masc, prima);
    EXPECT_EQ(ridisegni, 0);

    I(47) = 0.5f;
    calcola();
    EXPECT_NEAR(C(16), 8, 1e-3);
    EXPECT_GT(C(74), 0);
}

}  // namespace
}  // namespace mangora::test
