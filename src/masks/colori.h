#pragma once
// The display settings of file "colori" in the program folder: 30 colour
// slots (background, text), four font sizes × 100, the rows and page steps
// of the masks and of the characteristics window. A missing or short file,
// or a line that is not two numbers, leaves the built-in defaults in place
// (readable colours, non-zero fonts, rows and steps), without a message.
namespace mangora {

// The built-in defaults into the globals.
void colori_predefiniti();
// Reads the file over the defaults.
void chiama_colori();
// Writes the 34 lines through a temporary file and a rename.
void salva_colori();
// Paints the main window, the mask windows' rows (and, through their
// hooks, the mask windows' headings, the characteristics and search windows).
void setta_colori();
// Applies font size font_masc(kind) / 100 to its group of controls (1..4).
void Setta_font(int kind);

}  // namespace mangora
