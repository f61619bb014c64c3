#pragma once
// The configuration commands of the factor and min-max tables: the
// requirement correction factors and min-max coefficients per animal
// category (modes 42 to 45), the feeds' inclusion limits per feed class
// (52) and the feed categories' shares per animal category (53); and what
// the panel's lists and the delete button do in these modes. Loading and
// saving are the parameter model's fill_fattori and salva_fattori. Also the
// steps every configuration command shares: the animal categories, the
// locked species and profile, the save before another choice.
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/elenchi.h"

namespace mangora {

// The animal categories k = 1..ultima named by the fields "risp" + k of the
// species' category record, with their k; an empty name ends the list, or
// is skipped.
std::vector<std::pair<int, std::string>> categorie_animali(int ultima, bool fino_al_primo_vuoto);
// The list emptied and filled with those names (empty ones skipped), each
// item's ItemData its category number k.
void elenca_categorie(ui::ComboBox& c, int ultima);
// The species and profile stay as they are while a configuration is open.
void blocca_specie_e_tecnico();
// The panel's configuration tool strip, usable.
void barra_configurazione();
// Before another choice is loaded, the one shown written back when it was
// changed: only while the save toggle is down.
void salva_prima_di_cambiare();

// The four factor commands, by mode 42..45.
void Mdi_fattori_Click(int modo);
void Mdi_Valori_minmax_alimenti_Click();
void Mdi_Valori_minmax_categorie_Click();

// The panel in the configuration modes (modo_lavoro 29 and above).
void combo1_fattori();            // Combo1 in modes 42..50: another animal category
void combo2_configurazione();     // Combo2 in modes 42..50, 52, 53: another kind, feed class or category
void cancella_limiti_classe();    // Command3D2 "Delete record" (mode 52)

}  // namespace mangora
