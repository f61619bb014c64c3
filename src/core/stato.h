#pragma once
// Shared state of start-up, settings and the feed database.
#include <string>

namespace mangora {

// The program folder with its trailing separator: prefix of every working file.
inline std::string dir_programma;

void azzera_stato_core();  // tests start from here

}  // namespace mangora
