#pragma once
// The held workbook lent to an import or export: the command opens its own
// workbook (a new one, or the user's file) in place of the companion
// workbook, and every way out of it, a failure included, gives the held
// workbook back to what the external formulas want: the companion workbook
// of the feed database open again, or no workbook.
#include <string>

#include "parameters/foglio_calcolo.h"
#include "parameters/stato.h"
#include "platform/sheet/foglio.h"

namespace mangora {

class FoglioInUso {
public:
    // Apri_foglio `modo` 2 (a new workbook) or 3 (the file at `file`). A
    // workbook that does not open is the command's failure, reported once
    // under the command's name with its reason; the held workbook is given
    // back first.
    explicit FoglioInUso(int modo, const std::string& file = "") {
        try {
            cambia_foglio(modo, file);
        } catch (...) {
            Apri_foglio(formule_esterne_attive, "");
            throw;
        }
    }
    // The command's workbook closed unsaved; the companion one opened again
    // when external formulas are in use.
    ~FoglioInUso() { Apri_foglio(formule_esterne_attive, ""); }
    FoglioInUso(const FoglioInUso&) = delete;
    FoglioInUso& operator=(const FoglioInUso&) = delete;

    // The command's workbook.
    sheet::Cartella& cartella() { return cartella_tenuta(); }
};

// A cell that ends a list: nothing in it, or an empty text (0 is a value).
inline bool cella_vuota(const sheet::Valore& v) {
    return v.tipo == sheet::Valore::Tipo::vuoto || (v.tipo == sheet::Valore::Tipo::testo && v.testo.empty());
}

}  // namespace mangora
