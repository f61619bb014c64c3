// An optimisation solution into the ration: which columns of the result
// grid are taken, how its rows meet the slots, the units of a mix or a
// formula, and the cases that leave the ration as it was.
#include "sets/soluzione_ottimizzazione.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/stato.h"
#include "main_window/stato.h"
#include "optimiser/stato.h"
#include "platform/numeri_locale.h"
#include "sets/stato.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora::test {
namespace {

using Righe = std::vector<std::pair<std::string, std::string>>;  // column 0, value of every quantity column

class SoluzioneOttimizzazione : public ::testing::Test {
protected:
    SoluzioneOttimizzazione() {
        azzera_stato_programma();
        imposta_decimale(',');
        n_alimenti = 5;
        n_soluzione_simplex = 3;
        for (int s = 1; s <= 15; ++s) {
            valori_alimenti[s][1] = 0.5f;
            kg_tq[s] = 9;
            kg_ss[s] = 9;
        }
        aggancio_comandi_gruppo.Calcola_raz = [this] { passi += "calcolo "; };
        aggancio_trasferimento.fabb_raz = [this](int mix, int& tipo) {
            passi += "fabbisogni " + std::to_string(mix) + " ";
            tipo = 1;
        };
        aggancio_trasferimento.totali_da_tq = [this] {
            passi += "totali_tq ";
            tot_kg_tq_mix = 100;
            tot_kg_ss = 87;
        };
        aggancio_trasferimento.totali_da_ss = [this] { passi += "totali_ss "; };
        aggancio_trasferimento.trasf_mix_tq = [this](int p) { passi += "mix_tq" + std::to_string(p) + " "; };
        aggancio_trasferimento.trasf_mix_ss = [this](int p) { passi += "mix_ss" + std::to_string(p) + " "; };
        aggancio_trasferimento.chiama_kg_mix_scomp = [this] { passi += "scomp "; };
        vista.maschera.GroupPush3D3 = true;
    }
    ~SoluzioneOttimizzazione() override {
        azzera_stato_programma();
        imposta_decimale(separatore_decimale_iniziale);
    }
    // A result grid of 15 columns: unit in row 0, then the rows given, the
    // same value in column 1 and in every solution column.
    void griglia(const std::string& unita, const Righe& righe) {
        ui::Grid& g = griglia_ottimizzazione();
        g.Cols(15);
        g.Rows(static_cast<int>(righe.size()) + 2);
        g.TextMatrix(0, 0, "Alimento :");
        g.TextMatrix(0, 1, unita);
        for (std::size_t i = 0; i < righe.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            g.TextMatrix(r, 0, righe[i].first);
            g.TextMatrix(r, 1, righe[i].second);
            for (int c = 6; c <= 14; ++c) g.TextMatrix(r, c, righe[i].second);
        }
        seleziona(1, 1);
    }
    void seleziona(int prima, int ultima) {
        ui::Grid& g = griglia_ottimizzazione();
        g.SelStartCol(prima);
        g.SelEndCol(ultima);
    }
    char separatore_decimale_iniziale = separatore_decimale();
    DialoghiScriptati dialoghi;
    std::string passi;
};

TEST_F(SoluzioneOttimizzazione, SoloLaColonnaDellOttimoODiUnaSoluzioneTrovata) {
    griglia("kg tq", {{"1  Mais", "4,00"}});
    struct Caso {
        int prima, ultima;
        bool presa;
    } casi[] = {{1, 1, true},  {6, 6, true},   {7, 7, true},   {8, 8, true},  {2, 2, false},
                {3, 3, false}, {4, 4, false},  {5, 5, false},  {9, 9, false}, {6, 7, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.prima) + "-" + std::to_string(c.ultima));
        kg_tq[1] = 9;
        seleziona(c.prima, c.ultima);
        const int beep = dialoghi.beep_suonati;
        if (!c.presa) dialoghi.avviso("Occorre selezionare una sola colonna con le quantità");
        trasferisci_ottimizzazione();
        EXPECT_TRUE(dialoghi.finiti());
        EXPECT_EQ(kg_tq[1], c.presa ? 4 : 9);
        EXPECT_EQ(dialoghi.beep_suonati - beep, c.presa ? 0 : 1);
    }
    EXPECT_EQ(dialoghi.mostrati.at(0).titolo, "Avviso");
}

TEST_F(SoluzioneOttimizzazione, LeRigheIncontranoGliSlotInOrdine) {
    // Slots 2 and 5 listed: 1, 3 and 4 get 0, 5 comes from the second row;
    // a number shown with thousands separators is read whole.
    griglia("kg tq", {{"2  Mais", "1.234,50"}, {"5  Soia", "2,25"}});
    trasferisci_ottimizzazione();
    const double attesi[] = {0, 0, 1234.5, 0, 0, 2.25};
    for (int s = 1; s <= 5; ++s) {
        EXPECT_DOUBLE_EQ(kg_tq[s], attesi[s]) << s;
        EXPECT_FLOAT_EQ(kg_ss[s], static_cast<float>(attesi[s] * 0.5)) << s;
    }
    // The mixes are not in the problem (n_slot_mix 0): they stay.
    EXPECT_EQ(kg_tq[6], 9);
    EXPECT_FALSE(vista.maschera.GroupPush3D3);
    EXPECT_TRUE(vista.grafico.GroupPush3D5);
    EXPECT_FALSE(vista.grafico.GroupPush3D14);
    EXPECT_EQ(passi, "scomp fabbisogni 0 calcolo ");
    EXPECT_EQ(set_modificato, 1);
}

TEST_F(SoluzioneOttimizzazione, MixInPercentualeDiventaChiliDelMix) {
    mix_in_modifica = 1;
    mix_attivo = 2;
    fab_max_ott[1] = 8;
    vista.maschera.GroupPush3D2 = true;  // the mask on kilograms
    vista.grafico.GroupPush3D12 = true;  // the complete ration shown
    vista.grafico.GroupPush3D11 = true;  // the mix's own requirements
    griglia("% tq", {{"1  Mais", "25,00"}});
    trasferisci_ottimizzazione();
    EXPECT_NEAR(kg_tq[1], 25 * (8 / 0.87) / 100, 1e-12);
    EXPECT_NEAR(kg_tq[1], 2.299, 0.0005);
    EXPECT_FLOAT_EQ(kg_ss[1], static_cast<float>(12.5 * 8 / 100));
    EXPECT_FLOAT_EQ(kg_ss[5 + 2], 8);
    EXPECT_NEAR(kg_tq[5 + 2], 8 / 0.87, 1e-12);
    EXPECT_EQ(passi, "totali_tq mix_ss0 fabbisogni 2 calcolo ");
}

TEST_F(SoluzioneOttimizzazione, FormulaSuSostanzaSeccaPrendeLePercentuali) {
    modo_formula = 1;
    griglia("% ss", {{"1  Mais", "60,00"}, {"3  Orzo", "40,00"}});
    trasferisci_ottimizzazione();
    EXPECT_EQ(kg_ss[1], 60);
    EXPECT_EQ(kg_ss[3], 40);
    EXPECT_EQ(passi, "totali_ss mix_tq0 fabbisogni 0 calcolo ");
}

TEST_F(SoluzioneOttimizzazione, CasiCheLascianoLaRazioneComEra) {
    struct Caso {
        const char* nome;
        bool cncps;
        const char* angolo;
        const char* cella;
        bool errore;
    } casi[] = {
        {"CNCPS", true, "Alimento :", "3,00", false},
        {"analisi dei gruppi", false, "Gruppo", "3,00", false},
        {"analisi complessiva dei costi", false, "Analisi complessiva", "3,00", false},
        {"cella non numerica", false, "Alimento :", "3,0x", true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        griglia("kg tq", {{"1  Mais", "2,00"}, {"4  Orzo", c.cella}});
        griglia_ottimizzazione().TextMatrix(0, 0, c.angolo);
        vista.grafico.GroupPush3D13 = c.cncps;
        if (c.errore) dialoghi.avviso("Errore nella sub trasferisci_ottimizzazione");
        trasferisci_ottimizzazione();
        EXPECT_TRUE(dialoghi.finiti());
        for (int s = 1; s <= 15; ++s) {
            EXPECT_EQ(kg_tq[s], 9) << s;
            EXPECT_EQ(kg_ss[s], 9) << s;
        }
        EXPECT_TRUE(vista.maschera.GroupPush3D3);
        EXPECT_EQ(set_modificato, 0);
        EXPECT_EQ(passi, "");
    }
}

TEST_F(SoluzioneOttimizzazione, AnalizzaPrendeLOttimoDiUnaGrigliaCompleta) {
    griglia("kg tq", {{"1  Mais", "4,00"}});
    griglia_ottimizzazione().TextMatrix(1, 7, "6,00");
    seleziona(7, 7);
    griglia_ottimizzazione().Cols(5);
    Analizza_ottimizzazione();
    EXPECT_EQ(kg_tq[1], 9);
    griglia_ottimizzazione().Cols(15);
    Analizza_ottimizzazione();
    EXPECT_EQ(kg_tq[1], 4);
    EXPECT_TRUE(dialoghi.mostrati.empty());
}

}  // namespace
}  // namespace mangora::test
