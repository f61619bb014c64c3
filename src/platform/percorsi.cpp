#include "platform/percorsi.h"

#include <QString>
#include <filesystem>
#include <system_error>
#include <vector>

namespace mangora {

namespace fs = std::filesystem;

namespace {

bool stesso_nome(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// The entry of `cartella` named `nome` without regard to case: the exact
// name first, otherwise the first match in name order; "" when none.
std::string voce_in(const std::string& cartella, const std::string& nome) {
    std::error_code ec;
    fs::path base = cartella.empty() ? fs::path(".") : fs::path(cartella);
    if (fs::exists(base / nome, ec)) return nome;
    std::string trovato;
    for (fs::directory_iterator it(base, ec), fine; !ec && it != fine; it.increment(ec)) {
        std::string n = it->path().filename().string();
        if (stesso_nome(n, nome) && (trovato.empty() || n < trovato)) trovato = n;
    }
    return trovato;
}

}  // namespace

std::string normalizza_percorso(std::string_view p) {
    std::string s(p);
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

std::string trova_percorso(std::string_view p) {
    std::string s = normalizza_percorso(p);
    std::error_code ec;
    if (s.empty() || fs::exists(s, ec)) return s;
    // Walk the components; from the first one that is missing in every case
    // the rest stays as written.
    std::string risultato = s[0] == '/' ? "/" : "";
    std::size_t i = risultato.size();
    while (i <= s.size()) {
        std::size_t fine = s.find('/', i);
        if (fine == std::string::npos) fine = s.size();
        std::string comp = s.substr(i, fine - i);
        bool ultimo = fine >= s.size();
        if (!comp.empty()) {
            std::string trovato = (comp == "." || comp == "..") ? comp : voce_in(risultato, comp);
            if (trovato.empty()) return risultato + s.substr(i);
            risultato += trovato;
        }
        if (!ultimo) {
            if (!risultato.empty() && risultato.back() != '/') risultato += '/';
        }
        i = fine + 1;
    }
    return risultato;
}

bool esiste_file(std::string_view p) {
    std::error_code ec;
    return fs::is_regular_file(trova_percorso(p), ec);
}

bool esiste_cartella(std::string_view p) {
    std::error_code ec;
    std::string t = trova_percorso(p);
    return !t.empty() && fs::is_directory(t, ec);
}

std::string cartella_di(std::string_view p) {
    std::string s = normalizza_percorso(p);
    std::size_t k = s.rfind('/');
    return k == std::string::npos ? std::string() : s.substr(0, k + 1);
}

std::string nome_di(std::string_view p) {
    std::string s = normalizza_percorso(p);
    std::size_t k = s.rfind('/');
    return k == std::string::npos ? s : s.substr(k + 1);
}

}  // namespace mangora
