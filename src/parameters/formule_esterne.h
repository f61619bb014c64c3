#pragma once
// The user's formulas of the companion workbook: after the program has
// computed a feed or a group's requirements, the workbook receives the inputs
// and gives back every result it holds as a positive number.
#include <functional>

namespace mangora {

// Mode 0: the automatic call after a recalculation (nothing while the main
// window's toggle "Attiva/disattiva uso formule esterne" is up); mode 1: the
// forced call of a mask window's recalculation button.
void formule_esterne_alimenti(int modo);
void formule_esterne_fabbisogni(int modo);

// Whether the main window's toggle of the external formulas
// (MDIalimenti.GroupPush3D3) is down; the main window installs it. Without a
// main window the toggle follows `formule_esterne_attive`.
inline std::function<bool()> aggancio_pulsante_formule_esterne;

}  // namespace mangora
