#pragma once
// The ration and formula workspace (working mode 8): reopening the last
// working copy of a kind and entering its workspace.
namespace mangora {

struct TipoSet;

// "Apri ultimo set di razioni" / "Apri ultimo set di formule".
void apri_ultimo_set(const TipoSet& t);
// "Elaborazione razione ": the workspace of the open set, on its saved
// active group and mix.
void Calcolo_manuale();
// "Elaborazione formula": the formula flag and switches, then the same.
void Calcolo_manuale_f();

}  // namespace mangora
