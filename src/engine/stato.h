#pragma once
// Shared state of the ration engine.
#include <string>

namespace mangora {

// Category text of the active group; its first character is the category digit.
inline std::string categoria_attiva;

void azzera_stato_engine();  // tests start from here

}  // namespace mangora
