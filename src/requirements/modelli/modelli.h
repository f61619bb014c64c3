#pragma once
// The requirement models of the species. Each reads the active group's
// characteristics (column 1 of `valori_masc` and `testi_masc` at the
// positions `campo_*`), `specie_attiva`, `categoria_attiva` and
// `pos_par_raz`, and writes the requirement column (column 3 of
// `valori_masc`) on a column that `azzera_fabbisogni` has cleared.

namespace mangora {

// Cattle, every category (the engine runs it for "BOVINI" in any case); no
// handler of its own: a failure reaches the caller with the rows written so
// far. `aa_bypass` is
// the check mark of the menu item "Aminoacidi (totali/bypass)". Returns the
// endogenous protein term for `fabbis_perc` (0 where none is computed).
double modello_bovini(bool aa_bypass);

// Protein terms of the NRC protein requirement, g/day.
struct ProteineNrc {
    double pn_mantenimento = 0;
    double pm_mantenimento = 0;  // without the metabolic faecal part
    double pm_endogena = 0;
    double proteina_latte = 0;
    double pm_variazione_peso = 0;
    double pn_gravidanza = 0;
    double pn_crescita = 0;
    double pm_crescita = 0;
};

// NRC energy (codes 109 to 112) of cattle categories 1, 2, 6 and 7.
void Energia_nrc();
// NRC metabolizable and net protein, RDP and RUP (codes 187, 188, 121, 122)
// from the TDN requirement in kg/day; returns the crude protein RUP + RDP,
// 0 when it failed before storing them.
double fabb_pgnrc(const ProteineNrc& p, double tdn_fabbisogno);
// NRC heifer growth: NEg (code 171) and the growth protein.
struct CrescitaManze {
    double pn_crescita = 0;
    double pm_crescita = 0;
};
CrescitaManze fabb_manze();
// `fabb_pgnrc` from the supplies of the ration (DM and TDN) into
// `fabbisogni_ricalc`, with RUP over `rapporto_pm_rup`, and code 2.
void Fabb_pgnrc_ricalc(const ProteineNrc& p);
// The factor by which a TDN (percent of DM) is discounted at an intake
// level (TDN intake over 0.035 × W^0.75); 1 without discount.
double Calcola_discount(double tdn, double assunzione);

// The diet-composition requirements of a cattle group: clears them in
// version 1 of `fabb_alternativi` and writes version 2 from the model's
// column.
void fabbis_perc(double pm_endogena);

void fabbis_cavalli();  // "EQUINI"
void fabbis_ovini();    // "OVINI"
void fabbis_suini();    // "SUINI"

}  // namespace mangora
