// The forecast's calculation on a ration held in memory: two feeds of equal
// composition, 20 kg of dry matter, cows of 650 kg producing 90 q a year; a
// Wood milk curve (20 kg × months^0.2 × e^(−0.05 months)), flat fat 3.5 %
// and protein 3.2 %.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numeric>

#include "analyses/grafici_lattazione.h"
#include "analyses/griglia_previsione.h"
#include "analyses/previsione_lattazione.h"
#include "analyses/stato.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "masks/stato.h"
#include "models/razione_modelli.h"
#include "parameters/stato.h"
#include "platform/numeri_locale.h"
#include "requirements/caratteristiche_gruppo.h"
#include "requirements/stato.h"
#include "sets/stato.h"
#include "support/avvio_programma.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "support/numero_errore.h"
#include "core/stato_programma.h"

namespace mangora::test {
namespace {

// Rows of the forecast grid.
enum { latte = 1, grasso, proteine, var_peso, ingestione, ufl, enl, proteina, rdp, rup, prod_ufl, prod_enl,
       prod_proteina, prod_consentita };

class PrevisioneClassi : public ::testing::Test {
protected:
    PrevisioneClassi() {
        azzera_stato_programma();
        specie_attiva = "BOVINI";
        categoria_attiva = "2 - Vacche in lattazione";
        Posiz_campi();
        for (int k = 1; k <= 12; ++k) {
            limiti_classi_curva[k] = 20 + 10 * k;
            for (int s = 1; s <= 2; ++s) {
                coef_curve_a[s][k] = 20;
                coef_curve_b[s][k] = 0.2;
                coef_curve_c[s][k] = -0.05;
            }
        }
        for (int s = 1; s <= 2; ++s) {
            coef_curve_a[s][13] = 3.5;
            coef_curve_a[s][14] = 3.2;
        }
        std::map<int, double> gruppo = {{campo_classe_curva, 90}, {campo_ordine_parto, 3}, {campo_perc_primipare, 30},
                                        {campo_peso_vivo, 650},   {campo_giorni_lattazione, 120}, {campo_latte, 25},
                                        {campo_grasso_latte, 3.6}, {campo_proteine_latte, 3.2}, {campo_ingestione_x1, 20},
                                        {campo_ingestione_x2, 2}, {campo_bcs, 3}, {campo_grasso_curva, 3.52},
                                        {campo_proteine_curva, 3.15}};
        for (auto [p, v] : gruppo) dati_animali[p] = v;
        testi_masc[1][campo_stabulazione] = "FISSA";
        testi_masc[1][campo_stagione] = "ESTATE";
        const int codici[] = {1, 2, 102, 110, 112, 114, 121, 122, 187};
        n_param_raz = 9;
        for (int j = 1; j <= 9; ++j) pos_par_raz[codici[j - 1]] = static_cast<std::int16_t>(j);
        n_alimenti = 2;
        for (int i = 1; i <= 2; ++i) {
            valori_alimenti[i][1] = 0.5f;
            for (auto [c, v] : std::map<int, float>{{2, 160}, {102, 50}, {110, 70}, {114, 0.95f}, {121, 100}, {122, 60}})
                modelli::valore(i, c) = v;
            kg_ss[i] = 10;
            kg_tq[i] = 20;
        }
        apporti[1] = 20;
        fabbisogni_attivi[1] = 20;
        valori_masc[3][1] = 20;  // the group's theoretical intake
    }
    ~PrevisioneClassi() override { azzera_stato_programma(); }

    static VaccheIngestione vacche() { return {30, 20, 2, 650, 3}; }
    static double valore(const Previsione& p, int riga, int k) {
        EXPECT_TRUE(p.cella[riga][k].has_value()) << riga << "," << k;
        return p.cella[riga][k].value_or(0);
    }
    // The UFL the class needs besides its milk, from what the grid shows:
    // the supply less the milk it allows, less the correction on the milk.
    static double ufl_non_latte(const Previsione& p, int k) {
        const double M = valore(p, latte, k), F = valore(p, grasso, k);
        const double u = (0.4 + 0.15 * F) * 0.44;
        const double correzione = 0.08818 * M * (0.4 + 0.15 * F) + 0.33903 - 1.402772;
        return valore(p, ufl, k) - valore(p, prod_ufl, k) * u - correzione;
    }

    DialoghiScriptati dialoghi;
};

TEST(RegressioneIngestione, EsempioDellaVaccaDi650Kg) {
    const VaccheIngestione v{30, 20, 2, 650, 3};
    EXPECT_NEAR(fattore_ingestione(v, 150, 30), 0.80140, 5e-6);
    EXPECT_NEAR(ingestione_ss(v, 1, 150, 30), 22.84, 5e-3);
    EXPECT_NEAR(ingestione_ss(v, 1.03, 150, 30), 22.84 * 1.03, 5e-3);
    EXPECT_EQ(numero_errore([&] { fattore_ingestione(v, 0, 30); }), 5);  // ln(0 days)
    EXPECT_EQ(numero_errore([&] { fattore_ingestione(v, 150, 0); }), 5);
}

TEST(RegressioneIngestione, VariazioniDiPesoPianificatePerClasse) {
    const double BW = 650, r = 0.7 * 9000 / BW;  // P = 90
    const double attese[] = {0, -0.7, -0.23333333, 0, 0.07, 0.21, 0.315};
    for (int k = 1; k <= 6; ++k)
        EXPECT_NEAR(variazione_peso_pianificata(giorni_classe[k], BW, r), attese[k], 1e-8) << giorni_classe[k];
}

TEST(RegressioneIngestione, StabulazioneLiberaDInverno) {
    struct Caso {
        const char *stabulazione, *stagione;
        bool inverno_libero;
    };
    const Caso casi[] = {{"libera con cuccette", "inverno", true},
                         {"LIBERA", "Inverno", true},
                         {"STALLA LIBERA", "INVERNO", false},
                         {"LIBERA", "INVERNO 2", false},
                         {"LIBERA", "ESTATE", false},
                         {"", "", false}};
    for (const Caso& c : casi) {
        const FattoriStabulazione f = fattori_stabulazione(c.stabulazione, c.stagione);
        EXPECT_DOUBLE_EQ(f.fm, c.inverno_libero ? 1.1 : 1) << c.stabulazione << " / " << c.stagione;
        EXPECT_DOUBLE_EQ(f.fi, c.inverno_libero ? 1.03 : 1) << c.stabulazione << " / " << c.stagione;
    }
}

// Energy for 2 kg of milk above (or 10 below) the class's 30 kg at 0.5 UFL
// a kg, against the planned weight change.
TEST(RegressioneIngestione, BilancioEnergeticoNeiQuattroCasi) {
    struct Caso {
        const char* caso;
        double Y, W, Y_dopo, W_dopo;
    };
    const Caso casi[] = {
        {"surplus smaller than the planned loss: the loss shrinks", 32, -0.7, 30, -0.7 + 1.0 / 3.5},
        {"surplus not smaller: the loss becomes 0, milk above", 40, -0.2, 38.6, 0},
        {"surplus not smaller: a planned gain doubles", 40, 0.2, 38.6, 0.4},
        {"deficit smaller than the planned gain: the gain shrinks", 29, 0.21, 30, 0.21 - 0.5 / 4.5},
        {"deficit not smaller: the gain becomes 0, milk below", 20, 0.07, 20.63, 0},
        {"deficit not smaller: a planned loss doubles", 20, -0.07, 20.63, -0.14},
        {"balanced: nothing moves", 30, 0.21, 30, 0.21},
    };
    for (const Caso& c : casi) {
        double Y = c.Y, W = c.W;
        bilancio_energetico(Y, 30, 0.5, W, 3.5, 4.5);
        EXPECT_NEAR(Y, c.Y_dopo, 1e-9) << c.caso;
        EXPECT_NEAR(W, c.W_dopo, 1e-9) << c.caso;
    }
}

// Each class eats by its own milk: the lactation model runs before the
// intake, so DIM 60's intake is that of DIM 60's milk; the ration is scaled
// to it and its supplies summed again.
TEST_F(PrevisioneClassi, OgniClasseMangiaSecondoIlSuoLatte) {
    Previsione p;
    calcola_previsione(1, {true, false}, p);
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(giorni_classe[k]);
        const double mesi = giorni_classe[k] / 30.0;
        EXPECT_NEAR(valore(p, latte, k), 20 * std::pow(mesi, 0.2) * std::exp(-0.05 * mesi), 1e-9);
        EXPECT_NEAR(valore(p, grasso, k), 3.5, 1e-6);
        EXPECT_NEAR(valore(p, proteine, k), 3.2, 1e-6);
        const double I = valore(p, ingestione, k);
        EXPECT_NEAR(I, ingestione_ss(vacche(), 1, giorni_classe[k], valore(p, latte, k)), 1e-9);
        EXPECT_NEAR(valore(p, ufl, k), 0.95 * I, 1e-4);        // both feeds 0.95 UFL a kg
        EXPECT_NEAR(valore(p, proteina, k), 160 * I, 1e-2);    // crude protein
        EXPECT_NEAR(valore(p, enl, k), 0, 0);                  // NEl is the NRC model's
        EXPECT_FALSE(p.cella[prod_enl][k].has_value());       // nor computed without it
        const double A = valore(p, prod_consentita, k);
        EXPECT_DOUBLE_EQ(A, std::min(valore(p, prod_ufl, k), valore(p, prod_proteina, k)));
    }
    EXPECT_NEAR(kg_ss[1] + kg_ss[2], valore(p, ingestione, 6), 1e-4);
    EXPECT_FLOAT_EQ(kg_ss[1], kg_ss[2]);
    EXPECT_NEAR(apporti[1], valore(p, ingestione, 6), 1e-4);
    // The group's own milk stands for nothing but the theoretical intake.
    EXPECT_NE(valore(p, ingestione, 1), ingestione_ss(vacche(), 1, 30, 25));
}

// The growth allowance from 90 days on: 1.2 for first-calving cows, 1.1 up
// to the fourth lactation, none after. Read with the NRC model, whose
// energy balance leaves the UFL yield as computed.
TEST_F(PrevisioneClassi, AccrescimentoPerOrdineDiParto) {
    aggancio_Calcola_nrc_2001 = [](int) {};
    Previsione senza;
    dati_animali[campo_ordine_parto] = 5;
    calcola_previsione(1, {false, true}, senza);
    for (auto [parto, fattore] : {std::pair{1.0, 1.2}, {2.0, 1.1}, {4.0, 1.1}, {6.0, 1.0}}) {
        dati_animali[campo_ordine_parto] = parto;
        for (int i = 1; i <= 2; ++i) kg_ss[i] = 10;
        apporti[1] = 20;
        Previsione p;
        calcola_previsione(1, {false, true}, p);
        for (int k = 1; k <= 6; ++k)
            EXPECT_NEAR(ufl_non_latte(p, k) / ufl_non_latte(senza, k), k <= 2 ? 1.0 : fattore, 1e-9)
                << "parto " << parto << ", DIM " << giorni_classe[k];
    }
}

// Free stalls in winter: maintenance 10 % higher (seen in class 90, whose
// weight change is 0), intake 3 % higher.
TEST_F(PrevisioneClassi, StabulazioneLiberaInInvernoNelleClassi) {
    aggancio_Calcola_nrc_2001 = [](int) {};
    Previsione estate;
    calcola_previsione(1, {false, true}, estate);
    testi_masc[1][campo_stabulazione] = "Libera";
    testi_masc[1][campo_stagione] = "inverno";
    for (int i = 1; i <= 2; ++i) kg_ss[i] = 10;
    apporti[1] = 20;
    Previsione inverno;
    calcola_previsione(1, {false, true}, inverno);
    EXPECT_NEAR(ufl_non_latte(inverno, 3) / ufl_non_latte(estate, 3), 1.1, 1e-9);
    for (int k = 1; k <= 6; ++k)
        EXPECT_NEAR(valore(inverno, ingestione, k) / valore(estate, ingestione, k), 1.03, 1e-9) << k;
}

// With the NRC switch down the NRC model recomputes its supplies from the
// scaled ration, once a class; its NEl and MP give the yields allowed by
// energy and metabolizable protein, and the lowest of all is allowed.
TEST_F(PrevisioneClassi, ModelloNrcSullaRazioneScalata) {
    std::vector<double> ss_alla_chiamata;
    aggancio_Calcola_nrc_2001 = [&](int flag) {
        EXPECT_EQ(flag, 1);
        ss_alla_chiamata.push_back(kg_ss[1] + kg_ss[2]);
        modelli::apporto(112) = 1.6 * apporti[1];
        modelli::apporto(187) = 110 * apporti[1];
    };
    Previsione p;
    calcola_previsione(1, {false, true}, p);
    ASSERT_EQ(ss_alla_chiamata.size(), 6u);
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(giorni_classe[k]);
        const double I = valore(p, ingestione, k);
        EXPECT_NEAR(ss_alla_chiamata[k - 1], I, 1e-4);
        EXPECT_NEAR(valore(p, enl, k), 1.6 * I, 1e-3);
        EXPECT_NEAR(valore(p, proteina, k), 110 * I, 1e-2);
        const double E = valore(p, prod_enl, k), Pmp = valore(p, prod_proteina, k);
        EXPECT_DOUBLE_EQ(valore(p, prod_consentita, k), std::min({valore(p, prod_ufl, k), E, Pmp}));
    }
    // The MP left after maintenance and endogenous protein makes the milk
    // allowed; the requirement stored is that of the class's own milk
    // (class 300, the last): both leave the same maintenance.
    const double mpk = 10 * valore(p, proteine, 6) * 0.95 / 0.67;
    EXPECT_NEAR(110 * valore(p, ingestione, 6) - valore(p, prod_proteina, 6) * mpk,
                fabbisogni_attivi[pos_par_raz[187]] - valore(p, latte, 6) * mpk, 0.01);
}

// An RDP requirement of 0 (no TDN in the ration) leaves its row empty.
TEST_F(PrevisioneClassi, RequisitoRdpNulloLasciaLaCellaVuota) {
    for (int i = 1; i <= 2; ++i) modelli::valore(i, 110) = 0;
    Previsione p;
    calcola_previsione(1, {true, false}, p);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_FALSE(p.cella[rdp][k].has_value()) << k;
        EXPECT_TRUE(p.cella[rup][k].has_value()) << k;
    }
}

// Feeds without dry matter: the second class cannot be scaled (division
// by zero); the first class is done, the second has its first rows.
TEST_F(PrevisioneClassi, RazioneSenzaSostanzaSeccaSiFermaAllaSecondaClasse) {
    kg_ss[1] = kg_ss[2] = 0;
    Previsione p;
    EXPECT_EQ(numero_errore([&] { calcola_previsione(1, {true, false}, p); }), 11);
    EXPECT_TRUE(p.cella[prod_consentita][1].has_value());
    EXPECT_TRUE(p.cella[ingestione][2].has_value());
    EXPECT_FALSE(p.cella[ufl][2].has_value());
}

// The grid's cells: two decimals, no grouping, the user's decimal sign;
// empty cells stay empty.
TEST_F(PrevisioneClassi, CelleDellaGrigliaInFormatoFixed) {
    for (char segno : {'.', ','}) {
        imposta_decimale(segno);
        prepara_griglia_previsione({true, false});
        Previsione p;
        p.cella[1][1] = 1234.5;
        p.cella[4][6] = -0.2333;
        scrivi_previsione(p);
        const ui::Grid& g = griglia_ottimizzazione();
        EXPECT_EQ(g.TextMatrix(1, 1), segno == '.' ? "1234.50" : "1234,50");
        EXPECT_EQ(g.TextMatrix(4, 6), segno == '.' ? "-0.23" : "-0,23");
        EXPECT_EQ(g.TextMatrix(12, 3), "");
        EXPECT_EQ(g.Rows(), righe_griglia_grafico);
    }
}

// The live-weight chart: the group's weight at day 0, then each stage's
// days times the weight change its grid cell shows.
TEST_F(PrevisioneClassi, PesoVivoDelTerzoGraficoDallaGriglia) {
    // The charts open in the main window of a started program.
    CartellaProgramma cartella;
    avvia_programma();
    imposta_decimale(',');
    prepara_griglia_previsione({true, false});
    Previsione p;
    const double variazioni[] = {0, -0.7, -0.23, 0, 0.07, 0.21, 0.32};
    for (int k = 1; k <= 6; ++k) {
        for (int r : {latte, ingestione, prod_ufl, prod_proteina}) p.cella[r][k] = 20 + k;
        p.cella[var_peso][k] = variazioni[k];
    }
    scrivi_previsione(p);
    dialoghi.ok("Per chiudere la griglia che si è aperta clicca sul pulsante vis in basso a destra\r");
    mostra_previsione(650, {true, false});
    EXPECT_TRUE(dialoghi.finiti());
    const double pesi[] = {650, 629, 622.1, 622.1, 626.3, 638.9, 667.7};
    for (int punto = 1; punto <= 7; ++punto)
        EXPECT_NEAR(grafici_lattazione.Graph3.GraphData(1, punto), pesi[punto - 1], 1e-9) << punto;
}

}  // namespace
}  // namespace mangora::test
