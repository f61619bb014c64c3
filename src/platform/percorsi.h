#pragma once
// Paths as the program writes them ("DataBase\Analisi.mdb"), found on a
// case-sensitive file system without regard to case.
#include <string>
#include <string_view>

namespace mangora {

// "\" becomes "/".
std::string normalizza_percorso(std::string_view p);
// The existing file or folder that `p` names, each component matched without
// regard to case; when none exists, `p` normalised (so a new file is created
// with the name as written).
std::string trova_percorso(std::string_view p);
bool esiste_file(std::string_view p);      // a regular file, found without regard to case
bool esiste_cartella(std::string_view p);  // a folder, found without regard to case
// The folder part with its trailing separator, and the name part.
std::string cartella_di(std::string_view p);
std::string nome_di(std::string_view p);

}  // namespace mangora
