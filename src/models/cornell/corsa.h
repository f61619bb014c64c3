#pragma once
// One run of `cornell`: the values its steps hand on to each other, and the
// steps in the files of this folder. Notation of the comments: N the length
// of the parameter list; S(c) the supply of code c; model row k the
// position N + k of `apporti` (of a feed's values for "its row k"); kg(i)
// the feed's dry matter in the whole ration (kg_ss while the model runs).

namespace mangora::cornell_passi {

struct CorsaCornell {
    // Passage rates, % per hour, and the kg of dry matter of the forages.
    double kp_base = 0, kp_concentrati = 0, kp_liquidi = 0, kp_ingestione = 0;
    double ss_foraggi = 0;
    // Bacterial growth: degraded NSC carbohydrate and peptides (g), the
    // peptides' improvement of the NSC yield (%), the peptide N taken up
    // (Np) and needed (Nr) by the NSC bacteria, the degraded peptides that
    // leave with the liquid (E).
    double cho_nsc_degradati = 0, peptidi_degradati = 0, miglioramento_peptidi = 0;
    double peptidi_n_captati = 0, peptidi_n_richiesti = 0, peptidi_sfuggiti = 0;
    // Nitrogen balance: recycled N, the shown a, b, c, d of rows 7 and 9,
    // the N available to the bacteria (peptides, ammonia of the ration,
    // recycling) and the N they require (Nr + b + d), g.
    double n_riciclato = 0, a = 0, b = 0, c = 0, d = 0;
    double n_disponibile = 0, n_richiesto = 0;
    // Organic matter (kg), digested bacterial true protein T and digestible
    // undegraded protein D (g).
    double OM = 0, T = 0, D = 0;
    // Faeces (g): carbohydrates of the ration, the totals of protein,
    // carbohydrates, fat and ash, and the endogenous and bacterial parts the
    // true values add back.
    double CHOg = 0, fecP = 0, fecC = 0, fecF = 0, fecA = 0;
    double protE = 0, protB = 0, fatE = 0, fatB = 0, ashE = 0, ashB = 0;
};

// Checks: the needed parameters active (false: the warning shown, nothing
// to compute); the feeds' missing values, once per activation.
bool parametri_attivi();
void dati_mancanti();

// The rumen.
void velocita_passaggio(CorsaCornell& k);
void degradazione_alimenti(CorsaCornell& k);
void degradazione_razione(CorsaCornell& k);
void crescita_batteri(CorsaCornell& k);
// The % by which the peptides raise the NSC bacteria's yield, from the
// degraded peptides and NSC carbohydrate (g): the curve of the peptide share
// r up to r = 0.14 (about 18.32 there), 18 above it.
double miglioramento_peptidi(double peptidi, double cho);

// The report, in this order (each may overwrite a supply a later one reads).
void bilancio_azoto(CorsaCornell& k);
void digestione_ruminale(CorsaCornell& k);
void proteina_intestinale(const CorsaCornell& k);
void feci(CorsaCornell& k);
void digeribilita(CorsaCornell& k);
void energia(CorsaCornell& k);
void proteina_metabolizzabile(CorsaCornell& k);
// The share of the bacterial synthesis that the nitrogen available to the
// bacteria supports: available over required N, at most 1 (1 when they
// require none). The digested bacterial protein counts only this share.
double quota_sintesi(const CorsaCornell& k);

// The closing: model rows moved down by four, the four rows of the model and
// the requirements of the first two.
void righe_modello_finali(const CorsaCornell& k);

}  // namespace mangora::cornell_passi
