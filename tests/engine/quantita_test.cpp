// Quantities stored into the set and recalled from it.
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "platform/ui/dialoghi.h"
#include "support/razione_di_prova.h"
#include "requirements/stato.h"
#include "sets/chiavi_set.h"
#include "sets/stato.h"

namespace mangora::test {
namespace {

class Quantita : public RazioneDiProva {
protected:
    // Three feeds at places 1..3 (DM 0.5, 0.8, 0.9).
    Quantita() {
        lista({1, 2});
        alimenti(3);
        valori(1, 0.5);
        valori(2, 0.8);
        valori(3, 0.9);
    }
    static double razione(const std::string& etichetta, int ordinale) {
        const db::Valore v = campo_razione(etichetta, ordinale);
        return v.null() ? -1 : v.numero();
    }
};

TEST_F(Quantita, PerGruppoSiRegistraPerCapoESiRichiamaPerGruppo) {
    moltiplicatore_capi = 10;
    kg_tq[1] = 250;
    kg_tq[4] = 30;  // mix 1
    kg_d_registra();
    EXPECT_DOUBLE_EQ(razione("quantita", ordinale_razione(1)), 25);
    EXPECT_DOUBLE_EQ(razione("quantita", ordinale_razione_mix(1)), 3);
    scrivi_razione("quantita", {{ordinale_razione(2), 2.5}});
    moltiplicatore_capi = 12;
    kg_d_richiama();
    EXPECT_DOUBLE_EQ(kg_tq[2], 30);
    EXPECT_FLOAT_EQ(kg_ss[2], 24);
    EXPECT_EQ(kg_tq[3], 0);  // Null
}

struct CasoFormula {
    double a, b;
    bool domanda;
};

TEST_F(Quantita, FormulaChiedeSoloFuoriDa9999A100) {
    modo_formula = 1;
    for (CasoFormula c : {CasoFormula{60, 39.99, false}, {60, 40, false}, {60, 39.98, true}, {60, 40.01, true}, {0, 0, false}}) {
        kg_tq[1] = c.a;
        kg_tq[5] = c.b;  // mix 2
        if (c.domanda) dialoghi.si_no("La somma non è pari a 100", ui::risposta_no);
        kg_d_registra();
        EXPECT_TRUE(dialoghi.finiti()) << c.b;
    }
}

TEST_F(Quantita, FormulaSiPortaA100AncheIMix) {
    modo_formula = 1;
    kg_tq[1] = 40;
    kg_tq[5] = 40;
    dialoghi.si_no("Vuoi portare a 100?", ui::risposta_si);
    kg_d_registra();
    EXPECT_DOUBLE_EQ(kg_tq[1], 50);
    EXPECT_DOUBLE_EQ(razione("quantita", ordinale_razione_mix(2)), 50);
    kg_tq[1] = 40;
    kg_tq[5] = 40;
    dialoghi.si_no("Vuoi portare a 100?", ui::risposta_no);
    kg_d_registra();
    EXPECT_DOUBLE_EQ(razione("quantita", ordinale_razione(1)), 40);
}

TEST_F(Quantita, ComposizioneInChiliSiRegistraInPercentuali) {
    mix_attivo = 2;
    mix_in_modifica = 1;
    modo_quantita_mix = 2;
    vista.maschera.GroupPush3D2 = true;
    kg_tq = {0, 2, 3, 5};
    kg_da_mix = {0, 1, 1, 1};
    kg_d_registra();
    const int chiave = chiave_miscela(1, 0, 2);
    EXPECT_DOUBLE_EQ(campo_miscela(chiave, ordinale_miscele(1)).numero(), 20);
    EXPECT_DOUBLE_EQ(campo_miscela(chiave, ordinale_miscele(3)).numero(), 50);
    EXPECT_FLOAT_EQ(kg_da_mix[1], 3);
    EXPECT_FLOAT_EQ(kg_da_mix[3], 6);
    EXPECT_DOUBLE_EQ(razione("quantita", ordinale_razione_mix(2)), 10);
    // The recall takes the mix's share out again and gives back its kilograms.
    kg_d_richiama();
    EXPECT_FLOAT_EQ(kg_da_mix[1], 1);
    EXPECT_FLOAT_EQ(kg_da_mix[3], 1);
    EXPECT_NEAR(kg_tq[2], 3, 1e-9);
    EXPECT_NEAR(valori_alimenti[5][1], (1 + 2.4 + 4.5) / 10, 1e-6);
}

TEST_F(Quantita, MixSenzaChiliSiRichiamaInPercentualeTalQuale) {
    scrivi_miscela(chiave_miscela(1, 0, 3), {{ordinale_miscele(1), 100.0}});
    mix_attivo = 3;
    mix_in_modifica = 1;
    modo_quantita_mix = 1;
    vista.maschera.GroupPush3D1 = vista.maschera.GroupPush3D2 = true;
    kg_d_richiama();
    EXPECT_EQ(modo_quantita_mix, 4);
    EXPECT_FALSE(vista.maschera.GroupPush3D1 || vista.maschera.GroupPush3D2);
    EXPECT_DOUBLE_EQ(kg_tq[1], 100);
}

TEST_F(Quantita, LimitiMinimiTrovanoLaRigaMin) {
    prefisso_limiti = "min ";
    variante_limiti = 1;
    kg_tq[1] = 7;
    kg_d_registra();
    EXPECT_DOUBLE_EQ(razione("min", ordinale_razione(1)), 7);
    kg_tq[1] = 0;
    chiama_kg(1);
    EXPECT_DOUBLE_EQ(kg_tq[1], 7);
}

TEST_F(Quantita, OraVentiSiRegistraESiRichiama) {
    mix_attivo = 30;  // "Ora 20"
    kg_tq[1] = 9;
    kg_tq[4] = 4;
    kg_d_richiama();  // no row yet: zeros, no box
    EXPECT_EQ(kg_tq[4], 0);
    kg_tq[4] = 4;
    kg_d_registra();
    EXPECT_DOUBLE_EQ(razione("ora 30", ordinale_razione_mix(1)), 4);
    EXPECT_DOUBLE_EQ(razione("ora 30", ordinale_razione(1)), -1);  // hour rows hold mixes only
    kg_tq[4] = 0;
    kg_d_richiama();
    EXPECT_DOUBLE_EQ(kg_tq[4], 4);
}

TEST_F(Quantita, VistaTotaliScriveSoloIMix) {
    vista.maschera.GroupPush3D6 = true;
    kg_tq[1] = 5;
    kg_tq[4] = 2;
    kg_d_registra();
    EXPECT_DOUBLE_EQ(razione("quantita", ordinale_razione(1)), -1);
    EXPECT_DOUBLE_EQ(razione("quantita", ordinale_razione_mix(1)), 2);
}

TEST_F(Quantita, SenzaRegistrazioneConcLaComposizioneNonSiScrive) {
    const std::string prima = righe("miscele");
    vista.mdi.GroupPush3D4 = false;
    mix_attivo = 1;
    mix_in_modifica = 1;
    modo_quantita_mix = 4;
    kg_tq = {0, 50, 50};
    kg_d_registra();
    EXPECT_EQ(righe("miscele"), prima);
}

TEST_F(Quantita, LimiteInChiliDiUnMixSiRegistraInPercentuale) {
    mix_attivo = 1;
    mix_in_modifica = 1;
    variante_limiti = 2;
    prefisso_limiti = "max ";
    vista.maschera.GroupPush3D2 = true;
    vista.maschera.GroupPush3D3 = true;
    modo_quantita_mix = 2;
    kg_tq = {0, 4, 100, 0, 8};
    kg_d_registra();
    const int chiave = chiave_miscela(1, 2, 1);
    EXPECT_DOUBLE_EQ(campo_miscela(chiave, ordinale_miscele(1)).numero(), 50);
    EXPECT_DOUBLE_EQ(campo_miscela(chiave, ordinale_miscele(2)).numero(), 100);
}

TEST_F(Quantita, RigaMancanteNonScriveNulla) {
    const std::string prima = righe("razione");
    id_gruppo_attivo = 7;
    kg_tq[1] = 5;
    dialoghi.avviso("manca la riga");
    kg_d_registra();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(righe("razione"), prima);
}

TEST_F(Quantita, CambioQuantitaDiUnMixPassaAgliAlimenti) {
    scrivi_miscela(chiave_miscela(1, 0, 2), {{ordinale_miscele(1), 25.0}});
    valori(5, 0.8);
    kg_tq[5] = 10;
    n_righe_vis = 3;
    prima_voce_maschera[2] = 1;
    riga_maschera = 5;  // row of mix 2
    vista.maschera.GroupPush3D6 = true;
    kg_tq[1] = 3;
    chiama_mix("14");
    EXPECT_FLOAT_EQ(kg_da_mix[1], 1);
    EXPECT_DOUBLE_EQ(kg_tq[1], 4);
    EXPECT_EQ(kg_da_mix[2], 0);
}

struct CasoColonna {
    float modo;
    int formula;
    bool secco, chili;
    const char* intestazione;
};

// A formula is always typed in percent: its heading never says kg, whatever
// mode the set kept.
TEST_F(Quantita, IntestazioneSegueIPulsantiDellaColonna) {
    for (CasoColonna c : {CasoColonna{1, 0, true, true, "s.s. kg"}, {2, 0, false, true, "t.q. kg"},
                          {3, 0, true, false, "s.s. %"}, {4, 0, false, false, "t.q. %"},
                          {1, 1, true, false, "s.s. %"}, {2, 1, false, false, "t.q. %"}, {4, 1, false, false, "t.q. %"}}) {
        modo_formula = c.formula;
        modo_quantita_raz = c.modo;
        imposta_colonne_quantita();
        EXPECT_EQ(vista.maschera.GroupPush3D1, c.secco) << c.modo << " " << c.formula;
        EXPECT_EQ(vista.maschera.GroupPush3D2, c.chili) << c.modo << " " << c.formula;
        EXPECT_EQ(vista.maschera.Label42, c.intestazione) << c.modo << " " << c.formula;
    }
}

}  // namespace
}  // namespace mangora::test
