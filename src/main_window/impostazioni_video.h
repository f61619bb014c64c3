#pragma once
// The display preferences of the menu "Impostazioni": font sizes, rows and
// paging steps of the mask windows and of the characteristics window, each
// asked in two input boxes, applied at once and written into "colori"; the
// printer font, written into "set-KZ". And the colours of "Imposta Colori
// (sfondo/carattere)": a slot's background and text colour asked in the
// colour dialog, written into "colori" and applied to every window.
namespace mangora {

void font_maschere_Click();
void font_maschere_numeri_Click();
void righe_maschere_Click();
void Passo_di_scorrimento_Click();
void Font_stampa_Click();

// Background ("Sfondo"), then text colour of slot 1..30; a Cancel in the
// first dialog skips the second. The file is written and the colours
// applied after a Cancel too, never after another failure.
void Chiedi_colore(int slot);
// Slots 7 to 11 in turn, each announced by its message.
void Parametri_maschere_testo_Click();

}  // namespace mangora
