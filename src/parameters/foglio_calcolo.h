#pragma once
// The one spreadsheet workbook the program holds at a time, and the
// companion workbook of the feed database (user formulas, parameter names).
#include <string>

namespace mangora {

// 0 closes the held workbook, 1 opens the companion workbook, 2 creates a
// new workbook, 3 opens `file` (full path).
void Apri_foglio(int modo, const std::string& file);
// Writes testi_foglio(1..quanti) into row `riga` from `prima_colonna` of the
// companion workbook and saves it.
void scrivi_parametri_in_foglio(int riga, int prima_colonna, int quanti);

}  // namespace mangora
