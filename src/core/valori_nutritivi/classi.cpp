#include "core/valori_nutritivi/classi.h"

#include "masks/stato.h"

namespace mangora::classi {

const std::string& nome_alimento() { return testi_masc[1][1]; }
const std::string& classe_alimento() { return testi_masc[1][2]; }

std::string maiuscolo(std::string_view testo) {
    std::string s(testo);
    for (auto& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool come(std::string_view testo, std::string_view modello) {
    if (modello.empty()) return testo.empty();
    if (modello.front() == '*') {
        for (std::size_t i = 0; i <= testo.size(); ++i)
            if (come(testo.substr(i), modello.substr(1))) return true;
        return false;
    }
    return !testo.empty() && testo.front() == modello.front() && come(testo.substr(1), modello.substr(1));
}

bool codice_classe(std::string_view codice) { return classe_alimento().substr(0, 3) == codice; }
bool inizia_classe(char lettera) { return !classe_alimento().empty() && classe_alimento().front() == lettera; }
bool inizia_classe_maiuscola(char lettera) {
    return !classe_alimento().empty() && maiuscolo(classe_alimento().substr(0, 1)).front() == lettera;
}
bool classe_come(std::string_view modello) { return come(maiuscolo(classe_alimento()), modello); }
bool classe_come_scritta(std::string_view modello) { return come(classe_alimento(), modello); }
bool nome_come(std::string_view modello) { return come(maiuscolo(nome_alimento()), modello); }

bool gruppo_nome() {
    for (auto m : {"MEDIC*", "SULL*", "TR*", "VECC*"})
        if (nome_come(m)) return true;
    return false;
}

bool nome_mais_sorgo() { return nome_come("MAIS*") || nome_come("SORGO*"); }

}  // namespace mangora::classi
