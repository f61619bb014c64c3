#include "support/testo_pdf.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "support/cartella_programma.h"

namespace mangora::test {

namespace {

// What a program of poppler writes on its standard output.
std::string uscita(const std::vector<std::string>& comando) {
    int tubo[2];
    if (pipe(tubo) != 0) throw std::runtime_error("pipe");
    const pid_t figlio = fork();
    if (figlio == 0) {
        dup2(tubo[1], STDOUT_FILENO);
        close(tubo[0]);
        close(tubo[1]);
        std::vector<char*> argv;
        for (const std::string& a : comando) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(tubo[1]);
    std::string testo;
    char buf[4096];
    for (ssize_t n; (n = read(tubo[0], buf, sizeof buf)) > 0;) testo.append(buf, static_cast<std::size_t>(n));
    close(tubo[0]);
    int stato = 0;
    waitpid(figlio, &stato, 0);
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0) throw std::runtime_error(comando[0] + " non riuscito su " + comando[comando.size() - 2]);
    return testo;
}

std::string pdftotext(const std::string& percorso, const char* opzione) {
    return uscita({"pdftotext", opzione, "-enc", "UTF-8", percorso, "-"});
}

struct Parola {
    double x1, y1, x2, y2;
    std::string testo;
};

struct Pagina {
    double larghezza, altezza;
    std::vector<Parola> parole;
};

// pdftotext -bbox writes each page and each word on a line of its own.
std::vector<Pagina> parole_pdf(const std::string& percorso) {
    static const std::regex pagina(R"x(<page width="([0-9.]+)" height="([0-9.]+)">)x");
    static const std::regex parola(
        R"x(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)x");
    std::vector<Pagina> pagine;
    std::istringstream html(pdftotext(percorso, "-bbox"));
    std::smatch m;
    for (std::string riga; std::getline(html, riga);) {
        if (std::regex_search(riga, m, pagina)) pagine.push_back({std::stod(m[1]), std::stod(m[2]), {}});
        else if (!pagine.empty() && std::regex_search(riga, m, parola))
            pagine.back().parole.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
    }
    return pagine;
}

// A vertical rule of a page, in points from its top left corner.
struct Verticale {
    double x, y1, y2;
};

// The vertical rules of each page: the stroked straight segments that
// pdftocairo writes into its SVG, one <page> element a page, each path in
// the thousandths of the printer's units that its transform scales to points.
std::vector<std::vector<Verticale>> verticali_pdf(const std::string& percorso) {
    static const std::regex tratto(
        R"x(<path style="fill:none;stroke-width[^"]*" d="([^"]*)" transform="matrix\(([-0-9.e]+),0,0,([-0-9.e]+),([-0-9.e]+),([-0-9.e]+)\)")x");
    static const std::regex segmento(R"(M ([-0-9.]+) ([-0-9.]+) L ([-0-9.]+) ([-0-9.]+))");
    std::vector<std::vector<Verticale>> pagine;
    std::istringstream svg(uscita({"pdftocairo", "-svg", percorso, "-"}));
    std::smatch m, s;
    for (std::string riga; std::getline(svg, riga);) {
        if (riga.rfind("<page>", 0) == 0) pagine.emplace_back();
        if (pagine.empty() || !std::regex_search(riga, m, tratto)) continue;
        const double sx = std::stod(m[2]), sy = std::stod(m[3]), dx = std::stod(m[4]), dy = std::stod(m[5]);
        const std::string d = m[1];
        for (auto i = std::sregex_iterator(d.begin(), d.end(), segmento); i != std::sregex_iterator(); ++i) {
            const double x1 = sx * std::stod((*i)[1]) + dx, y1 = sy * std::stod((*i)[2]) + dy;
            const double x2 = sx * std::stod((*i)[3]) + dx, y2 = sy * std::stod((*i)[4]) + dy;
            if (std::abs(x1 - x2) < 0.01 && std::abs(y1 - y2) > 1)
                pagine.back().push_back({x1, std::min(y1, y2), std::max(y1, y2)});
        }
    }
    return pagine;
}

// A word of digits with more than one decimal sign between them.
bool numeri_attaccati(const std::string& parola) {
    static const std::regex numero(R"(-?[0-9]+([.,][0-9]+){2,})");
    return std::regex_match(parola, numero);
}

}  // namespace

std::string testo_pdf(const std::string& percorso) { return pdftotext(percorso, "-layout"); }

std::vector<std::string> pagine_pdf(const std::string& percorso) {
    const std::string testo = testo_pdf(percorso);
    std::vector<std::string> pagine;
    std::size_t inizio = 0;
    for (std::size_t fine; (fine = testo.find('\f', inizio)) != std::string::npos; inizio = fine + 1)
        pagine.push_back(testo.substr(inizio, fine - inizio));
    return pagine;
}

}  // namespace mangora::test

namespace mangora::test {

std::vector<std::string> difetti_impaginazione(const std::string& percorso) {
    constexpr double cinque_mm = 5 / 25.4 * 72;  // in points, the unit of pdftotext
    std::vector<std::string> difetti;
    const std::vector<Pagina> pagine = parole_pdf(percorso);
    const std::vector<std::vector<Verticale>> verticali = verticali_pdf(percorso);
    if (pagine.empty()) difetti.push_back("nessuna pagina");
    for (std::size_t p = 0; p < pagine.size(); ++p) {
        const Pagina& pg = pagine[p];
        const std::string dove = "pagina " + std::to_string(p + 1) + ": ";
        for (const Parola& w : pg.parole) {
            if (w.x2 > pg.larghezza - cinque_mm) difetti.push_back(dove + "\"" + w.testo + "\" nel margine destro");
            if (w.y2 > pg.altezza - cinque_mm) difetti.push_back(dove + "\"" + w.testo + "\" nel margine basso");
            if (numeri_attaccati(w.testo)) difetti.push_back(dove + "numeri attaccati \"" + w.testo + "\"");
        }
        // Words of one line: the same top, give or take a tenth of a point.
        for (std::size_t i = 0; i < pg.parole.size(); ++i)
            for (std::size_t j = i + 1; j < pg.parole.size(); ++j) {
                const Parola &a = pg.parole[i], &b = pg.parole[j];
                if (std::abs(a.y1 - b.y1) > 0.1) continue;
                if (std::min(a.x2, b.x2) - std::max(a.x1, b.x1) > 0.5)
                    difetti.push_back(dove + "\"" + a.testo + "\" e \"" + b.testo + "\" sovrapposte");
            }
        // A word among a table's vertical rules: across none of them, and not
        // past the rightmost, the table's right border.
        if (p < verticali.size()) {
            for (const Parola& w : pg.parole) {
                const double centro = (w.y1 + w.y2) / 2;
                std::optional<double> bordo;
                for (const Verticale& v : verticali[p]) {
                    if (centro < v.y1 || centro > v.y2) continue;
                    bordo = std::max(bordo.value_or(v.x), v.x);
                    if (w.x1 < v.x - 0.5 && w.x2 > v.x + 0.5)
                        difetti.push_back(dove + "\"" + w.testo + "\" attraversa una riga verticale");
                }
                if (bordo && w.x1 > *bordo) difetti.push_back(dove + "\"" + w.testo + "\" oltre il bordo destro della tabella");
            }
        }
        if (p == 0 && !pg.parole.empty()) {
            double alto = pg.altezza;
            for (const Parola& w : pg.parole) alto = std::min(alto, w.y1);
            if (alto > pg.altezza / 5) difetti.push_back(dove + "il testo comincia sotto il primo quinto");
        }
    }
    return difetti;
}

void copia_in_uscita(const std::string& percorso, const std::string& nome) {
    const std::filesystem::path cartella = cartella_uscita_test();
    const std::filesystem::path provvisorio = cartella / (".in_copia_" + std::to_string(::getpid()) + "_" + nome);
    std::filesystem::copy_file(percorso, provvisorio, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::rename(provvisorio, cartella / nome);
}

}  // namespace mangora::test
