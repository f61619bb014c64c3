// A workbook written as a new .xlsx file with libxlsxwriter: every sheet,
// its values and its formulas with their computed results.
#include <xlsxwriter.h>

#include <ixion/cell.hpp>
#include <ixion/cell_access.hpp>
#include <ixion/formula_result.hpp>
#include <ixion/model_iterator.hpp>

#include "platform/errore.h"
#include "platform/sheet/cartella_dati.h"

namespace mangora::sheet {

namespace {

void controlla(lxw_error e, const std::string& percorso) {
    if (e != LXW_NO_ERROR)
        throw Errore(err::foglio, "Impossibile scrivere il foglio \"" + percorso + "\": " + lxw_strerror(e) + ".");
}

void scrivi_formula(lxw_worksheet* ws, const ixion::model_context& m, const ixion::abs_address_t& pos,
                    const std::string& percorso) {
    std::string formula = testo_formula(m, pos);
    auto risultato = m.get_cell_access(pos).get_formula_result();
    auto r = static_cast<lxw_row_t>(pos.row);
    auto c = static_cast<lxw_col_t>(pos.column);
    if (risultato.get_type() == ixion::formula_result::result_type::string)
        controlla(worksheet_write_formula_str(ws, r, c, formula.c_str(), nullptr, risultato.get_string().c_str()),
                  percorso);
    else if (risultato.get_type() == ixion::formula_result::result_type::value)
        controlla(worksheet_write_formula_num(ws, r, c, formula.c_str(), nullptr, risultato.get_value()), percorso);
    else
        controlla(worksheet_write_formula(ws, r, c, formula.c_str(), nullptr), percorso);
}

void scrivi_foglio(lxw_worksheet* ws, const ixion::model_context& m, ixion::sheet_t foglio,
                   const std::string& percorso) {
    ixion::abs_range_t area = m.get_data_range(foglio);
    if (!area.valid()) return;
    ixion::abs_rc_range_t zona(area);
    for (auto it = m.get_model_iterator(foglio, ixion::rc_direction_t::horizontal, zona); it.has(); it.next()) {
        const auto& cella = it.get();
        auto r = static_cast<lxw_row_t>(cella.row);
        auto c = static_cast<lxw_col_t>(cella.col);
        switch (cella.type) {
        case ixion::celltype_t::numeric:
            controlla(worksheet_write_number(ws, r, c, std::get<double>(cella.value), nullptr), percorso);
            break;
        case ixion::celltype_t::boolean:
            controlla(worksheet_write_boolean(ws, r, c, std::get<bool>(cella.value), nullptr), percorso);
            break;
        case ixion::celltype_t::string: {
            const std::string* s = m.get_string(std::get<ixion::string_id_t>(cella.value));
            controlla(worksheet_write_string(ws, r, c, s ? s->c_str() : "", nullptr), percorso);
            break;
        }
        case ixion::celltype_t::formula:
            scrivi_formula(ws, m, ixion::abs_address_t(foglio, cella.row, cella.col), percorso);
            break;
        default:
            break;
        }
    }
}

}  // namespace

void scrivi_xlsx_nuovo(DatiCartella& d, const std::string& percorso) {
    lxw_workbook* wb = workbook_new(percorso.c_str());
    if (!wb) throw Errore(err::permesso_negato, "Impossibile creare il foglio \"" + percorso + "\".");
    const auto& m = d.modello();
    try {
        for (std::size_t s = 0; s < m.get_sheet_count(); ++s) {
            auto foglio = static_cast<ixion::sheet_t>(s);
            std::string nome = m.get_sheet_name(foglio);
            lxw_worksheet* ws = workbook_add_worksheet(wb, nome.c_str());
            if (!ws) throw Errore(err::foglio, "Nome di foglio non valido in un file .xlsx: \"" + nome + "\".");
            scrivi_foglio(ws, m, foglio, percorso);
        }
    } catch (...) {
        workbook_close(wb);
        throw;
    }
    controlla(workbook_close(wb), percorso);
}

}  // namespace mangora::sheet
