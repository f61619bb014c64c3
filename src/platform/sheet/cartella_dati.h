#pragma once
// Inside of a workbook, shared by the files of the spreadsheet layer.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <ixion/address.hpp>
#include <ixion/model_context.hpp>
#include <orcus/spreadsheet/document.hpp>

#include "platform/sheet/foglio.h"

namespace mangora::sheet {

// A cell written through the workbook since it was opened: what an in-place
// save puts into the file.
struct Scritta {
    enum class Tipo { vuota, numero, testo, formula };
    Tipo tipo = Tipo::vuota;
    double numero = 0;
    std::string testo;  // testo, or the formula without "="
};

enum class Origine { nuova, xlsx, altro };

struct DatiCartella {
    // Every sheet of the workbook; its ixion model computes the formulas.
    std::unique_ptr<orcus::spreadsheet::document> doc;
    std::string percorso;
    Origine origine = Origine::nuova;
    std::map<std::pair<int, int>, Scritta> scritte;  // (row, column) from 1
    ixion::abs_range_set_t modificate;               // value cells changed since the last computation
    ixion::abs_range_set_t formule_nuove;            // formula cells written since then
    // The order of the last computation and the cells that started it:
    // the same cells written again (a feed after a feed) reuse it until a
    // formula is written or removed.
    ixion::abs_range_set_t origine_ordine;
    std::vector<ixion::abs_range_t> ordine;
    bool ordine_valido = false;

    ixion::model_context& modello() { return doc->get_model_context(); }
    // Computes the formulas that the changes since the last computation feed.
    void calcola();
};

// An empty document (no sheets) of the largest .xlsx size.
std::unique_ptr<orcus::spreadsheet::document> documento_vuoto();

// Reads `percorso` into `d` (sets doc and origine); content decides the format.
void carica(DatiCartella& d, const std::string& percorso);
// Reads a text file of values into `doc`.
void carica_csv(orcus::spreadsheet::document& doc, std::string_view contenuto);
// Reads an old binary .xls (values only) into `doc`.
void carica_xls(orcus::spreadsheet::document& doc, const std::string& percorso);

// Writes every sheet of `d` as a new .xlsx file at `percorso`.
void scrivi_xlsx_nuovo(DatiCartella& d, const std::string& percorso);
// Puts the written cells of `d` into the first sheet of the .xlsx file at
// `percorso`, keeping everything else of the file.
void aggiorna_xlsx(DatiCartella& d, const std::string& percorso);

// Replaces `destinazione` with the file that `scrivi` writes at the path it
// is given, beside it: a failure midway never leaves a half-written workbook.
void sostituisci_file(const std::string& destinazione, const std::function<void(const std::string&)>& scrivi);

// The formula of a formula cell as the spreadsheet shows it, without "=".
std::string testo_formula(const ixion::model_context& m, const ixion::abs_address_t& pos);

}  // namespace mangora::sheet
