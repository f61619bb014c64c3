#pragma once
// The four pure parameters that the NRC 2001 feed energy reads and older
// feed databases lack: installed once into rows 46 to 49 of "param_puri".

namespace mangora {

// Installs them when "PAF-NRC" is not in "ord_par", then reloads the
// parameter system.
void esci_verifica_parametri_puri();

// What the installation writes: rows 46 to 49 of "param_puri" and, where
// their order slots are free, their abbreviations in "ord_par". Returns true
// when the rows were written (the parameter system must then be reloaded);
// false when they were installed already or a row is missing (reported).
bool scrivi_parametri_puri_nrc2001();

}  // namespace mangora
