#include "platform/ui/tasti.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "platform/errore.h"
#include "platform/utf8.h"

namespace mangora::ui {

namespace {

InvioTasti invio;

bool cifre(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

[[noreturn]] void non_valido(const std::string& tasti) {
    throw Errore(err::chiamata_non_valida, "Tasti non validi: " + tasti);
}

// The key names inside braces, with the platform's codes.
int codice_nome(std::string nome) {
    std::transform(nome.begin(), nome.end(), nome.begin(), [](unsigned char c) { return std::toupper(c); });
    static const std::pair<const char*, int> nomi[] = {
        {"BACKSPACE", 8}, {"BS", 8},      {"BKSP", 8},   {"BREAK", 3},       {"CAPSLOCK", 20}, {"DELETE", 46},
        {"DEL", 46},      {"DOWN", 40},   {"END", 35},   {"ENTER", 13},      {"ESC", 27},      {"HELP", 47},
        {"HOME", 36},     {"INSERT", 45}, {"INS", 45},   {"LEFT", 37},       {"NUMLOCK", 144}, {"PGDN", 34},
        {"PGUP", 33},     {"PRTSC", 44},  {"RIGHT", 39}, {"SCROLLLOCK", 145}, {"TAB", 9},      {"UP", 38}};
    for (const auto& [n, codice] : nomi)
        if (nome == n) return codice;
    if (nome.size() >= 2 && nome[0] == 'F' && cifre(nome.substr(1))) {
        int n = std::stoi(nome.substr(1));
        if (n >= 1 && n <= 16) return 111 + n;
    }
    return 0;
}

}  // namespace

std::vector<Tasto> leggi_tasti(const std::string& tasti) {
    std::vector<Tasto> letti;
    int tenuti = 0;          // modifiers for the next key
    std::vector<int> gruppi; // modifiers held by the open brackets
    auto tenuti_ora = [&] {
        int m = tenuti;
        for (int g : gruppi) m |= g;
        return m;
    };
    for (std::size_t i = 0; i < tasti.size();) {
        char c = tasti[i];
        if (c == '+' || c == '^' || c == '%') {
            tenuti |= c == '+' ? 1 : c == '^' ? 2 : 4;
            ++i;
            continue;
        }
        if (c == '(') {
            gruppi.push_back(tenuti);
            tenuti = 0;
            ++i;
            continue;
        }
        if (c == ')') {
            if (gruppi.empty()) non_valido(tasti);
            gruppi.pop_back();
            ++i;
            continue;
        }
        int volte = 1;
        Tasto t;
        if (c == '{') {
            // "{}}" and "{{}" name the braces themselves.
            std::size_t fine = tasti.find('}', i + 2);
            if (fine == std::string::npos) non_valido(tasti);
            std::string dentro = tasti.substr(i + 1, fine - i - 1);
            if (std::size_t spazio = dentro.find(' '); spazio != std::string::npos && spazio > 0) {
                std::string n = dentro.substr(spazio + 1);
                if (!cifre(n)) non_valido(tasti);
                volte = std::stoi(n);
                dentro.resize(spazio);
            }
            if (lunghezza_caratteri(dentro) == 1 && !std::isalnum(static_cast<unsigned char>(dentro[0])))
                t.carattere = dentro;
            else if (!(t.codice = codice_nome(dentro)))
                non_valido(tasti);
            i = fine + 1;
        } else if (c == '~') {
            t.codice = 13;
            ++i;
        } else {
            std::size_t lun = sottotesto(std::string_view(tasti).substr(i), 0, 1).size();
            t.carattere = tasti.substr(i, lun);
            i += lun;
        }
        t.maiuscole = tenuti_ora();
        tenuti = 0;
        letti.insert(letti.end(), volte, t);
    }
    if (!gruppi.empty()) non_valido(tasti);
    return letti;
}

void SendKeys(const std::string& tasti) {
    std::vector<Tasto> letti = leggi_tasti(tasti);
    if (!invio) throw std::logic_error("tasti inviati senza nessuno che li riceva: " + tasti);
    invio(letti);
}

InvioTasti imposta_invio_tasti(InvioTasti i) { return std::exchange(invio, std::move(i)); }

}  // namespace mangora::ui
