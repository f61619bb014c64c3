#pragma once
// Commands whose work is not in the program yet say so instead of doing
// nothing.
#include <string>

namespace mangora {

inline constexpr const char* testo_non_disponibile = "Funzione non ancora disponibile";

// Shows "Funzione non ancora disponibile" with the command's name, when it has one.
void funzione_non_disponibile(const std::string& comando);

}  // namespace mangora
