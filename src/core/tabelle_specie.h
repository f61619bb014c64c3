#pragma once
// Species tables of the feed database, created from the templates the first
// time the species configuration finds them missing: "ord_" + species (the
// parameter lists of the ration), "limiti_" + species (minimum and maximum
// shares) and "perc" + two letters + "1" or "3" (requirement factors).
#include <string>

namespace mangora {

// Each creates its table in `db_alimenti`, copies every template row by
// position and leaves the table open in its handle (`tab_ord_specie`,
// `tab_limiti_specie`, `tab_perc_specie`). The table and its rows are made
// in one transaction: a failure leaves no table, so the next configuration
// creates it again.
void Aggiungi_tabella_db_ordspecie();
void Aggiungi_tabella_db_limiti();
void Aggiungi_tabella_db_fattori(const std::string& suffisso);

// The first n characters of `specie_attiva`, once the species name is
// checked fit to name tables and a file (error 3125 otherwise: empty, a
// leading blank, or a character other than letters, digits, blank, "_", "-").
std::string sigla_specie(std::size_t n);
// The table names of the active species.
std::string tabella_ord_specie();
std::string tabella_limiti_specie();
std::string tabella_perc_specie(const std::string& suffisso);

}  // namespace mangora
