#pragma once
// The factor and min-max tables of the configuration modes, moved between
// the feed database and the mask grid: the requirement correction factors
// and min-max coefficients per category and parameter (modes 42 to 45, the
// tables "perc" + species + "1"/"3") and the feeds' minimum and maximum
// inclusions (modes 52 per feed class and 53 per feed category, table
// "limiti_" + species). Column 1 of valori_masc shows in mask window 2,
// column 2 (the maxima) in window 3.

namespace mangora {

// Loads the row or rows the mode and its selection name (category in
// mix_attivo, kind in tot_kg_tq, offset in tot_kg_tq_mix; feed class or
// animal category in etichette_maschera) and shows them. An empty field
// loads as 0, but as the value it stands for where it is used: a correction
// factor (mode 42) as 1, a feed-class maximum (mode 52) as 100. Mode 52
// offers to create a missing feed-class row.
void fill_fattori();

// Writes every row 1..N of the grid back into the row or rows the last load
// read (mode 52 looks its row up again and skips it silently when gone).
void salva_fattori();

}  // namespace mangora
