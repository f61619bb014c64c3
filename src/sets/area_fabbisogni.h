#pragma once
// The group requirements workspace (working mode 5): the four requirement
// masks of the active group, and the first group of a set that has none.
namespace mangora {

// "Edita Fabbisogni": enters the workspace on the saved active group, or
// creates, computes and stores the first group.
void Edita_fabbisogni();
// "Edita vincoli formule": the same for the targets of a formula set.
void edita_vincoli();
// In the ration workspace: the requirements computed again from the
// group's characteristics and stored, back to the ration.
void Recupera_veri_fabbisogni();
// In the ration workspace: the requirements := the ration's supplies, stored.
void Sostituisci_fabbisogni();
// Lays out the four masks, in screen order 1, 2, 4, 3.
void masc_fabbis();
// The status caption "File : … - Gruppo : …" and the active group's category.
void etichette_gruppo();

}  // namespace mangora
