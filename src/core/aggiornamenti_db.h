#pragma once
// Schema upgrades of a feed database. None carries a version number: each
// runs when what it adds is missing, so an old database is brought up to
// date on its first opening and later openings find nothing to do. Each
// reports its own failure and then returns.
#include <functional>
#include <string>
#include <vector>

#include "platform/db/db.h"

namespace mangora {

// The fields that upgrades append to the four definition tables: the
// print-selection fields "0" to "14" (to a table of fewer than 6 fields or
// one holding some of them), "Brill", "Brill-Fattore".
enum class CampiDefinizioni { stampa, brill, fattore_brill };

// Whether a definition table of feed database `quale` still lacks those
// fields. "param_class" is read through its open handle (`tab_param(1)` or
// `tab_param2(1)`): closed by an upgrade that failed, it stops the opening.
bool definizioni_da_aggiornare(const std::string& quale, CampiDefinizioni quali);

// `quale` "1": the active feed database, any other value: the second one.
// Add to each of the four definition tables the print-selection fields, the
// field "Brill", or the field "Brill-Fattore", as far as it lacks them, then
// open the database again from the start.
void add_field_db_campistampa(const std::string& quale);
void add_field_brill(const std::string& quale);
void add_field_fattore_brill(const std::string& quale);

// Widens "dati_class" to the fields "1" to "50", then opens the database
// again from the start: `quale` "1" or "2" a feed database (`percorso` is not
// used); any other `quale` is the file name of the open set database, which
// is opened again from its folder `percorso`.
void add_field_db_class(const std::string& percorso, const std::string& quale);

// Adds the index "codice" on field "4" of "dati_class" and reopens that table
// into its handle: `quale` "1" or "2" a feed database, "3" the open set; any
// other `quale` does nothing.
void aggiungi_campo_codice(const std::string& quale);

// Creates "ord_par" in the active feed database with its 300 rows taken from
// the base order strings, and leaves it open in `tab_ord_par`.
void Aggiungi_tabella_db_ordpar();

// Creates a table with its indexes and fills it through `riempi` in one
// transaction, so that a failure leaves no half-filled table behind (a table
// that exists is never filled again). Returns the open handle on it.
db::Recordset crea_tabella_riempita(db::Database& db, const std::string& nome,
                                    const std::vector<db::DefCampo>& campi,
                                    const std::vector<db::DefIndice>& indici,
                                    const std::function<void(db::Recordset&)>& riempi);

// Fields named by their number, `primo` to `ultimo`, all of one type.
std::vector<db::DefCampo> campi_numerati(int primo, int ultimo, db::Tipo tipo, int dimensione = 255);

}  // namespace mangora
