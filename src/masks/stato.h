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

// --- Feed masks: what the set's feed commands read and call before the
// mask windows land. The mask being loaded or saved (1 classification,
// 2 input, 3 pure, 4 calculated) and the number of leading text masks (1 in
// the feed masks: numeric mask k shows column k - n_masc_nomi). The windows
// install the display of a mask's grid values in its rows (`inser_dati`) and
// the caption of mask window i; both do nothing while no window is shown.
inline std::int16_t masc_attiva = 0;
inline std::int16_t n_masc_nomi = 1;
inline std::function<void(int)> aggancio_inser_dati;
inline std::function<void(int, const std::string&)> aggancio_caption_finestra;

void azzera_stato_masks();  // tests start from here

}  // namespace mangora
