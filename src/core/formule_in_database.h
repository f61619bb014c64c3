#pragma once
// Formulas as feeds: the values of a compound feed computed from the
// composition of a group of a set (raw materials and mixes) and the stored
// values of its raw materials, written into the feed database or into the
// open set; and the ratio-type pure values of one imported feed.

namespace mangora {

// Transfers the formulas by `modo_inser_formula`: 1 the formula named in
// `appoggio` (of another set file, open meanwhile) into the open set; 2 or 3
// every group of the set (or the one shown while a workspace is open) into
// the feed database, as new feeds or replacing the feed with the same code.
void add_formula();
// Adds the contribution of the raw material in feed slot s, at the amount
// `apporti`(s), to the sums in rows 2 to 4 of `valori_alimenti`.
void add_alimenti_formula(int s);
// Rewrites the ratio-type pure values (fields 1 to 5, 7, 8 and 26 to 37) of
// the one feed whose own values rows 2 to 4 of `valori_alimenti` hold.
void aggiorna_dati_puri();

}  // namespace mangora
