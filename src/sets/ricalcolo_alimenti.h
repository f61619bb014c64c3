#pragma once
// Bringing the set's own copies of its feeds' values up to date: every
// feed's calculated values recomputed from its stored input and pure values,
// or one feed's values replaced by those of a feed database record. Each is
// written whole or not at all; the callers activate the ration again.

namespace mangora {

// Recomputes and rewrites the calculated values of every feed of the open
// set with the feed calculation, whatever the working mode. A feed the
// set's copies lack is skipped and named to the user.
void ricalcola_alimenti_razione();
// The values of the feed in `slot` := those of record `nrec` of the feed
// database; its "alimenti" row (current, made so by the caller) records
// `nrec` and the active feed database as its origin, and keeps name and place.
void aggiorna_dati_alimenti(int slot, int nrec);

}  // namespace mangora
