#pragma once
// Value lists of the mask rows: the look-up table of a classification field
// (a table of the feed database named after the field's abbreviation, its
// values in field "nome"), or the answers of a group characteristic (fields
// risp1..risp100 of the species requirement table).
#include <string>

namespace mangora {

// Fills the current mask's Combo1 under the focused row and shows it. The
// table name comes from data: it is opened only when the database holds a
// table of that name (any letter case), never pasted into a query.
void riempi_combo();
// On a double click or F4 in a name row: the list filled, focused and dropped down.
void Riempicombo();
// A list left open on a row of the group's mask (a new group's category
// waiting for the user's choice) filled again and dropped down, once the
// species has changed the answers it offers; nothing is chosen for the user.
void rinnova_elenco_aperto();
// Enter in the list with a typed name: refused for a date list and for a
// name already listed (trailing blanks and letter case aside); otherwise,
// once the user confirms, added to the list and to its table.
void aggiungi_a_elenco(const std::string& digitato);
// Mask window 1's list refilled with parameters, each item ending with its
// code: in mode 54 every input, pure and calculated parameter (field + 100,
// 200, 300, as the formula definitions code them), otherwise the ration
// parameter list (the slot, 100 + the slot for a calculated one).
void ins_combo1();

// The ration mask's free-text box (Text41, with its prompt Label45) as
// wide as the mask and two thirds of a mask window high, shown and focused;
// the caller has put the text and the prompt in it.
void inp_box_tavo();

}  // namespace mangora
