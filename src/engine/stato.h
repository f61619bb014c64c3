#pragma once
// Shared state of the ration engine.
#include <array>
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

// Requirements of the active group: the "miscela" key of the row last
// loaded, and 1 while the user has edited them and they are not stored.
inline float chiave_fabcalc = 0;
inline int fabbisogni_modificati = 0;
// The active mix stored in the set ("oldraz"), read back by the workspaces.
inline float mix_attivo_salvato = 0;

void azzera_stato_engine();  // tests start from here

}  // namespace mangora
