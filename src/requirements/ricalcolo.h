#pragma once
// The requirements of the active group recalculated from what its ration
// supplies ("FabbR").

namespace mangora {

// Fills fabbisogni_ricalc: the DM eaten as the DM requirement, the protein
// requirements of lactating cows from it (NRC 2001), six energy rows as the
// group's requirements; then redraws the results.
void fabbis_ricalc();

}  // namespace mangora
