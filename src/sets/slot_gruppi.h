#pragma once
// The group slots of the open set: their number, the removal of a slot not
// in use, the packing of the groups in use into slots 1 to x, and a new
// group in the first free slot. Each change is made whole or not at all.
#include "platform/db/db.h"

namespace mangora {

// The open set gets `nuovo` slots (a number, or a text read by its leading
// number). With fewer than `vecchio`, the present count, the slots not in
// use are dropped and the x groups in use renumbered 1 to x first, in the
// order of "gruppi"'s current index; never fewer than x slots remain.
// False when it failed and left the set as it was.
bool numrazi(const db::Valore& nuovo, int vecchio, int x = 0);
// Deletes every row of slot g, unless x > 0 and a group uses it.
void verifica_togli(int g, int x);
// The first x groups of "gruppi", in the order of its current index, take
// the ids 1 to x and their slots' rows move with them.
void rinumera_gruppi(int x);
// The first free id becomes `id_gruppo_attivo` and a "gruppi" row with the
// name of row 1 of the group-characteristics mask takes it.
void nuovogruppo();

}  // namespace mangora
