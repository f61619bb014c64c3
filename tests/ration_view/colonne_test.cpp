// The requirement and supply columns of the characteristics window in the
// views the toggles choose: the divisors and their messages, ratios,
// lysine, the overflow of a cell and the ration mask's limit view.
#include <gtest/gtest.h>

#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "sets/stato.h"
#include "ration_view/colonne.h"
#include "ration_view/grafico.h"
#include "ration_view/stato.h"
#include "finestra_di_prova.h"

namespace mangora::test {
namespace {

class Colonne : public FinestraDiProva {
protected:
    Colonne() {
        auto& g = vista.grafico;
        g.GroupPush3D7 = false;
        g.GroupPush3D9 = true;  // totals
        fabbisogni_attivi[1] = 12;
        n_alimenti = 2;
    }
    static std::string apporto(int i) { return lab_grafico[30 + i].Caption(); }
    static std::string fabbisogno(int i) { return Trim(txt_grafico[i].Text()); }
    static void segna_celle(const char* testo) {
        for (int i = 1; i <= 6; ++i) {
            lab_grafico[30 + i].Caption(testo);
            txt_grafico[i].Text(testo);
        }
    }
};

TEST_F(Colonne, TotaliSenzaQuantitaTuttoZeroSenzaMessaggio) {
    Label_apporti();
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(apporto(i), "0") << i;
    EXPECT_DOUBLE_EQ(divisore_apporti, 1);
}

// % of dry matter, quantities typed in kilograms, nothing supplied: the
// divisor falls back to the dry-matter requirement; with that 0 too the
// message, and the column stays as it was.
TEST_F(Colonne, SostanzaSeccaSenzaApportiRipiegaSulFabbisognoPoiAvvisa) {
    vista.grafico.GroupPush3D9 = false;
    vista.grafico.GroupPush3D7 = true;
    vista.maschera.GroupPush3D2 = true;
    segna_celle("x");
    Label_apporti();
    EXPECT_DOUBLE_EQ(divisore_apporti, 12);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(apporto(i), "0") << i;

    segna_celle("x");
    fabbisogni_attivi[1] = 0;
    valore_modificato = 1;
    dialoghi.avviso("Apporti nulli. Impostare quantità.");
    Label_apporti();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(dialoghi.mostrati.back().titolo, "Messaggio");
    EXPECT_EQ(valore_modificato, 0);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(apporto(i), "x") << i;
}

TEST_F(Colonne, FabbisognoSostanzaSeccaNulloNonDipinge) {
    vista.grafico.GroupPush3D9 = false;
    vista.grafico.GroupPush3D7 = true;
    fabbisogni_attivi[1] = 0;
    segna_celle("x");
    dialoghi.avviso("Fabbisogno s.s. nullo. Impostare.");
    Label_fabbis();
    EXPECT_TRUE(dialoghi.finiti());
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(txt_grafico[i].Text(), "x") << i;
}

// The display form of each box, in the colours of a negative or other value.
TEST_F(Colonne, FabbisognoNegativoColoriSlot24) {
    fabbisogni_attivi[2] = -2.5f;
    fabbisogni_attivi[3] = 4;
    Label_fabbis();
    EXPECT_EQ(txt_grafico[1].Text(), "    12,000");
    EXPECT_EQ(txt_grafico[2].Text(), "    -2,500");
    EXPECT_EQ(txt_grafico[2].BackColor(), 24u);
    EXPECT_EQ(txt_grafico[2].ForeColor(), 124u);
    EXPECT_EQ(txt_grafico[3].BackColor(), 20u);
    EXPECT_EQ(txt_grafico[4].Text(), "             0");
}

// Percent of dry matter: every position but the first over the dry matter,
// times its power of ten; the same scale in both columns.
TEST_F(Colonne, PercentualeSostanzaSeccaConEsponente) {
    vista.grafico.GroupPush3D9 = false;
    vista.grafico.GroupPush3D7 = true;
    esp_concentr[2] = -1;
    apporti[1] = 20;
    apporti[2] = 3000;
    fabbisogni_attivi[1] = 20;
    fabbisogni_attivi[2] = 2800;
    aggiorna_risultati();
    EXPECT_EQ(apporto(1), "20,000");
    EXPECT_EQ(apporto(2), "15,000");
    EXPECT_EQ(fabbisogno(2), "14,000");
    EXPECT_EQ(lab_grafico[62].Caption(), "1,000");
}

// The model rows after the parameters keep the units of their labels in
// every view: the powers of ten, references and amino-acid fields at their
// positions belong to the parameters appended after the list, not to them.
TEST_F(Colonne, RigheDelModelloNelleUnitaDelleEtichette) {
    n_righe_modello = 30;
    prima_voce_maschera[3] = 5;  // rows 1..6: MET, EUR, model rows 1 to 4
    vista.grafico.GroupPush3D9 = false;
    vista.grafico.GroupPush3D7 = true;
    apporti[1] = 20;
    fabbisogni_attivi[1] = 20;
    apporti[4] = 20;  // lysine
    apporti[6] = 40;
    esp_concentr[6] = 2;
    // An amino acid appended at model row 3 with its power of ten and a reference.
    tipo_par_raz[9] = 2;
    slot_par_raz[9] = 59;
    campo_dati_par[2][59] = 62;
    const int modello[] = {7, 8, 9, 10};
    const double valori[] = {50, 181, 1060, 18.5};
    const std::int16_t esponenti[] = {-1, 1, 2, 0};
    for (int k = 0; k < 4; ++k) {
        apporti[modello[k]] = valori[k];
        esp_concentr[modello[k]] = esponenti[k];
        rif_rapporto[modello[k]] = 6;
    }
    fabbisogni_attivi[7] = 40;
    fabbisogni_attivi[8] = 170;
    for (int vista_attiva = 0; vista_attiva < 3; ++vista_attiva) {
        SCOPED_TRACE(vista_attiva);
        vista.grafico.GroupPush3D2 = vista_attiva == 1;
        vista.grafico.GroupPush3D15 = vista_attiva == 2;
        aggiorna_risultati();
        EXPECT_EQ(apporto(2), "200,000");  // the parameter in the view
        EXPECT_EQ(apporto(3), "50,000");
        EXPECT_EQ(apporto(4), "181,000");
        EXPECT_EQ(apporto(5), "1060,000");
        EXPECT_EQ(apporto(6), "18,500");
        EXPECT_EQ(fabbisogno(3), "40,000");
        EXPECT_EQ(fabbisogno(4), "170,000");
        EXPECT_EQ(lab_grafico[64].Caption(), "11,000");
    }
}

// % as fed while mix 1 is edited alone, quantities in percent: the supply
// divisor is 100 × the as-fed total over the dry matter, and row 1 the
// mix's own dry-matter percentage.
TEST_F(Colonne, TalQualeConMixInPercentuale) {
    vista.grafico.GroupPush3D9 = false;
    vista.grafico.GroupPush3D8 = true;
    mix_in_modifica = 1;
    mix_attivo = 1;
    valori_alimenti[3][1] = 0.88f;
    tot_kg_tq = 50;
    tot_kg_tq_mix = 100;
    apporti[1] = 44;
    apporti[2] = 500;
    Label_apporti();
    EXPECT_EQ(apporto(1), "88,000");
    EXPECT_EQ(apporto(2), "4,400");
    EXPECT_NEAR(divisore_apporti, 100.0 * 50 / 44, 1e-9);
}

// Amino acids in percent of lysine: with the ratio view on and a positive
// reference the same as without; a reference with nothing gives 0.
TEST_F(Colonne, LisinaConRapportoComeSenza) {
    vista.grafico.GroupPush3D15 = true;
    rif_rapporto[5] = 3;  // MET over NDF
    apporti[3] = 20;
    apporti[4] = 16;
    apporti[5] = 4;
    fabbisogni_attivi[3] = 40;
    fabbisogni_attivi[4] = 8;
    fabbisogni_attivi[5] = 2;
    for (bool rapporto : {false, true}) {
        SCOPED_TRACE(rapporto);
        vista.grafico.GroupPush3D2 = rapporto;
        Label_fabbis();
        Label_apporti();
        EXPECT_EQ(apporto(5), "25,000");
        EXPECT_EQ(fabbisogno(5), "25,000");
        EXPECT_EQ(apporto(4), "100,000");
    }
    apporti[3] = 0;
    fabbisogni_attivi[3] = 0;
    Label_fabbis();
    Label_apporti();
    EXPECT_EQ(apporto(5), "0");
    EXPECT_EQ(fabbisogno(5), "0");
}

TEST_F(Colonne, VistaDeiLimitiNonRidipinge) {
    vista.maschera.GroupPush3D3 = true;
    apporti[2] = 5;
    segna_celle("x");
    aggiorna_risultati();
    Label_apporti();
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(apporto(i), "x") << i;
        EXPECT_EQ(txt_grafico[i].Text(), "x") << i;
        EXPECT_EQ(lab_grafico[60 + i].Caption(), "") << i;
    }
}

// A supply whose integer part no longer fits shows the overflow mark; the
// delta and the bar take the value itself. Five integer digits keep one decimal.
TEST_F(Colonne, CifreInterePerseMostranoIlSegnoEDeltaDalValore) {
    gauge_grafico[1].Width(1580);
    apporti[2] = 12345678.9;
    apporti[3] = 12345.678;
    fabbisogni_attivi[2] = 10000000;
    aggiorna_risultati();
    EXPECT_EQ(apporto(2), "#######");
    EXPECT_EQ(apporto(3), "12345,6");
    EXPECT_EQ(txt_grafico[2].Text(), " 10000000");
    EXPECT_EQ(lab_grafico[62].Caption(), "2345678");
    EXPECT_EQ(gauge_grafico[2].InnerLeft(), 52);
    EXPECT_EQ(gauge_grafico[2].Value(), 100);
}

// The forage view: the forage supply in the units of the view, or in the
// totals view its share of the supply in percent.
TEST_F(Colonne, ApportiDaForaggi) {
    vista.grafico.GroupPush3D3 = true;
    apporti[2] = 400;
    apporti_foraggi[2] = 100;
    apporti[3] = 8;  // no forage share
    Label_apporti();
    EXPECT_EQ(apporto(2), "25,000");
    EXPECT_EQ(apporto(3), "0,000");
    vista.grafico.GroupPush3D9 = false;
    Label_apporti();
    EXPECT_EQ(apporto(2), "100,000");
    EXPECT_EQ(apporto(3), "0");
}

}  // namespace
}  // namespace mangora::test
