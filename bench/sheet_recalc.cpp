// The companion workbook's user formulas after a feed changes: one input
// written, 300 formula cells that read it computed again and read back,
// against reading the same 300 values with nothing to compute.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "parameters/foglio_calcolo.h"
#include "platform/sheet/foglio.h"

namespace {

using mangora::riga_parametro_foglio;
using mangora::sheet::Cartella;

constexpr int colonne_formule[] = {3, 4, 5};

// Inputs in rows 4..103; in rows 204..303 three columns of formulas, each
// over its own input and the dry matter of row 4, as users write them.
Cartella& foglio_compagno() {
    static Cartella c = [] {
        Cartella nuova;
        for (int s = 1; s <= 100; ++s) nuova.scrivi(riga_parametro_foglio(2, s), 3, 1.0 + s);
        for (int s = 1; s <= 100; ++s) {
            const std::string ingresso = "C" + std::to_string(riga_parametro_foglio(2, s));
            nuova.scrivi_formula(riga_parametro_foglio(4, s), 3, "=" + ingresso + "*C4/100");
            nuova.scrivi_formula(riga_parametro_foglio(4, s), 4, "=IF(C4>0," + ingresso + "/C4,0)");
            nuova.scrivi_formula(riga_parametro_foglio(4, s), 5, "=C4*0.5+" + ingresso + "*2-1");
        }
        const auto file = std::filesystem::temp_directory_path() / "mangora-bench-compagno.xlsx";
        nuova.salva_come(file.string());
        Cartella aperta = Cartella::apri(file.string());
        std::filesystem::remove(file);
        return aperta;
    }();
    return c;
}

double leggi_risultati(Cartella& c) {
    double somma = 0;
    for (int s = 1; s <= 100; ++s)
        for (int col : colonne_formule) somma += c.numero(riga_parametro_foglio(4, s), col);
    return somma;
}

void sheet_recalc_ours(benchmark::State& state) {
    Cartella& c = foglio_compagno();
    double sostanza_secca = 30;
    for (auto _ : state) {
        sostanza_secca = sostanza_secca == 30 ? 31 : 30;
        c.scrivi(4, 3, sostanza_secca);
        benchmark::DoNotOptimize(leggi_risultati(c));
    }
}

void sheet_recalc_reference(benchmark::State& state) {
    Cartella& c = foglio_compagno();
    leggi_risultati(c);  // anything pending is computed here, not in the loop
    for (auto _ : state) benchmark::DoNotOptimize(leggi_risultati(c));
}

}  // namespace

BENCHMARK(sheet_recalc_ours)->Name("sheet_recalc/ours");
BENCHMARK(sheet_recalc_reference)->Name("sheet_recalc/reference");
