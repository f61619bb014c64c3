#include "core/cartella_in_uso.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/avvisi.h"
#include "core/stato.h"
#include "platform/db/db.h"

namespace mangora {

namespace {

namespace fs = std::filesystem;

constexpr const char* file_blocco = "mangora.lock";

bool finisce_con(const std::string& nome, const std::string& coda) {
    return nome.size() > coda.size() && nome.compare(nome.size() - coda.size(), coda.size(), coda) == 0;
}

// A name the program's own interrupted writes leave: a file name followed
// by ".tmp" and up to six digits (the write's random suffix), or by
// ".scaricato".
bool e_temporaneo(const std::string& nome) {
    if (finisce_con(nome, ".scaricato")) return true;
    const std::size_t punto = nome.rfind(".tmp");
    if (punto == std::string::npos || punto == 0) return false;
    const std::string cifre = nome.substr(punto + 4);
    return !cifre.empty() && cifre.size() <= 6 &&
           std::all_of(cifre.begin(), cifre.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The leftovers found in `cartella`, and in its subfolders when `sotto`;
// links are not followed. Collected first: a folder is not read while
// files leave it.
void cerca_in(const fs::path& cartella, bool sotto, std::vector<fs::path>& trovati) {
    std::error_code ec;
    try {
        for (const fs::directory_entry& e : fs::directory_iterator(cartella, ec)) {
            if (e.is_symlink(ec)) continue;
            if (e.is_directory(ec)) {
                if (sotto) cerca_in(e.path(), false, trovati);
            } else if (e_temporaneo(e.path().filename().string())) {
                trovati.push_back(e.path());
            }
        }
    } catch (const fs::filesystem_error&) {
    }
}

}  // namespace

bool prendi_cartella_programma() {
    const std::string blocco = dir_programma + file_blocco;
    if (blocco_cartella.percorso() == blocco) return true;
    // A folder where the lock cannot be taken is one the program cannot
    // write either: nothing there for two copies to spoil.
    if (blocco_cartella.prendi(blocco) != BloccoFile::Esito::altro_processo) return true;
    avviso("Un'altra copia di Mangora sta già lavorando sulla cartella\r" + dir_programma +
               "\rDue copie sulla stessa cartella danneggerebbero i Data-base: questa copia viene chiusa.",
           "Avvertimento");
    return false;
}

void togli_file_temporanei() {
    std::vector<fs::path> trovati{fs::path(dir_programma) / "tempor.mdb"};
    cerca_in(dir_programma, true, trovati);
    for (const fs::path& f : trovati) {
        try {
            // With what SQLite may have left beside it.
            db::Database::elimina(f.string());
        } catch (const Errore&) {
        }
    }
}

}  // namespace mangora
