#pragma once
// The configuration commands that edit parameter definitions and lists:
// parameter names (mode 30), the order and activation lists of the feed
// masks, the ration masks and the synthetic print (31 to 33), the
// optimisation flags (34, 35), the ratios (36), the parameters of the
// formulas (54), the deletion of a technician profile (29); and what the
// main window's two lists do in these modes.
namespace mangora {

// Fills MDIalimenti.Combo2 in modes 30 to 33: the long names (30) or the
// order list of the active parameters (31) of kind `famiglia`, the order
// list of category tot_kg_tq (32, 33). No item is picked up afterwards.
void ins_combo(int famiglia);

void Mdi_nomi_parametri_Click();       // 30
void Mdi_maschere_alimenti_Click();    // 31
void Mdi_maschere_fabbisogni_Click();  // 32
void Mdi_stampe_Click();               // 33
void Mdi_Par_ott_razione_Click();      // 34
void Mdi_Par_ott_mci_Click();          // 35
void Mdi_Rapporti_parametri_Click();   // 36
void Mdi_parametri_formule_Click();    // 54
void Mdi_Elimina_tecnic_Click();       // 29

// Opening the submenus "Ordine/attivazione/stampa parametri" and
// "Tecnico/Scuola": the mask windows and the characteristics window out
// of view (the first also starts every mask window from its first row).
void ordine_parametri_aperto();
void tecnico_aperto();

// MDIalimenti.Combo1's choice in modes 30 to 36 and 54; false in the other
// modes (nothing done).
bool combo1_liste();
// MDIalimenti.Combo2's choice, key press and drop-down in modes 29 to 36,
// 54 and 61; the choice returns false in the other modes.
bool combo2_liste();
void combo2_tasto();
void combo2_apertura();

}  // namespace mangora
