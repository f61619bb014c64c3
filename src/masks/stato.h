#pragma once
// Shared state of the mask engine: the value grids behind the masks.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace mangora {

// (column 0..5, row 0..300): numbers of the masks.
inline std::array<std::array<float, 301>, 6> valori_masc{};
// (column 0..2, row 0..200): texts of the masks.
inline std::array<std::array<std::string, 201>, 3> testi_masc;
// Per mask 0..5: the number of items the mask pages through.
inline std::array<std::int16_t, 6> n_voci_maschera{};
// One-shot skip of the next recalculation (1 = skip once).
inline int salta_ricalcolo = 0;

// Redisplays that the mask windows install: the pure-values mask, and the
// calculated masks (mode 2 only redisplays). Empty while no mask is shown.
inline std::function<void()> aggancio_disp_puri;
inline std::function<void(int)> aggancio_dispcalcolati;

void azzera_stato_masks();  // tests start from here

}  // namespace mangora
