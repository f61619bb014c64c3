#pragma once
// Where a set keeps each value: the keys of the rows that a group slot owns
// and the columns of feeds and mixes. Every user of the set tables computes
// keys and ordinals here.
namespace mangora {

inline constexpr int max_slot = 500;           // the slot commands go no further
inline constexpr int righe_fabcalc_slot = 44;  // mixes 0..10 by kinds 0..3, in each "fabcalc"
inline constexpr int righe_razione_slot = 27;  // "quantita", 24 hours, "min", "max"
inline constexpr int righe_miscele_slot = 15;  // mixes 1..5 by variants 0..2
// One row in each of "classif1", "classif2", "fabperc1", "fabperc3".
inline constexpr int righe_slot = 4 + 2 * righe_fabcalc_slot + righe_razione_slot + righe_miscele_slot;

// Key of a "miscele" row: slot g (0 for the shared mixes 6..10), variant v
// (0 composition, 1 minima, 2 maxima) and mix m.
constexpr int chiave_miscela(int g, int v, int m) { return 33 * g + 11 * v + m; }
// Second key of a "fabcalc" row: mix k (0 the whole ration) and kind v
// (0 theoretical, 1 minimum, 2 maximum, 3 totals view).
constexpr int miscela_fabcalc(int k, int v) { return 10 * k + v; }

// Ordinals of the columns: feed place p (1..200) in "razione" and in
// "miscele", mix m (1..10) in "razione", and the requirement of value field
// k in "fabcalc1"/"fabcalc3".
constexpr int ordinale_razione(int p) { return p + 1; }
constexpr int ordinale_miscele(int p) { return p + 2; }
constexpr int ordinale_razione_mix(int m) { return 201 + m; }
constexpr int ordinale_fabcalc(int k) { return k + 1; }

static_assert(righe_slot == 134);

}  // namespace mangora
