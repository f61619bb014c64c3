#pragma once
// Order strings of the input, pure and calculated parameters: 100 slots of
// 8 characters per kind; slot s is the text from character 8 × s − 7
// (characters, not bytes: an accented letter takes one place). A parameter's
// slot is found by its abbreviation, filled with blanks to 8.
#include <string>

namespace mangora {

// Reads the current order strings from table "ord_par" of the feed database
// into tab_ord_par and ordine_par_inp / _puri / _calc.
void Ord_par();
// Fills `abbreviazione` with blanks to 8 characters and, for kinds 2 to 4,
// maps the slot where the order string of the kind holds it to number `n`.
void num_par(int tipo, std::string& abbreviazione, int n);
// Fills `abbreviazione` with blanks to 8 characters and points the ration
// parameter code of its slot (kind 2 input, 4 calculated) at row `valore`.
void num_par2(std::string& abbreviazione, int tipo, int valore);

// The parameter that a code of table "interne" names: 300 + slot a
// calculated, 200 + slot a pure, 100 + slot an input parameter (so 300 is
// pure slot 100 and 200 input slot 100), its number through num_par_ord.
// Error 9 for a slot out of range or without a parameter.
struct ParametroInterne {
    int tipo;  // 2 input, 3 pure, 4 calculated
    int n;
};
ParametroInterne parametro_codice_interne(int codice);

// The abbreviation in its slot form: filled with trailing blanks to 8
// characters, a longer one kept whole.
std::string abbreviazione_8(std::string abbreviazione);
// The current (or base) order string of kind 2, 3 or 4; nullptr for others.
std::string* ordine_par(int tipo);
std::string* ordine_base_par(int tipo);
// The 8 characters of slot s (fewer when the string is shorter).
std::string testo_slot(const std::string& ordine, int slot);
// Slot i takes the first 8 characters of `a`; the string keeps its length.
void scrivi_slot(std::string& ordine, int i, const std::string& a);
// The slot whose 8 characters are the abbreviation filled with blanks, a
// match counted only where a slot starts; 0 when no slot holds it.
int slot_di(const std::string& ordine, const std::string& abbreviazione);
// A plain, case-sensitive search; a match in an empty string never counts.
bool contiene(const std::string& testo, const std::string& cercato);

}  // namespace mangora
