// The name column: units by view, ratio references, full names, colours of
// calculated and incomplete parameters and model rows, the alignment
// blanks, and the rows the parameter filter leaves.
#include <gtest/gtest.h>

#include "engine/stato.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "optimiser/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "ration_view/colonne.h"
#include "ration_view/stato.h"
#include "finestra_di_prova.h"

namespace mangora::test {
namespace {

constexpr ui::ColoreBGR rosso = 0x0000FF, blu = 0xFF0000;

class Nomi : public FinestraDiProva {
protected:
    static std::string nome(int i) { return lab_grafico[i].Caption(); }
    // The caption without its alignment blanks: name and unit.
    static std::string compatto(int i) {
        std::string s = nome(i), r;
        for (char c : s)
            if (c != ' ') r += c;
        return r;
    }
};

TEST_F(Nomi, UnitaPerVista) {
    vista.grafico.GroupPush3D9 = true;
    Param_output();
    EXPECT_EQ(compatto(1), "SSkg");
    EXPECT_EQ(compatto(2), "PGg");
    EXPECT_EQ(compatto(6), "EUR€");
    vista.grafico.GroupPush3D9 = false;
    Param_output();
    EXPECT_EQ(compatto(1), "SSkg");  // the dry matter keeps its unit for totals
    EXPECT_EQ(compatto(2), "PGg/kg");
    EXPECT_EQ(compatto(6), "EUR€/kg");
    for (auto [unita, mostrata] : {std::pair{"U/q", "U/kg"}, std::pair{"U/q ", "U/q"}, std::pair{"u/q", "u/q"}}) {
        unita_par[2][2] = unita;
        Param_output();
        EXPECT_EQ(compatto(2), std::string("PG") + mostrata) << unita;
    }
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(par_riga_grafico[i], i);
}

// Ratio view: the name, "/" and the reference's abbreviation (also with the
// full names), no unit; a row without a reference keeps its unit.
TEST_F(Nomi, RapportoEdNomiEstesi) {
    rif_rapporto[5] = 3;
    vista.grafico.GroupPush3D2 = true;
    modo_nomi_masc[5] = 2;
    Param_output();
    EXPECT_EQ(nome(5).substr(0, 19), "Nome esteso di MET/");
    EXPECT_EQ(nome(5).substr(nome(5).size() - 8), "NDF     ");
    EXPECT_EQ(compatto(4), "NomeestesodiLYSg/kg");
}

TEST_F(Nomi, ColoriDeiCalcolatiEDeiDatiMancanti) {
    Param_output();
    EXPECT_EQ(lab_grafico[2].BackColor(), 11u);
    EXPECT_EQ(lab_grafico[2].ForeColor(), 111u);
    EXPECT_EQ(lab_grafico[4].ForeColor(), rosso);  // LYS is calculated
    EXPECT_TRUE(lab_grafico[4].ToolTipText().empty());
    par_dato_mancante[4] = 1;
    Param_output();
    EXPECT_EQ(lab_grafico[4].BackColor(), 19u);
    EXPECT_EQ(lab_grafico[4].ForeColor(), 119u);
    EXPECT_EQ(lab_grafico[4].ToolTipText().substr(0, 40), "Doppio click per vedere in quali aliment");
}

// After the parameters: the model rows' labels, then empty rows, in blue.
TEST_F(Nomi, RigheDelModelloEVuote) {
    n_righe_modello = 1;
    nome_riga_corn[1] = "Bilancio N";
    suffisso_riga_corn[1] = "g";
    prima_voce_maschera[3] = 3;
    lab_grafico[6].ToolTipText("resta");
    Param_output();
    EXPECT_EQ(compatto(5), "BilancioNg");
    EXPECT_EQ(lab_grafico[5].ForeColor(), blu);
    EXPECT_EQ(Trim(nome(6)), "");  // only blanks
    EXPECT_EQ(lab_grafico[6].ForeColor(), blu);
    EXPECT_EQ(lab_grafico[6].ToolTipText(), "resta");
    EXPECT_EQ(riga_param_output, 3);
}

// The unit ends 100 twips left of the gauges: blanks as wide as the room
// left; a name too wide for it gets none.
TEST_F(Nomi, SpaziDiAllineamento) {
    Param_output();
    const ui::Label& l = lab_grafico[2];
    const std::string nome_e_unita = "PG      g/kg";
    const double spazio = gauge_grafico[1].Left() - l.TextWidth(nome_e_unita) - 100;
    ASSERT_GT(spazio, 0);
    const long attesi = CLng(spazio * 60 / l.TextWidth(std::string(60, ' ')));
    EXPECT_EQ(nome(2), "PG      " + std::string(static_cast<std::size_t>(attesi), ' ') + "g/kg");
    EXPECT_EQ(larg_spazi_nomi, CInt(l.TextWidth(std::string(60, ' '))));
    for (int i = 1; i <= 6; ++i) gauge_grafico[i].Left(200);
    Param_output();
    EXPECT_EQ(nome(2), "PG      g/kg");
}

// A wide window: more room than sixty blanks fill. Each row's unit still
// ends 100 twips left of the gauges, within half a blank.
TEST_F(Nomi, UnitaAllineateAncheOltreSessantaSpazi) {
    const ui::Label& l = lab_grafico[1];
    const float fine = 100 + l.TextWidth("SSkg") + 3 * l.TextWidth(std::string(60, ' '));
    for (int i = 1; i <= 6; ++i) gauge_grafico[i].Left(fine + 100);
    Param_output();
    for (int i = 1; i <= 6; ++i) {
        if (Trim(nome(i)).empty()) continue;
        EXPECT_NEAR(lab_grafico[i].TextWidth(nome(i)), fine, l.TextWidth(" ") / 2) << nome(i);
    }
}

// A filter that keeps SS and NDF: the rows show positions 1 and 3, then
// the positions after the parameters, never filtered; the skipped ones are
// counted for the paging.
TEST_F(Nomi, FiltroDeiParametri) {
    filtro_parametri = 1;
    lista_par_filtro = " ss ndf ";
    Param_output();
    const std::int16_t attese[] = {0, 1, 3, 7, 8, 9, 10};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(par_riga_grafico[i], attese[i]) << i;
    EXPECT_EQ(n_param_nascosti, 4);
    EXPECT_EQ(compatto(2), "NDF%");
}

}  // namespace
}  // namespace mangora::test
