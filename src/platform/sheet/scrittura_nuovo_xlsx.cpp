// A workbook written as a new .xlsx file with libxlsxwriter: every sheet,
// its values and its formulas with their computed results.
#include <xlsxwriter.h>

#include <cerrno>

#include "platform/errore.h"
#include "platform/sheet/cartella_dati.h"

namespace mangora::sheet {

namespace {

// libxlsxwriter's own texts are English.
std::string motivo(lxw_error e) {
    switch (e) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return "memoria esaurita";
    case LXW_ERROR_CREATING_XLSX_FILE:
        return "il file non si può creare (" + motivo_di_sistema(errno) + ")";
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        return "un file temporaneo non si può creare o leggere (" + motivo_di_sistema(errno) + ")";
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return "la compressione del file non è riuscita (" + motivo_di_sistema(errno) + ")";
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return "un testo supera la lunghezza massima di una cella";
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
        return "una cella è fuori dal foglio";
    default:
        return "errore interno numero " + std::to_string(static_cast<int>(e));
    }
}

void controlla(lxw_error e, const std::string& percorso) {
    if (e != LXW_NO_ERROR)
        throw Errore(err::foglio, "Impossibile scrivere il foglio \"" + percorso + "\": " + motivo(e) + ".");
}

// Every cell of sheet `foglio`: values, and formulas with their results.
void scrivi_foglio(lxw_worksheet* ws, const Celle& celle, int foglio, const std::string& percorso) {
    const auto& tutte = celle.tutte();
    for (auto it = tutte.lower_bound(chiave(foglio, 0, 0)), fine = tutte.lower_bound(chiave(foglio + 1, 0, 0));
         it != fine; ++it) {
        const Posizione pos = posizione(it->first);
        const Cella& c = it->second;
        auto r = static_cast<lxw_row_t>(pos.riga);
        auto col = static_cast<lxw_col_t>(pos.colonna);
        const Valore& v = c.valore;
        if (c.ha_formula()) {
            std::string formula = celle.testo_formula(pos);
            if (v.tipo == Valore::Tipo::testo)
                controlla(worksheet_write_formula_str(ws, r, col, formula.c_str(), nullptr, v.testo.c_str()), percorso);
            else if (v.tipo == Valore::Tipo::numero)
                controlla(worksheet_write_formula_num(ws, r, col, formula.c_str(), nullptr, v.numero), percorso);
            else
                controlla(worksheet_write_formula(ws, r, col, formula.c_str(), nullptr), percorso);
        } else if (v.tipo == Valore::Tipo::numero) {
            controlla(worksheet_write_number(ws, r, col, v.numero, nullptr), percorso);
        } else if (v.tipo == Valore::Tipo::logico) {
            controlla(worksheet_write_boolean(ws, r, col, v.numero != 0, nullptr), percorso);
        } else if (v.tipo == Valore::Tipo::testo) {
            controlla(worksheet_write_string(ws, r, col, v.testo.c_str(), nullptr), percorso);
        }
    }
}

}  // namespace

void scrivi_xlsx_nuovo(DatiCartella& d, const std::string& percorso) {
    lxw_workbook* wb = workbook_new(percorso.c_str());
    if (!wb) throw Errore(err::permesso_negato, "Impossibile creare il foglio \"" + percorso + "\".");
    d.celle.calcola();
    try {
        for (std::size_t s = 0; s < d.celle.fogli.size(); ++s) {
            const std::string& nome = d.celle.fogli[s];
            lxw_worksheet* ws = workbook_add_worksheet(wb, nome.c_str());
            if (!ws) throw Errore(err::foglio, "Nome di foglio non valido in un file .xlsx: \"" + nome + "\".");
            scrivi_foglio(ws, d.celle, static_cast<int>(s), percorso);
        }
    } catch (...) {
        workbook_close(wb);
        throw;
    }
    controlla(workbook_close(wb), percorso);
}

}  // namespace mangora::sheet
