#include "core/cartella_in_uso.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/avvisi.h"
#include "core/stato.h"
#include "platform/db/db.h"
#include "platform/file_testo.h"

namespace mangora {

namespace {

namespace fs = std::filesystem;

constexpr const char* file_blocco = "mangora.lock";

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
            } else if (e_file_temporaneo(e.path().filename().string())) {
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
    const BloccoFile::Esito esito = blocco_cartella.prendi(blocco);
    if (esito == BloccoFile::Esito::rifiutato)
        avviso("Impossibile bloccare la cartella del programma\r" + dir_programma +
                   "\rUn'altra copia di Mangora aperta sulla stessa cartella non potrà essere rilevata.",
               "Avvertimento");
    // A folder where the lock file cannot be made is one the program cannot
    // write either: nothing there for two copies to spoil.
    if (esito != BloccoFile::Esito::altro_processo) return true;
    avviso("Un'altra copia di Mangora sta già lavorando sulla cartella\r" + dir_programma +
               "\rDue copie sulla stessa cartella danneggerebbero i Data-base: questa copia viene chiusa.",
           "Avvertimento");
    return false;
}

void togli_file_temporanei() {
    // Without the lock another copy may be writing what looks left over.
    if (blocco_cartella.percorso() != dir_programma + file_blocco) return;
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
