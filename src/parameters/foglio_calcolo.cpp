// Placeholder until the spreadsheet layer lands: keeps the held-workbook flag.
#include "parameters/foglio_calcolo.h"

#include "parameters/stato.h"

namespace mangora {

void Apri_foglio(int modo, const std::string&) { foglio_aperto = (modo >= 1 && modo <= 3) ? 1 : 0; }
void scrivi_parametri_in_foglio(int, int, int) {}

}  // namespace mangora
