// "Importa da foglio di calcolo" into the feed database: 10,000 feeds from a
// workbook with every column filled as the export writes it (texts for the
// classification, numbers with their decimals and origin digit for the
// rest), against plain SQLite inserts of the same rows into the same tables
// of the same database, one prepared statement per table, one transaction,
// the same `synchronous` setting. Ours runs in a child process started
// afresh on a copy of the shipped folder, timing the command alone.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/avvio.h"
#include "core/stato.h"
#include "exchange/fogli_alimenti.h"
#include "parameters/stato.h"
#include "platform/db/db.h"
#include "platform/print/caratteri_stampante.h"
#include "platform/sheet/foglio.h"
#include "platform/ui/dialoghi.h"

namespace {

namespace fs = std::filesystem;
using namespace mangora;

constexpr int alimenti = 10000;
constexpr int primo_nrec = 1000;  // past the shipped feeds
const char* const tabelle[] = {"", "dati_class", "dati_inp", "dati_puri", "dati_calc"};

// The instruction box answered Yes, the file dialog with the workbook, the
// count box OK.
class Risposte : public ui::Dialoghi {
public:
    explicit Risposte(std::string file) : file_(std::move(file)) {}
    void beep() override {}
    int messaggio(const ui::Messaggio& m) override {
        return m.pulsanti == ui::Pulsanti::si_no || m.pulsanti == ui::Pulsanti::si_no_annulla ? ui::risposta_si
                                                                                           : ui::risposta_ok;
    }
    std::optional<std::string> input_box(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> file(const ui::RichiestaFile&) override { return file_; }
    std::optional<ui::Carattere> carattere(const ui::Carattere&) override { return std::nullopt; }
    std::optional<ui::ColoreBGR> colore(ui::ColoreBGR) override { return std::nullopt; }
    bool stampante() override { return false; }

private:
    std::string file_;
};

// Runs `figlio` in a child process started in `cartella` with the program
// started there; what it writes on the pipe (at most `n` doubles) comes back.
template <class F>
std::vector<double> nel_figlio(const fs::path& cartella, const std::string& file, std::size_t n, F figlio) {
    int tubo[2];
    if (::pipe(tubo) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tubo[0]);
        int esito = 1;
        try {
            fs::current_path(cartella);
            Risposte d(file);
            ui::imposta_dialoghi(&d);
            print::imposta_famiglie_caratteri_stampante(std::vector<std::string>{"DejaVu Sans"});
            Main();
            const std::vector<double> v = figlio();
            if (::write(tubo[1], v.data(), v.size() * sizeof(double)) == static_cast<ssize_t>(v.size() * sizeof(double)))
                esito = 0;
        } catch (...) {
        }
        ::_exit(esito);
    }
    ::close(tubo[1]);
    std::vector<double> v(n);
    const ssize_t letti = pid > 0 ? ::read(tubo[0], v.data(), n * sizeof(double)) : -1;
    ::close(tubo[0]);
    int stato = 0;
    if (pid > 0) ::waitpid(pid, &stato, 0);
    if (letti != static_cast<ssize_t>(n * sizeof(double)) || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0) return {};
    return v;
}

// One value of the workbook and of the reference: a text for a
// classification field (a date for a date field), else a positive number
// with three decimals and the origin digit.
db::Valore valore(int riga, int tipo, int campo, const db::DefCampo& def) {
    if (tipo == 1) {
        if (def.tipo == db::Tipo::Date) return "15/03/2021";
        std::string t = "C" + std::to_string((riga * 31 + campo * 7) % 9973) + "-" + std::to_string(campo);
        return t.substr(0, static_cast<std::size_t>(def.dimensione));
    }
    return 1 + ((riga * 7 + campo * 13 + tipo) % 9000) / 7.0 - 0.000571428 + 0.0001;
}

class Fixture {
public:
    Fixture() {
        base_ = fs::temp_directory_path() / ("mangora-bench-import_feeds-" + std::to_string(::getpid()));
        fs::remove_all(base_);
        fs::create_directories(base_ / "cartella");
        fs::copy(fs::current_path(), base_ / "cartella", fs::copy_options::recursive);
        fs::copy_file(base_ / "cartella" / "analisi.mdb", base_ / "analisi_spedito.mdb");
        const std::vector<double> n = nel_figlio(base_ / "cartella", "", 4, [] {
            return std::vector<double>{double(n_param_tipo[1]), double(n_param_tipo[2]), double(n_param_tipo[3]),
                                       double(n_param_tipo[4])};
        });
        if (n.size() != 4) return;
        db::Database d = db::Database::apri_lettura((base_ / "analisi_spedito.mdb").string());
        for (int k = 1; k <= 4; ++k) {
            campi_[k] = static_cast<int>(n[k - 1]);
            definizioni_[k] = d.campi(tabelle[k]);
        }
        d.chiudi();
        sheet::Cartella c;
        for (int r = 1; r <= alimenti; ++r) {
            int colonna = 0;
            for (int k = 1; k <= 4; ++k)
                for (int j = 1; j <= campi_[k]; ++j) {
                    const db::Valore v = valore(r, k, j, definizioni_[k][j]);
                    if (v.numerico()) c.scrivi(r + 1, ++colonna, v.numero());
                    else c.scrivi(r + 1, ++colonna, v.testo());
                }
        }
        c.salva_come(foglio());
        pronta_ = true;
    }
    ~Fixture() { fs::remove_all(base_); }
    bool pronta() const { return pronta_; }
    fs::path cartella() const { return base_ / "cartella"; }
    fs::path spedito() const { return base_ / "analisi_spedito.mdb"; }
    std::string foglio() const { return (base_ / "alimenti.xlsx").string(); }
    int campi(int k) const { return campi_[k]; }
    const db::DefCampo& definizione(int k, int j) const { return definizioni_[k][j]; }

private:
    fs::path base_;
    std::array<int, 5> campi_{};
    std::array<std::vector<db::DefCampo>, 5> definizioni_;
    bool pronta_ = false;
};

const Fixture& fixture() {
    static Fixture f;
    return f;
}

void ours(benchmark::State& state) {
    const Fixture& f = fixture();
    if (!f.pronta()) return state.SkipWithError("workbook not generated");
    for (auto _ : state) {
        fs::copy_file(f.spedito(), f.cartella() / "analisi.mdb", fs::copy_options::overwrite_existing);
        const std::vector<double> t = nel_figlio(f.cartella(), f.foglio(), 2, [] {
            auto righe = [] { return db_alimenti.query("SELECT COUNT(*) FROM dati_calc")(0).numero(); };
            const double prima = righe();
            const auto inizio = std::chrono::steady_clock::now();
            Importa_alimenti_db();
            const double secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
            return std::vector<double>{secondi, righe() - prima};
        });
        if (t.size() != 2 || t[1] != alimenti)
            return state.SkipWithError("import did not bring every feed");
        state.SetIterationTime(t[0]);
    }
}

void reference(benchmark::State& state) {
    const Fixture& f = fixture();
    if (!f.pronta()) return state.SkipWithError("workbook not generated");
    const std::string copia = (f.cartella() / "riferimento.mdb").string();
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(f.spedito(), copia, fs::copy_options::overwrite_existing);
        sqlite3* c = nullptr;
        sqlite3_open_v2(copia.c_str(), &c, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(c, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        std::array<sqlite3_stmt*, 5> st{};
        for (int k = 1; k <= 4; ++k) {
            std::string campi = "nrec", segni = "?";
            for (int j = 1; j <= f.campi(k); ++j) campi += ", \"" + std::to_string(j) + "\"", segni += ", ?";
            sqlite3_prepare_v2(c, (std::string("INSERT INTO ") + tabelle[k] + " (" + campi + ") VALUES (" + segni + ")").c_str(),
                               -1, &st[k], nullptr);
        }
        state.ResumeTiming();
        sqlite3_exec(c, "BEGIN", nullptr, nullptr, nullptr);
        for (int r = 1; r <= alimenti; ++r)
            for (int k = 1; k <= 4; ++k) {
                sqlite3_reset(st[k]);
                sqlite3_bind_int(st[k], 1, primo_nrec + r - 1);
                for (int j = 1; j <= f.campi(k); ++j) {
                    const db::Valore v = valore(r, k, j, f.definizione(k, j));
                    if (v.numerico()) sqlite3_bind_double(st[k], j + 1, v.numero());
                    else sqlite3_bind_text(st[k], j + 1, v.testo().c_str(), -1, SQLITE_TRANSIENT);
                }
                sqlite3_step(st[k]);
            }
        sqlite3_exec(c, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        for (int k = 1; k <= 4; ++k) sqlite3_finalize(st[k]);
        sqlite3_close(c);
        state.ResumeTiming();
    }
}

const auto registra = [] {
    benchmark::RegisterBenchmark("import_feeds/ours", ours)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
    benchmark::RegisterBenchmark("import_feeds/reference", reference)->Unit(benchmark::kMillisecond)->Iterations(2);
    return 0;
}();

}  // namespace
