#pragma once
// Configuration of the active species on the active feed database.
#include <string>

namespace mangora {

// Opens the species tables of `specie_attiva` in the feed database, creating
// those that are missing from the templates, and the species' table of the
// requirement database.
void Apri_conf_specie();

// Opens the species template database with its tables "ordine" and
// "limiti", and the factor table "perc" + two letters + `suffisso` of the
// requirement database. No handler of its own: the table creator that
// calls it reports a failure.
void apri_modello_specie(const std::string& suffisso);

}  // namespace mangora
