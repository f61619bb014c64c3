// The two-phase simplex solver on hand-made programs: standard form, the
// order of entering columns and leaving rows, what counts as 0, phase 1's
// end, the solution columns of phase 2 and its progress line.
#include "optimiser/simplex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "optimiser/stato.h"
#include "parameters/stato.h"
#include "platform/numeri_locale.h"
#include "sets/stato.h"
#include "core/stato_programma.h"
#include "griglia_di_prova.h"

namespace mangora::test {
namespace {

// Every caption the status line takes, in order, from an empty one.
class Didascalie : public ui::Vista {
public:
    explicit Didascalie(ui::Label& l) : l_(l) {
        l_.Caption("");
        l_.vista(this);
    }
    ~Didascalie() override { l_.vista(nullptr); }
    void aggiorna() override { testi.push_back(l_.Caption()); }
    std::vector<std::string> testi;

private:
    ui::Label& l_;
};

class Solutore : public ::testing::Test {
protected:
    Solutore() {
        azzera_stato_programma();
        imposta_decimale(',');
        riga_par_ottimizzazione = 2;
        file_scelto = "kg tq";
        ui::Grid& g = griglia_ottimizzazione();
        g.Cols(15);
        g.Rows(30);
        inizializza_simplex();
    }
    ~Solutore() override { azzera_stato_programma(); }

    // One structural column per slot 1..n, the slot free between 0 and 50,
    // unit factor 1, no dry matter (amounts shown as they are), costs as given.
    static void colonne(const std::vector<double>& costi) {
        const int n = static_cast<int>(costi.size());
        n_alimenti = static_cast<std::int16_t>(n);
        n_colonne_alimenti_simplex = static_cast<std::int16_t>(n);
        n_colonne_simplex = n_colonne_totali_simplex = n;
        for (int k = 1; k <= n; ++k) {
            costo_simplex[k] = costi[static_cast<std::size_t>(k - 1)];
            valori_alimenti[k][0] = 1;
            valori_alimenti[k][2] = static_cast<float>(costo_simplex[k]);
            max_alimento_simplex[k] = 50;
        }
    }
    static void riga(const char* tipo, const std::vector<double>& a, double b) {
        const int r = ++n_righe_simplex;
        tipo_riga_simplex[r] = tipo;
        for (std::size_t k = 0; k < a.size(); ++k) tableau_simplex[k + 1][r] = a[k];
        termine_noto_simplex[r] = b;
    }
    // n columns of cost 1, each at most 1: maximised, each enters once.
    static void colonne_a_uno(int n) {
        colonne(std::vector<double>(static_cast<std::size_t>(n), 1));
        for (int k = 1; k <= n; ++k) {
            std::vector<double> a(static_cast<std::size_t>(n), 0);
            a[static_cast<std::size_t>(k - 1)] = 1;
            riga("MAX", a, 1);
        }
    }
    static int risolvi(int segno = 1) {
        segno_obiettivo_simplex = segno;
        n_soluzione_simplex = 1;
        forma_standard_simplex();
        int risultato = 0;
        due_fasi_simplex(risultato);
        return risultato;
    }
    // The value of structural column k in the basic solution.
    static double x(int k) {
        for (int r = 1; r <= n_righe_simplex; ++r)
            if (base_simplex[r] == k) return termine_noto_simplex[r];
        return 0;
    }
    static bool ottimo() {
        for (int j = 1; j <= n_colonne_simplex; ++j)
            if (costo_ridotto_simplex[j] < 0) return false;
        return true;
    }
};

// Only "MAX" rows with b ≥ 0: the slacks are the first basis, no phase 1;
// the progress line counts the solutions from 1, and each pivot writes its
// basic solution with the objective's total.
TEST_F(Solutore, SoloMassimiSenzaFase1) {
    Didascalie d(MDIalimenti.Label2);
    colonne({1, 1});
    riga("MAX", {1, 2}, 4);
    riga("MAX", {3, 1}, 6);
    EXPECT_EQ(risolvi(-1), 0);
    ASSERT_TRUE(ottimo());
    EXPECT_NEAR(x(1), 1.6, 1e-12);
    EXPECT_NEAR(x(2), 1.2, 1e-12);
    EXPECT_EQ(d.testi, (std::vector<std::string>{"SOLUZIONE TROVATA   n. 1", "SOLUZIONE TROVATA   n. 2"}));
    EXPECT_EQ(n_colonne_totali_simplex, 4);  // two structural, two slacks, no artificial
    // Column 1 enters first (x1 = 2), then column 2.
    EXPECT_EQ(colonna_griglia(6, 0, 3), (Testi{"kg tq", "2,00", "0,00", "2,00"}));
    EXPECT_EQ(colonna_griglia(7, 0, 3), (Testi{"kg tq", "1,60", "1,20", "2,80"}));
    EXPECT_EQ(n_soluzione_simplex, 3);
    EXPECT_EQ(giro_soluzioni_simplex, 0);
}

// Standard form, row by row: the sign of b decides; the stored types stay.
// The row is kept divided by the power of two of its largest coefficient (2).
TEST_F(Solutore, FormaStandard) {
    struct Caso {
        const char* tipo;
        double b;
        const char* standard;
        double b_standard, coefficiente;  // the row's cell in column 1 afterwards
        int aggiunte;                     // slack/surplus + artificial columns
    };
    const Caso casi[] = {
        {"MIN", 0, "MAX", 0, -2, 1},   // MIN of 0: MAX with a slack, no artificial
        {"MIN", 3, "MIN", 3, 2, 2},    // surplus and artificial
        {"MAX", -3, "MIN", 3, -2, 2},  // negative b: negated, types swapped
        {"MIN", -3, "MAX", 3, -2, 1},
        {"FIX", -3, "FIX", 3, -2, 1},  // FIX stays FIX
        {"FIX", 0, "FIX", 0, 2, 1},
        {"MAX", 0, "MAX", 0, 2, 1},
        {"", 5, "", 5, 2, 0},          // no type: nothing added
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.b));
        inizializza_simplex();
        colonne({1});
        riga(c.tipo, {2}, c.b);
        EXPECT_EQ(tipo_standard_simplex(1), c.standard);
        forma_standard_simplex();
        EXPECT_EQ(tipo_riga_simplex[1], c.tipo);
        EXPECT_EQ(termine_noto_simplex[1] * 2, c.b_standard);
        EXPECT_EQ(tableau_simplex[1][1] * 2, c.coefficiente);
        EXPECT_EQ(n_colonne_simplex, 1 + c.aggiunte);
    }
}

// A "MIN" row turned into "MAX" ahead of later "MIN" and "FIX" rows: the
// artificial columns come last, each with its 1 in the row it is basic in.
TEST_F(Solutore, ArtificialiNelleLoroRighe) {
    colonne({1, 1});
    riga("MIN", {1, 1}, 0);
    riga("MIN", {1, 0}, 2);
    riga("FIX", {0, 1}, 3);
    forma_standard_simplex();
    ASSERT_EQ(n_artificiali_simplex, 2);
    EXPECT_EQ(n_colonne_simplex, 2 + 2 + 2);  // slack of row 1, surplus of row 2, two artificials
    EXPECT_EQ(righe_artificiali_simplex[1], 2);
    EXPECT_EQ(righe_artificiali_simplex[2], 3);
    EXPECT_EQ(base_simplex[1], 3);
    for (int r : {2, 3}) {
        const int a = base_simplex[r];
        EXPECT_GT(a, 4);
        EXPECT_EQ(tableau_simplex[a][r], 1);
        for (int altra = 1; altra <= 3; ++altra)
            if (altra != r) EXPECT_EQ(tableau_simplex[a][altra], 0);
    }
}

// The first pivot: the lowest column with a negative reduced cost enters,
// even where another is more negative; among equal ratios the lower row leaves.
TEST_F(Solutore, ColonnaERigaPiuBasse) {
    limite_iterazioni_simplex = 1;
    colonne({1, 5});
    riga("MAX", {1, 1}, 2);
    riga("MAX", {2, 0}, 4);  // ratio 2 as row 1
    EXPECT_EQ(risolvi(-1), 2);  // stopped after one pivot
    EXPECT_EQ(base_simplex[1], 1);
    EXPECT_EQ(base_simplex[2], 4);  // row 2 keeps its slack
}

// A reduced cost of −5e-21 is 0 and does not enter; so is the rounding
// noise of numbers a billion times larger than it.
TEST_F(Solutore, CostoRidottoMinimoNonEntra) {
    Didascalie d(MDIalimenti.Label2);
    colonne({5e-21});
    riga("MAX", {1}, 3);
    EXPECT_EQ(risolvi(-1), 0);
    EXPECT_TRUE(d.testi.empty());
    EXPECT_EQ(base_simplex[1], 2);
    EXPECT_EQ(costo_ridotto_simplex[1], 0);
    EXPECT_EQ(n_soluzione_simplex, 1);
}

// Unbounded: x1 = 10 + 3 x2 grows without end. Rounding leaves 4.4e-16
// where the elimination gives 0 in x2's column; it must not act as a pivot
// (an optimum near 1e16), the negative reduced cost stays for the builder.
TEST_F(Solutore, IllimitatoNonDiventaUnOttimoEnorme) {
    colonne({1, 0});
    riga("MAX", {0.1, -0.3}, 1);
    riga("MAX", {-1, 3}, 1);
    EXPECT_EQ(risolvi(-1), 0);
    EXPECT_FALSE(ottimo());
    EXPECT_NEAR(x(1), 10, 1e-9);
    for (int r = 1; r <= 2; ++r) EXPECT_LT(termine_noto_simplex[r], 1e3);
}

// Rows in very different units (dry matter in tonnes, protein in
// milligrams) reach the optimum they reach in kilograms and grams.
TEST_F(Solutore, RigheInUnitaMoltoDiverse) {
    struct Caso {
        double ss, pg;
    };
    for (const Caso& c : {Caso{1, 1}, Caso{1e-3, 1e3}, Caso{1e-6, 1e6}, Caso{1e3, 1e-3}}) {
        SCOPED_TRACE(c.pg);
        inizializza_simplex();
        colonne({0.2, 0.5});
        riga("MIN", {c.ss, c.ss}, 20 * c.ss);
        riga("MIN", {100 * c.pg, 400 * c.pg}, 3200 * c.pg);
        riga("MAX", {c.ss, c.ss}, 100 * c.ss);
        EXPECT_EQ(risolvi(), 0);
        EXPECT_TRUE(ottimo());
        EXPECT_NEAR(x(1), 16, 1e-9);
        EXPECT_NEAR(x(2), 4, 1e-9);
    }
}

// Phase 1 ends with a positive artificial: no feasible solution, phase 2
// never runs and the tableau stays as phase 1 left it.
TEST_F(Solutore, SenzaSoluzioneAmmissibile) {
    Didascalie d(MDIalimenti.Label2);
    colonne({1});
    riga("MAX", {1}, 1);
    riga("MIN", {1}, 2);
    EXPECT_EQ(risolvi(), 1);
    ASSERT_FALSE(d.testi.empty());
    EXPECT_EQ(d.testi.front(), "STEP ESEGUITO   n. 1");
    for (const std::string& t : d.testi) EXPECT_EQ(t.rfind("SOLUZIONE", 0), std::string::npos);
    EXPECT_EQ(n_colonne_simplex, 3);         // the artificial column dropped
    EXPECT_EQ(n_colonne_totali_simplex, 4);
    EXPECT_GT(base_simplex[2], n_colonne_simplex);
    EXPECT_DOUBLE_EQ(termine_noto_simplex[2], 1);
}

// A redundant "FIX" row leaves its artificial basic at 0 after phase 1: it
// leaves the basis (or the row keeps none) and the problem is solved.
TEST_F(Solutore, RigaFissaRidondante) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<std::vector<double>, double>> fisse;
        double x1, x2;
    };
    const Caso casi[] = {
        {"the same requirement twice", {{{1, 1}, 10}, {{1, 1}, 10}}, 10, 0},
        {"a requirement twice, one scaled", {{{1, 1}, 10}, {{2, 2}, 20}}, 10, 0},
        // A row the fixed feeds meet exactly (b = 0): phase 1 cannot move its artificial.
        {"a row of 0 met exactly", {{{1, 1}, 10}, {{-1, 0}, 0}}, 0, 10},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        inizializza_simplex();
        colonne({1, 2});
        for (const auto& [a, b] : c.fisse) riga("FIX", a, b);
        EXPECT_EQ(risolvi(), 0);
        EXPECT_TRUE(ottimo());
        EXPECT_NEAR(x(1), c.x1, 1e-12);
        EXPECT_NEAR(x(2), c.x2, 1e-12);
        for (int r = 1; r <= n_righe_simplex; ++r) EXPECT_LE(base_simplex[r], n_colonne_simplex);
    }
}

// Eleven phase-2 pivots: columns 6 to 14, then 6 and 7 again.
TEST_F(Solutore, UndiciSoluzioniRicominciano) {
    colonne_a_uno(11);
    EXPECT_EQ(risolvi(-1), 0);
    EXPECT_EQ(giro_soluzioni_simplex, 10);
    EXPECT_EQ(n_soluzione_simplex, 3);
    // Column 6 holds the tenth solution, 7 the eleventh, 8 the third.
    auto uni = [](int c) {
        int n = 0;
        for (int r = 1; r <= 11; ++r) n += cella(r, c) == "1,00";
        return n;
    };
    EXPECT_EQ(uni(6), 10);
    EXPECT_EQ(uni(7), 11);
    EXPECT_EQ(uni(8), 3);
    EXPECT_EQ(uni(14), 9);
    EXPECT_EQ(cella(12, 7), "11,00");
    EXPECT_EQ(cella(12, 8), "3,00");
}

// A solution column shows each slot in the unit of the run: kilograms as
// fed in a ration, percent in a formula or a mix, the program's own
// amount for a slot without dry matter; the total counts only the slots
// that are columns, and a slot fixed at its lower limit has its own row.
TEST_F(Solutore, UnitaDelleColonneSoluzione) {
    struct Caso {
        int formula, mix;
        float ss;
        double v;
        const char* testo;
    };
    const Caso casi[] = {
        {0, 0, 0.88f, 8.8, "10,00"}, {1, 0, 0.9f, 0.25, "25,00"}, {0, 1, 0.9f, 0.25, "25,00"},
        {0, 0, 0, 8.8, "8,80"},      {0, 0, 0.5f, 1000, "2.000,00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        inizializza_simplex();
        modo_formula = static_cast<std::int16_t>(c.formula);
        mix_in_modifica = static_cast<std::int16_t>(c.mix);
        colonne({1});
        valori_alimenti[1][1] = c.ss;
        // Slot 2 takes no column: fixed at 4 (its own row, out of the total);
        // slot 3 takes no part.
        n_alimenti = 3;
        min_alimento_simplex[2] = max_alimento_simplex[2] = 4;
        valori_alimenti[2][0] = 1;
        valori_alimenti[2][2] = 7;
        riga("MAX", {1}, c.v);
        EXPECT_EQ(risolvi(-1), 0);
        EXPECT_EQ(cella(1, 6), c.testo);
        EXPECT_EQ(cella(2, 6), "4,00");
        EXPECT_EQ(cella(3, 6), formato_fixed(c.v));
    }
}

// A cycling or endless run stops at the limit of pivots.
TEST_F(Solutore, LimiteDiIterazioni) {
    limite_iterazioni_simplex = 3;
    colonne_a_uno(5);
    EXPECT_EQ(risolvi(-1), 2);
    EXPECT_EQ(n_soluzione_simplex, 4);  // three solutions written
}

}  // namespace
}  // namespace mangora::test
