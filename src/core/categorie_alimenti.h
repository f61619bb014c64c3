#pragma once
// Feed categories and the value lists of the classification parameters: a
// list is a table of the feed database named after its parameter's
// abbreviation, one admitted text per row in its field "nome"; the feed
// categories are the list "categoria".
#include <string>

namespace mangora {

// Loads the rows of "categoria", in the table's order, into places 1 to 14
// of `nomi_categorie_alimenti`; a Null name or a fifteenth row stops the
// loading with the error report, the names before it staying loaded.
void carica_categorie_alimenti();

// Fills the main window's category list box `MDIalimenti.Combo1` with the
// names of "categoria", skipping Nulls.
void riempi_combo_categoria_alimenti();

// Adds `appoggio` to the list open in `tab_appoggio`; the caller has checked
// and confirmed the name.
void Agg_rec_clas();

// Deletes from the list open in `tab_appoggio`, after the user confirms, the
// name that the mask window's list box shows (`nome_mostrato`). Returns true
// when the row was deleted: the mask window then hides its list box.
bool Del_rec_clas(const std::string& nome_mostrato);

}  // namespace mangora
