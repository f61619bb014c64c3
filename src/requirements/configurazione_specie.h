#pragma once
// Configuration of the active species on the active feed database.
#include <string>

namespace mangora {

// Opens the species tables of `specie_attiva` in the feed database, creating
// those that are missing from the templates, and the species' table of the
// requirement database; lists the profiles, completes their rows and makes
// the first one active; in the requirement mode recomputes the masks.
void Apri_conf_specie();

// Opens the species template database with its tables "ordine" and
// "limiti", and the factor table "perc" + two letters + `suffisso` of the
// requirement database. No handler of its own: the table creator that
// calls it reports a failure.
void apri_modello_specie(const std::string& suffisso);

// Opens "par_fab.mdb" and its table of the active species (when the main
// window loads).
void Apri_fabbi();

}  // namespace mangora
