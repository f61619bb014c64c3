#include "support/cartella_xlsx.h"

#include <xlsxwriter.h>

#include <map>
#include <stdexcept>

namespace mangora::test {

void scrivi_xlsx(const std::string& percorso, const std::vector<CellaXlsx>& celle) {
    lxw_workbook* wb = workbook_new(percorso.c_str());
    std::map<std::string, lxw_worksheet*> fogli;
    for (const auto& c : celle) {
        lxw_worksheet*& ws = fogli[c.foglio];
        if (!ws) ws = workbook_add_worksheet(wb, c.foglio.c_str());
        auto r = static_cast<lxw_row_t>(c.riga - 1);
        auto col = static_cast<lxw_col_t>(c.colonna - 1);
        if (const double* v = std::get_if<double>(&c.contenuto)) worksheet_write_number(ws, r, col, *v, nullptr);
        else if (const auto& t = std::get<std::string>(c.contenuto); t.starts_with('='))
            worksheet_write_formula(ws, r, col, t.c_str(), nullptr);
        else worksheet_write_string(ws, r, col, t.c_str(), nullptr);
    }
    if (workbook_close(wb) != LXW_NO_ERROR) throw std::runtime_error("cartella di prova non scritta: " + percorso);
}

}  // namespace mangora::test
