#pragma once
// Shared state of the mask engine: the value grids behind the masks.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/controlli.h"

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

// The current mask window (1..4; 2 is the ration mask), the item shown in
// row 1 of each mask, rows per mask window, the row that has the focus and
// the number of leading masks that hold names.
inline std::int16_t masc_attiva = 0;
inline std::array<std::int16_t, 6> prima_voce_maschera{};
inline std::int16_t righe_masc = 0;
inline std::int16_t riga_maschera = 0;
inline std::int16_t n_masc_nomi = 0;
// Colour slots 0..30 (stored form 0x00BBGGRR): background and text; slots
// 7..10 colour masks 1..4.
inline std::array<ui::ColoreBGR, 31> colori_sfondo{};
inline std::array<ui::ColoreBGR, 31> colori_carattere{};

// Controls of the mask windows that other subsystems reach, held here until
// the mask windows own them: the caption of row 1..40 of mask 0..5, and the
// two-state button GroupPush3D1 of each mask window (in the requirement
// mode mask 4's chooses the requirement version: down 1, up 2).
inline std::array<std::array<ui::Label, 41>, 6> lab_maschera;
inline std::array<ui::SSRibbon, 6> GroupPush3D1_maschera;
// Fills the row boxes of the current mask from the value grids (inser_dati);
// installed by the mask windows.
inline std::function<void()> aggancio_inser_dati;
// Sets the caption of mask window i; installed by the mask windows, nothing
// happens while none is shown.
inline std::function<void(int, const std::string&)> aggancio_caption_finestra;
// Texts 0..5 of the configuration modes (in mode 36 element 1 is the ratio
// list number "1" or "2").
inline std::array<std::string, 6> etichette_maschera;

void azzera_stato_masks();  // tests start from here

}  // namespace mangora
