#pragma once
// A formula (the mixture of one group of a set) as a feed: the record of
// the feed database that receives it, settled with the user, and the
// writing of its values (rows 2 to 4 of `valori_alimenti`) into that record
// or into a new feed of the open set.

namespace mangora {

// `nrec_corrente` := the feed database record that receives the formula
// `nome_gruppo_attivo`: in mode 3 the feed whose code is the formula's name,
// when the user agrees to replace it; otherwise, when the user agrees, a new
// record with a row in each value table; 0 to skip the formula. False when
// it failed (reported).
bool chiamadati1();
// Writes the formula: into the open set at `pos_alimento_attivo` as feed
// 9999 (`modo_inser_formula` 0 or 1), or into record `nrec_corrente` of the
// feed database (2 or 3; nothing when it is 0). All of it or nothing; false
// when it failed (reported).
bool aggiungi_alimento_raz_importa();

}  // namespace mangora
