#pragma once
// The groups of the open set: the active group and its look-ups, the group
// list of the main window, the checks of a new group's name, one more slot
// when every slot is taken, the species of the active group and the
// category list of a new group.
#include <string>

namespace mangora {

// `indice_gruppo_combo` := the position of the group list's text among its
// items (the last equal one; unchanged when none is).
void cerca_indice_gruppo();
// Makes the group named `nome_gruppo_attivo` active (with its species when
// `flag` is 1); a missing name is told and the first group made active.
void cerca_gruppo_attivo(int flag);
// Makes the alphabetically first group active, with its species; the id
// becomes 0 when the set has no group.
void cerca_primo_gruppo();
// `id_gruppo_attivo` := the smallest id from 1 to 1000 no group has
// (unchanged when every id is taken).
void cerca_gruppo_vuoto();
// That id, or 0 when every id is taken.
int primo_id_libero();
// Fills the group list MDIalimenti.Combo2 with the names of all groups.
void combo_nomegr();
// True when the group list holds another group besides the active one;
// otherwise the user is told that the only group cannot be deleted.
bool gruppo_eliminabile();

// The input box of a group's name, shown again with the text typed while
// that is longer than the name's fields, so nothing changes before the name
// fits; "" when left empty or cancelled.
std::string digita_nome_gruppo(const std::string& prompt, const std::string& titolo);
// 1 when the name holds a character other than a blank; otherwise 0 after a warning.
int controlla_nome_spazi(const std::string& nome);
// 0 after a warning when the name is taken or every slot is used; otherwise 1.
int controlla_gruppo_doppio(const std::string& nome);
// Whether a group has the name, without its outer blanks, as the group
// list shows it or as the name index finds it (without regard to case).
bool nome_gruppo_occupato(const std::string& nome);

// One group slot more, then the working copy is compacted and opened again.
// False when no slot was added (the limit of 500 slots, told with a
// message, or a failure): the caller must not start its command again.
bool aggiungi_gruppo();
// The species of the current group record becomes the active species.
void setta_specie();
// `specie` becomes the active species, configured and shown in the top strip.
void attiva_specie(const std::string& specie);
// Fills the category list MDIalimenti.Combo1 from the requirement table of
// the active species.
void riempi_combo1_categorie();

}  // namespace mangora
