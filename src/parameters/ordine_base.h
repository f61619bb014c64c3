#pragma once
// The parameter order shipped with the program ("ord_par.txt").
namespace mangora {

// Fills the three base order strings from "ord_par.txt": three blocks of ten
// lines, each line ten slots of 8 characters.
void Ord_par_base();

}  // namespace mangora
