#pragma once
// A feed's descriptive sheet: "DataBase\" + the feed's code + ".pdf" in the
// program folder, opened from a row of the ration mask.
#include <string>

namespace mangora {

// Opens the sheet of the feed shown in row `riga` (1..30) of the ration
// mask. Rows that show a mix or nothing do nothing.
void Visualizza_pdf(int riga);

// The sheet of a feed code, when the code is a plain name whose sheet
// exists inside the program's "DataBase" folder; "" otherwise.
std::string percorso_scheda_sicuro(const std::string& codice);

}  // namespace mangora
