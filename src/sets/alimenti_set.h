#pragma once
// The feeds of the open set: the place of a new feed, the current feed,
// adding a feed (from the feed database or from the masks), substituting the
// current feed in place, and removing a feed with its quantities. Each
// change to the set is written whole or not at all.
#include <string>

#include "platform/db/db.h"

namespace mangora {

// Feeds have columns in "razione" and "miscele" for places 1 to 200 only.
inline constexpr int max_posti_alimento = 200;

// `pos_alimento_attivo` := the lowest place from 1 to 200 without a feed;
// unchanged when every place is taken (the additions then refuse).
void cerca_alim_vuoto();
// Makes the feed at `pos_alimento_attivo` the current row of "alimenti"
// (index "posizione"); it does not check that the row exists.
void attiva_alimento();
// Writes feed `nrec_corrente` into the set at `pos_alimento_attivo`: its
// values from the feed database (`modo` 0) or from the masks (any other
// `modo`); as a new feed in working mode 6, otherwise in place of the feed
// there, which keeps its quantities. A record missing from the feed
// database gets the reaction of the working mode; a full set is refused.
void aggiungi_alimento_raz(int modo);
// Removes the feed at `posizione`: its quantities, its rows, its columns in
// every mix; each mix composition is brought back to 100.
void cancella_alimento(float& posizione);

// Whether `pos_alimento_attivo` may take a new feed (a place from 1 to 200
// without one); otherwise the user is told and false returned.
bool posto_per_nuovo_alimento();
// On the current row of "alimenti" (in edit or add state): the name cut to
// the size of "nome"; the origin as the right end of `origine` that fits
// "data_base".
void scrivi_nome(const std::string& nome);
void scrivi_origine(const std::string& origine);
// The right end of `testo` that fits the declared size of field `ordinale`
// of `t` (a field that is not a text takes it whole).
std::string parte_finale(db::Recordset& t, int ordinale, const std::string& testo);

}  // namespace mangora
