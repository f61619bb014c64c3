#pragma once
// The captions of the requirement masks and their reload: characteristic
// rows take their captions from the species table of the requirement
// database, parameter rows show the short name with the unit at the right.

namespace mangora {

// Writes the captions, colours and fonts of the visible rows of mask `masc_attiva`.
void parfab();
// Makes the species-table row of the focused row's characteristic the
// current row of tab_fabbisogni_specie, so that its answers can be offered.
void posiziona_fabbi();
// Reloads the four requirement masks for the active group (chiamafab and
// inser_dati on masks 1..4); mask 1 is current afterwards.
void aggiorna_maschere_fabbisogni();

}  // namespace mangora
