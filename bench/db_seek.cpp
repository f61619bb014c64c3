// Equality seeks by record number on a feed value table: 30,000 rows of 200
// single-precision values, 100,000 seeks each reading one value; our table
// cursor against a prepared SQLite statement doing the same lookup.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/db.h"

namespace {

using namespace mangora;

constexpr int righe = 30000;
constexpr int seek_per_giro = 100000;
constexpr int campo_letto = 100;

// The table, built once per run in a temporary file.
class Fixture {
public:
    Fixture() {
        percorso_ = (std::filesystem::temp_directory_path() /
                     ("mangora-bench-db_seek-" + std::to_string(::getpid()) + ".mdb"))
                        .string();
        std::filesystem::remove(percorso_);
        auto d = db::Database::crea(percorso_);
        std::vector<db::DefCampo> campi{{"nrec", db::Tipo::Long}};
        for (int i = 1; i <= 200; ++i) campi.push_back({std::to_string(i), db::Tipo::Single});
        d.crea_tabella("dati_inp", campi);
        d.crea_indice("dati_inp", {"nrec", {"nrec"}});
        auto rs = d.apri_tabella("dati_inp");
        db::Transazione tr(d);
        for (int n = 1; n <= righe; ++n) {
            rs.add_new();
            rs(0) = n;
            for (int i = 1; i <= 200; ++i) rs(i) = n * 0.001 + i;
            rs.update();
        }
        tr.conferma();
        rs.chiudi();
        d.chiudi();
        // The same pseudo-random record numbers for both sides.
        std::uint32_t x = 12345;
        for (int i = 0; i < seek_per_giro; ++i) {
            x = x * 1664525u + 1013904223u;
            chiavi_.push_back(static_cast<int>(x % righe) + 1);
        }
    }
    ~Fixture() { std::filesystem::remove(percorso_); }
    const std::string& percorso() const { return percorso_; }
    const std::vector<int>& chiavi() const { return chiavi_; }

private:
    std::string percorso_;
    std::vector<int> chiavi_;
};

const Fixture& fixture() {
    static Fixture f;
    return f;
}

void ours(benchmark::State& state) {
    const auto& f = fixture();
    auto d = db::Database::apri(f.percorso());
    auto rs = d.apri_tabella("dati_inp");
    rs.indice("nrec");
    for (auto _ : state) {
        double somma = 0;
        for (int n : f.chiavi()) {
            rs.seek("=", n);
            somma += rs(campo_letto).numero();
        }
        benchmark::DoNotOptimize(somma);
    }
}

void reference(benchmark::State& state) {
    const auto& f = fixture();
    sqlite3* c = nullptr;
    sqlite3_open_v2(f.percorso().c_str(), &c, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* st = nullptr;
    const std::string sql = "SELECT \"" + std::to_string(campo_letto) + "\" FROM dati_inp WHERE nrec = ?1";
    sqlite3_prepare_v2(c, sql.c_str(), -1, &st, nullptr);
    // Our cursor keeps its read lock between seeks; so does the reference,
    // or each of its lookups would pay for taking and checking the lock.
    sqlite3_exec(c, "BEGIN", nullptr, nullptr, nullptr);
    for (auto _ : state) {
        double somma = 0;
        for (int n : f.chiavi()) {
            sqlite3_reset(st);
            sqlite3_bind_int(st, 1, n);
            if (sqlite3_step(st) == SQLITE_ROW) somma += sqlite3_column_double(st, 0);
        }
        benchmark::DoNotOptimize(somma);
    }
    sqlite3_finalize(st);
    sqlite3_exec(c, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(c);
}

const auto registra = [] {
    benchmark::RegisterBenchmark("db_seek/ours", ours)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("db_seek/reference", reference)->Unit(benchmark::kMillisecond);
    return 0;
}();

}  // namespace
