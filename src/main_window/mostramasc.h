#pragma once
// The main window's layout from the screen width and the four mask windows
// created side by side under its panel (once, at the main window's load).
namespace mangora {

// The masks' name-column widths for the three layouts, the rows per mask,
// and mask windows 1 to 4 created with their geometry; masc_attiva is 4 after.
void mostramasc();
// Mask windows 1 to 4 disabled (each created first when missing).
void disabilita_maschere();

}  // namespace mangora
