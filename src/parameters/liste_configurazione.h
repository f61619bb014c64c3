#pragma once
// The parameter lists of the species order table and of table "interne",
// loaded where the configuration modes edit them.
#include <string>

namespace mangora {

// An order code of the order lists: three digits, leading zeros ("005").
std::string codice_ordine(int codice);

// Loads the row of the current configuration mode (32 "ordine", 33
// "Sintetica" into MDIalimenti.Combo2; 34 "vinc_r", 35 "vinc_m" into the
// numbers of mask 2; 36 "rapporti" + etichette_maschera(1) and 54, the
// parameters read by a formula, into the texts of mask 1). The row read is
// noted for the save; a missing row shows an empty view and is reported.
void ord_par_raz_config();

}  // namespace mangora
