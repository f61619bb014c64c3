// The table in the shared result grid: the model writes its 42 rows and
// never empties the grid as a whole, but a cell whose value a ration does
// not have is emptied, so no number of an earlier ration reads as current.
#include <set>
#include <utility>

#include "cornell_di_prova.h"
#include "engine/stato.h"
#include "models/stato.h"
#include "parameters/stato.h"

namespace mangora::test {
namespace {

using Griglia = CornellDiProva;
using Celle = std::set<std::pair<int, int>>;

void riempi(const char* testo) {
    for (int r = 0; r < 42; ++r)
        for (int c = 0; c < 4; ++c) griglia_ottimizzazione().TextMatrix(r, c, testo);
}

// What a complete run writes, row by row (columns), the rest never.
Celle scritte() {
    const std::vector<std::pair<int, std::vector<int>>> righe = {
        {0, {1}},        {1, {1, 2, 3}},     {2, {0}},           {3, {0, 1, 2, 3}},  {4, {0, 1}},
        {5, {0, 1}},     {6, {0, 1}},        {7, {0, 1, 2, 3}},  {8, {0}},           {9, {0, 1, 2, 3}},
        {10, {0, 1, 2}}, {11, {0, 1, 2}},    {12, {1, 2, 3}},    {13, {1, 2}},       {14, {0, 1, 2, 3}},
        {15, {1, 2, 3}}, {16, {1, 2, 3}},    {17, {1, 2, 3}},    {18, {0, 2, 3}},    {19, {0, 2}},
        {20, {0, 2}},    {21, {0, 2}},       {23, {0}},          {24, {0, 1, 2, 3}}, {25, {0, 1, 2, 3}},
        {26, {0, 1, 2}}, {27, {0, 1, 2, 3}}, {28, {0, 1, 2, 3}}, {30, {0, 1, 2}}};
    Celle s;
    for (const auto& [r, colonne] : righe)
        for (int c : colonne) s.insert({r, c});
    for (int r = 31; r <= 41; ++r)
        for (int c : {0, 1, 2}) s.insert({r, c});
    return s;
}

TEST_F(Griglia, LeCelleCheIlModelloNonScriveRestano) {
    cost_corn_28 = 0.07;  // the peptides escape: the bacteria lack nitrogen and row 12 carries its three texts
    razione_tipo();
    riempi("x");
    calcola();
    const Celle s = scritte();
    for (int r = 0; r < 42; ++r)
        for (int c = 0; c < 4; ++c)
            if (s.count({r, c}))
                EXPECT_NE(cella(r, c), "x") << r << "," << c;
            else
                EXPECT_EQ(cella(r, c), "x") << r << "," << c;
    EXPECT_EQ(cella(32, 2), "");  // carbohydrates have no true digestibility
}

// Rations that lack what a cell needs: those cells are emptied.
TEST_F(Griglia, CelleSenzaValoreSvuotate) {
    struct Caso {
        const char* nome;
        std::map<int, double> azzera;  // codes set to 0 in both feeds
        bool senza_velocita;
        Celle vuote;
    };
    const Caso casi[] = {
        {"senza grassi", {{3, 0}}, false, {{33, 1}, {33, 2}}},
        {"senza proteina grezza", {{2, 0}}, false, {{18, 2}, {31, 1}, {31, 2}}},
        {"senza sostanza organica digeribile", {{108, 0}}, false, {{16, 1}, {17, 1}}},
        {"senza degradazione", {}, true, {{17, 2}, {17, 3}, {10, 2}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        razione_tipo();
        for (int i = 1; i <= 2; ++i) {
            for (const auto& [codice, v] : c.azzera) valori_alimenti[i][pos_par_raz[codice]] = static_cast<float>(v);
            if (c.senza_velocita)
                for (int r = 1; r <= 8; ++r) valori_alimenti[i][n_param_raz + r] = 0;
        }
        riempi("x");
        calcola();
        EXPECT_TRUE(dialoghi.mostrati.empty());
        for (const auto& [r, col] : c.vuote) EXPECT_EQ(cella(r, col), "") << r << "," << col;
        EXPECT_EQ(cella(32, 2), "");
    }
}

// All ash: no organic matter. Rows 14 and 15 have no value; the rumen
// digestion of row 19 divides by nothing and ends the model in its box.
TEST_F(Griglia, SoloCeneri) {
    alimento(1, 20, {{5, 1}});
    riempi("x");
    dialoghi.avviso("Errore nella sub cornell");
    calcola();
    EXPECT_TRUE(dialoghi.finiti());
    EXPECT_EQ(cella(14, 0), "Effic. batteri");
    for (int r : {14, 15})
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(cella(r, c), "") << r << "," << c;
    EXPECT_EQ(cella(19, 2), "x");
}

}  // namespace
}  // namespace mangora::test
