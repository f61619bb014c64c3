#pragma once
// The requirement settings of a group: the value grids behind the four
// requirement masks, from the open set or from the defaults of the
// group's category, and the store of a group's settings as those defaults.
#include <string>

namespace mangora {

// Fills the grids of mask `masc_attiva` (1..4) for the active group; `mix`
// is the mix whose requirements mask 4 shows (0 = the ration).
void chiamafab(int mix);

// Makes the active group's characteristics and correction factors the
// defaults of its category; `nuova_categoria` replaces the category's answer.
void salvafabbiconfig(const std::string& nuova_categoria);

}  // namespace mangora
