#pragma once
// The ration parameter list: which input and calculated parameters the
// ration, formula and requirement work shows, in which order, and in which
// row of the value matrix each one lives.
#include <string>

#include "platform/db/db.h"

namespace mangora {

// Builds the list of `categoria` (a number or the category's first
// character) for the active profile from the row of type `tipo` ("ordine",
// "sintetica", ...) of the species order table, then appends every other
// active input and calculated parameter. With `forza` 0 nothing is done when
// the list of that category is already built.
void ord_par_raz(const db::Valore& categoria, int forza, const std::string& tipo);

// The ration parameter code of list row r: the input order slot, or 100 +
// the calculated order slot.
int codice_par_raz(int r);

}  // namespace mangora
