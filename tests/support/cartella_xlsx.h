#pragma once
// A workbook as the user's spreadsheet application saves it: values, and
// formulas as typed with no computed result kept.
#include <string>
#include <variant>
#include <vector>

namespace mangora::test {

struct CellaXlsx {
    std::string foglio;
    int riga = 1;     // from 1
    int colonna = 1;  // from 1
    std::variant<double, std::string> contenuto;  // a text starting with "=" is a formula
};

// Sheets come in the order they are first named.
void scrivi_xlsx(const std::string& percorso, const std::vector<CellaXlsx>& celle);

}  // namespace mangora::test
