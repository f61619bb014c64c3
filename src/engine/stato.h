#pragma once
// Shared state of the ration engine.
#include <array>
#include <string>

namespace mangora {

// Category text of the active group; its first character is the category digit.
inline std::string categoria_attiva;

// Per ration position 0..200: the supply of the active ration (1 = kg of dry
// matter eaten) and the requirement of the active group in the view shown.
inline std::array<double, 201> apporti{};
inline std::array<float, 201> fabbisogni_attivi{};

void azzera_stato_engine();  // tests start from here

}  // namespace mangora
