#pragma once
// Set file maintenance: the number of group slots of the working copy in
// use and of the template of every new set, and the compaction and repair
// of a working copy. Each works on the closed file and opens a working copy
// again.
#include <string>

namespace mangora {

struct TipoSet;

// "Setta n. razioni file in uso" and "Setta n. razioni di base".
void Setta_num_raz_uso();
void Setta_num_raz_base();
// The compact and repair commands of a kind.
void compatta_set_uso(const TipoSet& t);
void ripara_set_uso(const TipoSet& t);

// The slot-count box until an answer from `minimo` to below 501; "" when
// the answer is empty (the command then ends). The answer goes on as typed.
std::string chiedi_numero_slot(int attivi, int minimo);

}  // namespace mangora
