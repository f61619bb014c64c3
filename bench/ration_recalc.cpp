// One ration calculation of a ration of 200 feeds and the ten mixes (with
// their forage slots: 220 used slots) over 200 parameters, no model switch,
// against a plain loop of value × kg over the same matrix.
#include <benchmark/benchmark.h>

#include "engine/razione.h"
#include "engine/stato.h"
#include "parameters/stato.h"
#include "sets/stato.h"

namespace {

using namespace mangora;

constexpr int alimenti = 200, parametri = 200;

void prepara() {
    static bool fatto = false;
    if (fatto) return;
    fatto = true;
    n_alimenti = alimenti;
    n_param_raz = parametri;
    for (int j = 1; j <= parametri; ++j) {
        tipo_par_raz[j] = j <= 100 ? 2 : 4;
        slot_par_raz[j] = static_cast<std::int16_t>(j <= 100 ? j : j - 100);
        pos_par_raz[j] = static_cast<std::int16_t>(j);
    }
    for (int i = 1; i <= alimenti + 20; ++i) {
        for (int j = 1; j <= parametri; ++j) valori_alimenti[i][j] = static_cast<float>(1 + (i * 7 + j) % 13) / 10;
        valori_alimenti[i][1] = 0.5f + static_cast<float>(i % 5) / 10;
        kg_tq[i] = 1 + i % 3;
        kg_ss[i] = static_cast<float>(kg_tq[i] * valori_alimenti[i][1]);
    }
}

void ration_recalc_ours(benchmark::State& state) {
    prepara();
    for (auto _ : state) {
        Calcola_raz();
        benchmark::DoNotOptimize(apporti[parametri]);
    }
}

void ration_recalc_reference(benchmark::State& state) {
    prepara();
    static std::array<double, parametri + 1> somme{};
    for (auto _ : state) {
        somme.fill(0);
        for (int i = 1; i <= alimenti + 10; ++i)
            for (int j = 1; j <= parametri; ++j) somme[j] += valori_alimenti[i][j] * kg_ss[i];
        benchmark::DoNotOptimize(somme[parametri]);
    }
}

BENCHMARK(ration_recalc_ours)->Name("ration_recalc/ours");
BENCHMARK(ration_recalc_reference)->Name("ration_recalc/reference");

}  // namespace
