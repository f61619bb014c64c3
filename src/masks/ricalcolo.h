#pragma once
// Recalculation after an edit, and the redraw of the calculated and pure masks.
namespace mangora {

// modo 0 after an edit (nothing when the edited mask is itself calculated,
// unless ricalcolo_forzato), 1 always, 2 redraw only. In the ration
// workspace: the ration and the characteristics window through their hook.
void dispcalcolati(int modo);
// The pure-values mask (mask 3) redrawn from valori_masc column 2.
void disp_puri();
// Installs both as the hooks the feed calculation and the external formulas call.
void installa_ricalcolo_maschere();

}  // namespace mangora
