#pragma once
// The rows of one group in "razione", "miscele" and "classif1": copied into
// a new group, emptied when the group is deleted, and the shared mixes
// copied into the group's own mixes to make it historical.
namespace mangora {

// The rows "max", "min", "quantita" and the own mixes 1..5 of group
// `sorgente` are copied into the active group; when the source's own mixes
// carry no quantity, offers to make the source historical.
void duplica_dati_gruppo(float sorgente);
// Deletes the active group's "gruppi" record and empties every row of its
// slot that a later group would otherwise inherit, all or nothing. False
// when it failed (told in the error box) and nothing changed.
bool elimina_gruppo();
// Each shared mix 5 + m, variant by variant, into group g's own mix m when
// that variant sums to more than 0 over the set's feeds; the group's
// shared-mix characteristic becomes "No".
void sposta_mix(float g);
// The set's feed columns of mix row `da` into mix row `a` (keys), an empty
// field as 0; unless `anche_vuota`, only when they sum to more than 0.
// Whether it copied.
bool copia_miscela(int da, int a, bool anche_vuota);

}  // namespace mangora
