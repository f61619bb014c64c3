#pragma once
// The one spreadsheet workbook the program holds at a time, and the
// companion workbook of the feed database (user formulas, parameter names).
#include <optional>
#include <string>

#include "platform/sheet/foglio.h"

namespace mangora {

// 0 closes the held workbook, 1 opens the companion workbook, 2 creates a
// new workbook, 3 opens `file` (full path).
void Apri_foglio(int modo, const std::string& file);
// The same, for a command that reports the failure itself under its own
// name: what stops the opening is thrown (no workbook is held then).
void cambia_foglio(int modo, const std::string& file);
// The workbook held open; error 91 when none is (its opening failed).
sheet::Cartella& cartella_tenuta();
// Writes testi_foglio(1..quanti) into row `riga` from `prima_colonna` of the
// companion workbook and saves it.
void scrivi_parametri_in_foglio(int riga, int prima_colonna, int quanti);
// The same, for a caller that makes it part of larger writes: a failure is
// thrown (the held workbook restored as above) instead of reported.
void salva_parametri_in_foglio(int riga, int prima_colonna, int quanti);

// Layout of the companion workbook's first sheet. Rows 1 to 3 and the
// columns not named here belong to the user.
inline constexpr int colonna_nome_foglio = 1;    // the parameter's long name
inline constexpr int colonna_abbr_foglio = 2;    // its abbreviation
inline constexpr int colonna_valori_foglio = 3;  // the current feed's values
inline constexpr int prima_riga_gruppo_foglio = 311;  // rows 311..317: the group's seven inputs
// Row of the parameter of kind 2 (input), 3 (pure) or 4 (calculated) at an
// order slot: 4..103, 104..203, 204..303.
constexpr int riga_parametro_foglio(int tipo, int slot) { return 3 + 100 * (tipo - 2) + slot; }
// Requirement column of a species and group category: the species' base
// plus the category's first character as a number; none for a species
// without a column. A category that does not begin with a digit is an error.
std::optional<int> colonna_fabbisogni_foglio(const std::string& specie, const std::string& categoria);

}  // namespace mangora
