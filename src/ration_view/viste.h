#pragma once
// What every column of the characteristics window shares: the walk of the
// rows over the ration positions, the display views (concentrations,
// ratios, amino acids in percent of lysine), the dry-matter reference of
// the percentage views and the text of a value cell.
#include <functional>
#include <optional>
#include <string>

namespace mangora {

// Rows 1..righe_razione from prima_voce_maschera(3) on: `riga`(i, p) for
// row i showing ration position p. While the parameter filter is on, a
// parameter position whose short name is not in the group's list is
// skipped; the positions after the parameters are never skipped. Returns
// the number of positions skipped.
int percorri_righe(const std::function<void(int riga, int p)>& riga);

// The views of the window's toggles (vista.grafico).
bool vista_concentrazione();  // % of dry matter or % as fed
bool vista_rapporto();        // ratio set 1 or 2 (the forage view too)
// The reference of position p in the ratio views, 0 for none.
int riferimento(int p);
// The ratio step applies to p.
bool rapporto_attivo(int p);
// A value of position p in the concentration view: ÷ divisore_apporti × 10^esp_concentr(p).
double in_concentrazione(double v, int p);
// Position p holds an amino acid (data fields 59 to 70), and the lysine position.
bool amminoacido(int p);
int posizione_lisina();
// A value v of position p, already in the view's concentration, as a
// ratio to p's reference and in percent of lysine, the reference and the
// lysine read from `base` (supplies or requirements) in the same view.
// Nothing when the ratio's reference is not positive.
std::optional<double> rapporti_e_lisina(double v, int p, const std::function<double(int)>& base);
// Positions after the parameters and model rows show nothing.
bool oltre_elenco(int p);
// Parameter position p has a supply that no model computed: its row shows
// no supply and no delta.
bool senza_apporto(int p);

// The dry-matter reference of the % as fed view: the ration's dry matter,
// or while a mix is under edit that of the mix (of the complete ration
// with the complete-ration toggle down); `apporti` adds the supply
// column's own choice, the percentage of the ration's as-fed quantity.
double riferimento_ss(bool apporti);

// The text of a supply, delta or excretion cell k (lab_grafico 31..120):
// "###0.000", cut to its first seven characters when longer than eight;
// the overflow mark when the cut would drop an integer digit, the value
// then kept in valore_fuori_scala(k).
std::string testo_cella(double v, int k);
// The number a value cell shows: its caption read in the user's locale,
// or the value behind the overflow mark.
double numero_cella(int k);

}  // namespace mangora
