#pragma once
// The wizard that adds one parameter of a kind to the active feed database.

namespace mangora {

// Adds a parameter of kind `masc_attiva` (1 classification, 2 input, 3 pure,
// 4 calculated): limit, warning, abbreviation, long name, units and
// confirmation, then the definition row, its order slot, its value-list
// table or workbook row, all or nothing; the parameter model is reloaded.
void agiungi_nome_parametro();

}  // namespace mangora
