#pragma once
// The row labels of the mask windows outside the requirement masks: the
// parameter names with their units, the ration's feeds and mixes in the
// workspace, the definition fields while parameter names are configured.
#include <string>

namespace mangora {

// Writes the labels of the rows shown by mask `masc_attiva`, with their
// colours, weight and tool tips, and the tool tip of its title label; the
// twin mask of the maxima (masc_max_attiva) gets the same captions.
void parametri();

// Name and unit in one caption of mask m, the unit pushed to the right edge
// of its labels by blanks measured at their font (on MDIalimenti.Picture1)
// up to a margin of 100 twips; no blanks when they do not fit. Sets
// larg_spazi_nomi.
std::string nome_con_unita(int m, const std::string& nome, const std::string& unita);

// A feed value's unit as the ration windows show its concentration: the
// values kept per quintal are shown per kilogram ("U/q" as "U/kg", "€/q" as
// "€/kg", whole texts); any other unit as it is.
std::string unita_al_chilo(const std::string& unita);

}  // namespace mangora
