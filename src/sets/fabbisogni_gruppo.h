#pragma once
// The stored requirements of a group: its name and characteristics, the
// four requirement kinds of the whole ration and of each mix, the
// correction factors, and the active group and mix of the set (table
// "generale").
namespace mangora {

// Stores the active group as the requirement masks hold it: mix 0 also
// the name and characteristics; kinds 0..2 of `mix` with the optimiser's
// signed bounds; the correction factors when `con_fattori` is 1; in the
// requirement mode the kind 3 and 0 versions of the computed requirement.
void salvafabbi(int mix, int con_fattori);
// In the requirements workspace, the active group's characteristics typed
// since it was shown: stored while the save toggle is down, then no longer
// pending. Before another group takes the masks (a change of group, a new
// group), so that nothing typed is lost on the way.
void registra_gruppo_digitato();
// Stores `fabbisogni_attivi` into the active group's row `chiave_fabcalc`.
void salva_fab();
// The ration workspace's save step: edited requirements, active group and
// mix, quantities.
void salva_online();
// Writes `nome_gruppo_attivo` and `mix_attivo` into "generale".
void gruppo_oldraz_registra();
// Reads "generale" into `nome_gruppo_attivo` and `mix_attivo_salvato` (an
// empty "oldraz" keeps the mix).
void gruppo_oldraz_attivi();

}  // namespace mangora
