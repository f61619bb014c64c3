#pragma once
// Shared state of the ration engine.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace mangora {

// Category text of the active group; its first character is the category digit.
inline std::string categoria_attiva;

// Supplies of the active ration (or of the mix under edit) per head and day,
// per ration parameter position 0..210; position 1 is the kg of dry matter,
// the positions after n_param_raz the model rows.
inline std::array<double, 211> apporti{};
// The requirement of the active group in the view shown, by the same
// positions (1 = kg of dry matter); single, as the set stores it.
inline std::array<float, 211> fabbisogni_attivi{};

// --- For the set's feed commands until the engine lands (merge: keep one
// declaration of each). The value matrix of the open set (feed slot 0..230,
// ration parameter position 0..200); the formula-into-feed transfer borrows
// rows 2 to 4 as scratch, indexed by kind and field.
inline std::array<std::array<float, 201>, 231> valori_alimenti{};
// Display order of the ration mask: the feed slot shown at each display
// index; indices 1..n_righe_vis are the feeds shown, the mixes follow.
inline std::array<std::int16_t, 221> ordine_vis{};
inline std::int16_t n_righe_vis = 0;
// While a configuration mode is active: what is configured (the category
// number in modes 32 to 36).
inline double tot_kg_tq = 0;
// Painters of the mask windows, installed by them: row labels of the
// current mask (parametri), its numbers (visualnum1), its texts (visualtext).
inline std::function<void()> aggancio_parametri;
inline std::function<void()> aggancio_visualnum1;
inline std::function<void()> aggancio_visualtext;
// Engine procedures the feed commands call, installed by the engine:
// the stored quantities of the active group into `apporti` unconverted,
// a mix's share spread over its feeds in `apporti`, the store of the active
// group's quantities, the reopening of the open set's working copy and the
// activation of the ration. Each does nothing while not installed.
inline std::function<void()> aggancio_chiama_kg_importa;
inline std::function<void(int)> aggancio_chiama_kg_mix_importa;
inline std::function<void()> aggancio_kg_d_registra;
inline std::function<void()> aggancio_riapri_set_razioni;
inline std::function<void()> aggancio_attiva_razione;

void azzera_stato_engine();  // tests start from here

}  // namespace mangora
