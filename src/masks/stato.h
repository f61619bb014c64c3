#pragma once
// Shared state of the mask engine: the value grids behind the masks.
#include <array>
#include <string>

namespace mangora {

// (column 0..5, row 0..300): numbers of the masks.
inline std::array<std::array<float, 301>, 6> valori_masc{};
// (column 0..2, row 0..200): texts of the masks.
inline std::array<std::array<std::string, 201>, 3> testi_masc;
// Per mask 0..5, the number of items its rows page through.
inline std::array<int, 6> n_voci_maschera{};

void azzera_stato_masks();  // tests start from here

}  // namespace mangora
