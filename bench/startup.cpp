// The program's start-up (`Main`, up to the idle main window behind the
// launcher) on a feed database of 30,000 feeds, against the same start-up
// on the shipped database. Each start runs in a process of its own, forked
// from this one before it ever started the program, so every start finds
// the program's state as a new process has it.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/avvio.h"
#include "platform/db/db.h"
#include "platform/print/caratteri_stampante.h"
#include "platform/ui/dialoghi.h"

namespace {

namespace fs = std::filesystem;
using namespace mangora;

constexpr int ultimo_nrec = 30000;
const char* const tabelle[] = {"dati_class", "dati_inp", "dati_puri", "dati_calc"};

// Boxes answered with their first button, dialogs cancelled; counted, since
// a start-up that asks anything is not the one measured.
class Silenziosi : public ui::Dialoghi {
public:
    int mostrati = 0;
    void beep() override {}
    int messaggio(const ui::Messaggio&) override { return ++mostrati, ui::risposta_ok; }
    std::optional<std::string> input_box(const std::string&, const std::string&, const std::string&) override {
        return ++mostrati, std::nullopt;
    }
    std::optional<std::string> file(const ui::RichiestaFile&) override { return ++mostrati, std::nullopt; }
    std::optional<ui::Carattere> carattere(const ui::Carattere&) override { return ++mostrati, std::nullopt; }
    std::optional<ui::ColoreBGR> colore(ui::ColoreBGR) override { return ++mostrati, std::nullopt; }
    bool stampante() override { return ++mostrati, false; }
};

// The shipped feeds copied, in turn, into every record number up to
// 30,000, past the shipped ones and leaving 401 and 402 (the typed feed and
// the scratch record) free.
bool moltiplica_alimenti(const std::string& percorso) {
    try {
        db::Database d = db::Database::apri(percorso);
        db::Transazione t(d);
        for (const std::string tabella : tabelle) {
            std::string campi, da_spediti;
            db::Recordset q = d.query("SELECT name FROM pragma_table_info(?1) WHERE name <> 'nrec'", {tabella});
            for (q.move_first(); !q.eof(); q.move_next()) {
                campi += ", \"" + q(0).testo() + "\"";
                da_spediti += ", spediti.\"" + q(0).testo() + "\"";
            }
            d.esegui("CREATE TEMP TABLE spediti AS SELECT * FROM " + tabella);
            d.esegui("WITH RECURSIVE n(x) AS (SELECT MAX(nrec) + 1 FROM spediti UNION ALL SELECT x + 1 FROM n WHERE x < ?1) "
                     "INSERT INTO " + tabella + " (nrec" + campi + ") SELECT n.x" + da_spediti +
                         " FROM n JOIN spediti ON spediti.nrec = 1 + (n.x - 1) % (SELECT COUNT(*) FROM spediti) "
                         "WHERE n.x NOT IN (401, 402)",
                     {ultimo_nrec});
            d.esegui("DROP TABLE spediti");
        }
        t.conferma();
        d.chiudi();
        return true;
    } catch (...) {
        return false;
    }
}

// Two copies of the shipped program folder (the current folder): as
// shipped, and with its feed database grown to 30,000 feeds.
class Cartelle {
public:
    Cartelle() {
        const fs::path base = fs::temp_directory_path() / ("mangora-bench-startup-" + std::to_string(::getpid()));
        fs::remove_all(base);
        spedita_ = base / "spedita";
        grande_ = base / "grande";
        for (const fs::path& p : {spedita_, grande_}) {
            fs::create_directories(p);
            fs::copy(fs::current_path(), p, fs::copy_options::recursive);
        }
        pronta_ = moltiplica_alimenti((grande_ / "analisi.mdb").string());
    }
    // The feeds of a folder's database.
    static double alimenti(const fs::path& cartella) {
        db::Database d = db::Database::apri_lettura((cartella / "analisi.mdb").string());
        return d.query("SELECT COUNT(*) FROM dati_class")(0).numero();
    }
    ~Cartelle() { fs::remove_all(spedita_.parent_path()); }
    const fs::path& spedita() const { return spedita_; }
    const fs::path& grande() const { return grande_; }
    bool pronta() const { return pronta_; }

private:
    fs::path spedita_, grande_;
    bool pronta_ = false;
};

const Cartelle& cartelle() {
    static Cartelle c;
    return c;
}

// One start-up in a child process; its exit status: 0 when it ran to the
// idle main window without a box, else the boxes it showed (or 255).
int avvio(const fs::path& cartella) {
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        int esito = 255;
        try {
            fs::current_path(cartella);
            Silenziosi d;
            ui::imposta_dialoghi(&d);
            // The printer's fonts as the program's tests know them, on any machine.
            print::imposta_famiglie_caratteri_stampante(std::vector<std::string>{"DejaVu Sans"});
            Main();
            esito = d.mostrati;
        } catch (...) {
        }
        ::_exit(esito);
    }
    int stato = 0;
    if (figlio < 0 || ::waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato)) return 255;
    return WEXITSTATUS(stato);
}

void misura(benchmark::State& state, const fs::path& cartella) {
    if (!cartelle().pronta()) return state.SkipWithError("feed database not generated");
    for (auto _ : state) {
        if (const int esito = avvio(cartella); esito != 0)
            return state.SkipWithError(("start-up not idle: " + std::to_string(esito)).c_str());
    }
    state.counters["alimenti"] = Cartelle::alimenti(cartella);
}

void ours(benchmark::State& state) { misura(state, cartelle().grande()); }
void reference(benchmark::State& state) { misura(state, cartelle().spedita()); }

const auto registra = [] {
    benchmark::RegisterBenchmark("startup/ours", ours)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("startup/reference", reference)->Unit(benchmark::kMillisecond)->UseRealTime();
    return 0;
}();

}  // namespace
