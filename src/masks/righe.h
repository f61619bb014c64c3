#pragma once
// Rows and paging of the mask windows.
namespace mangora {

// Row heights from the main window's free height and the row counts.
void setta_n_righe(float altezza_mdi, float altezza_barra, float altezza_pannello);
// Next and previous page of the current mask; a beep at either end.
void scendi();
void sali();

}  // namespace mangora
