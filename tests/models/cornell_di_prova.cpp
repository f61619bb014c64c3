#include "cornell_di_prova.h"

#include "engine/stato.h"
#include "models/cornell/cornell.h"
#include "models/stato.h"
#include "parameters/stato.h"
#include "ration_view/stato.h"

namespace mangora::test {

CornellDiProva::CornellDiProva() {
    lista(lista_completa());
    // The shipped constants ("imp_corn", each number ÷ 1000).
    cost_corn_01 = 0.05, cost_corn_02 = 0.15, cost_corn_03 = 0.4, cost_corn_04 = 0.4;
    cost_corn_06 = 0.625, cost_corn_09 = 0.25, cost_corn_10 = 0.211, cost_corn_11 = 0.12, cost_corn_12 = 0.044;
    cost_corn_14 = 0.75, cost_corn_15 = 0.2, cost_corn_16 = 1, cost_corn_17 = 1, cost_corn_18 = 0.8;
    cost_corn_19 = 1, cost_corn_20 = 0.95, cost_corn_23 = 0.95, cost_corn_24 = 0.95;
    cost_corn_25 = 0.15, cost_corn_26 = 0.1, cost_corn_27 = 0, cost_corn_28 = 7;
    aa_batteri_corn[1] = 0.082;
    aa_batteri_corn[2] = 0.0696;
    peso_vivo_gruppo = 600;
    vista.grafico.GroupPush3D13 = true;
    n_righe_modello = 30;
    griglia_ottimizzazione().Rows(42);
    griglia_ottimizzazione().Cols(4);
}

std::vector<int> CornellDiProva::lista_completa() {
    return {1,   2,   3,   4,   5,   7,   8,   9,   10,  11,  101, 102, 103, 104, 106, 108,
            110, 111, 112, 114, 117, 118, 119, 120, 121, 122, 123, 124, 159, 160, 170, 187};
}

void CornellDiProva::alimento(int i, double kg, const std::map<int, double>& valori, const std::array<float, 8>& kd,
                              double ss) {
    RazioneDiProva::alimento(i, kg, valori, ss);
    for (int r = 1; r <= 8; ++r) valori_alimenti[i][n_param_raz + r] = kd[r - 1];
}

void CornellDiProva::razione_tipo() {
    // Values per kg of DM: kg for the carbohydrates and ash, g for protein and fat.
    alimento(1, 12, {{2, 170},   {3, 25},     {4, 0.28}, {5, 0.10},  {7, 0.45},   {8, 0.33},   {9, 0.07},   {10, 0.05},
                     {11, 0.02}, {101, 0.38}, {102, 1},  {103, 0.9}, {104, 0.30}, {106, 0.22}, {108, 0.60}, {117, 40},
                     {118, 10},  {119, 70},   {120, 30}, {122, 50},  {123, 30},   {124, 15},   {159, 7},    {160, 6}},
             {300, 30, 15, 5, 200, 150, 8, 0.5f});
    alimento(2, 8, {{2, 140},   {3, 40},     {4, 0.05}, {5, 0.04},  {7, 0.18},   {8, 0.06},   {9, 0.01},   {10, 0.04},
                    {11, 0.55}, {101, 0.68}, {102, 0},  {103, 0.3}, {104, 0.12}, {106, 0.68}, {108, 0.82}, {117, 15},
                    {118, 5},   {119, 85},   {120, 25}, {122, 70},  {123, 10},   {124, 5},    {159, 4},    {160, 5}},
             {300, 20, 10, 6, 200, 150, 7, 0.3f}, 0.88);
}

void CornellDiProva::calcola() {
    somma();
    cornell();
}

}  // namespace mangora::test
