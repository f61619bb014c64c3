#pragma once
// The ration engine: feed values of the set, requirements and ranges of the
// active group, quantities recalled and stored, unit modes and totals,
// mixes, the ration calculation with its indicator grid, the activation of
// the ration workspace and the 'ad hoc' concentrate. Everything works on the
// shared state of engine/stato.h.
#include <array>
#include <string>

namespace mangora {

// Feed values of the set into `valori_alimenti`, with their inclusion
// limits, missing-data flags and the basal-metabolism row.
void dss_alimenti();
// Tolerances per ration position and DM shares per feed category of the
// active profile and category.
void range_minmax();
// Requirements of the active group (mix 0) or of a mix in kind `tipo`
// (0 theoretical, 1 minimum, 2 maximum, 3 totals; −1 from the view buttons,
// written back).
void fabb_raz(int mix, int& tipo);
// The stored requirements of the active group's `mix` in kind `tipo`, as
// fabb_raz loads them, leaving the loaded ones alone: positions not of a
// stored kind keep their loaded value; a missing row raises an error.
std::array<float, 211> fabbisogni_memorizzati(int mix, int tipo);

// The ration calculation: supplies, totals, mixes, base ration, caption,
// models and indicator grid.
void Calcola_raz();
// Whether the supply of `codice` is one that no model computed in the last
// calculation: the net protein's, which the models give only as a
// requirement, and the metabolizable protein's while no model ran. The
// feeds carry no value of their own for either, so the sum of the feeds
// then says nothing about the ration.
bool apporto_senza_modello(int codice);
// The mixes as pseudo-feeds into the supplies (the argument is not used).
void Addmix(int ignorato);
// Whether the supplies and forage supplies of positions 2..n_param_raz are
// all numbers (a product beyond single precision leaves one that is not).
bool apporti_numerici();
// The composition just summed becomes the values of the active mix's slot.
void Calcola_mix_ss();
// The supplies of the ration's own feeds, without mixes, as the base ration.
void memorizza_razione_base();

// Unit modes and totals.
void imposta_colonne_quantita();
void converti_dati();
void totali_alimenti();
void totali_da_tq();
void totali_da_ss();
void totali_mix_da_tq();
void totali_mix_da_ss();

// Display order of the ration mask.
void Setta_gap_salta();
void Setta_gap_sort();

// Quantities recalled from the set and stored into it.
void kg_d_richiama();
void chiama_kg(int modo);  // 0 mixes, 1 feeds, 2 both
void chiama_kg_importa();
void kg_d_registra();
void salva_kg();

// Mix compositions and limits.
void chiama_kg_mix();
void chiama_kg_mix_importa(int mix);
void chiama_kg_mix_scomp();
void chiama_mix(const std::string& testo_digitato);  // the text of the mix row just left
void metti_kg_mix();
void mix_minmax();
void trasf_mix_ss(int parte);  // 0 feeds (and mixes in a formula), 1 feeds, 2 mixes
void trasf_mix_tq(int parte);

// Activation of the ration workspace and recall of the active group.
void attiva_razione();
void Richiama_gruppo();
// The active group recalled on the parameter list just rebuilt (a species
// or a profile chosen) and computed again, the mix entry and its edit
// state kept; the profile's choice loads the feed values once more after
// the group. The caller redraws the characteristics window.
void richiama_area_lavoro(bool valori_dopo_il_gruppo);
void riapri_set_razioni();

// The indicator grid of the characteristics window, each row with its ratio
// to the reference parameter of column 4.
void griglia_indicatori();
// 'Ad hoc' concentrate of the active mix.
void Calcola_conc();

}  // namespace mangora
