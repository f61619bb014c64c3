#pragma once
// Shared state of the species configuration, the requirement engine and the
// requirement models. The open set's group tables and the active group are
// the set subsystem's (sets/stato.h).
#include <array>
#include <cstdint>
#include <string>

#include "platform/db/db.h"

namespace mangora {

// Positions of the group's characteristics, set by Posiz_campi per species
// and category and kept until set again: the row of `classif1` and
// `testi_masc` (texts) or of `classif2`, `dati_animali` and column 1 of
// `valori_masc` (numbers) that holds each.
// Text rows:
inline std::int16_t campo_taglia = 0;          // breed size: "PICCOLA", "MEDIA", "GRANDE"
inline std::int16_t campo_stagione = 0;        // season: "INVERNO"
inline std::int16_t campo_stabulazione = 0;    // housing: "LIBERA", "PASCOLO TURNATO", ...
inline std::int16_t campo_tecnica_alim = 0;    // feeding technique: "UNIFEED"
inline std::int16_t campo_disponibilita = 0;   // availability of feed
inline std::int16_t campo_sesso = 0;           // sex: "MASCHI"
inline std::int16_t campo_mix_comuni = 0;      // the shared mixes the group uses
inline std::int16_t campo_razza = 0;           // breed or type
// Numeric rows:
inline std::int16_t campo_ordine_parto = 0;
inline std::int16_t campo_perc_primipare = 0;
inline std::int16_t campo_peso_vivo = 0;
inline std::int16_t campo_var_peso = 0;        // kg/day, negative = loss
inline std::int16_t campo_giorni_lattazione = 0;
inline std::int16_t campo_latte = 0;
inline std::int16_t campo_grasso_latte = 0;
inline std::int16_t campo_proteine_latte = 0;
inline std::int16_t campo_ingestione_x1 = 0;   // regressors of the intake estimates
inline std::int16_t campo_ingestione_x2 = 0;
inline std::int16_t campo_bcs = 0;             // body condition score
inline std::int16_t campo_dim_min = 0;         // lactation window and herd items of the lactation curve
inline std::int16_t campo_dim_max = 0;
inline std::int16_t campo_classe_curva = 0;
inline std::int16_t campo_grasso_curva = 0;
inline std::int16_t campo_proteine_curva = 0;
inline std::int16_t campo_latte_prodotto = 0;
inline std::int16_t campo_prezzo_latte = 0;
inline std::int16_t campo_cavalli_x1 = 0;      // index items of the horse estimate
inline std::int16_t campo_cavalli_x2 = 0;
inline std::int16_t campo_cavalli_x3 = 0;
inline std::int16_t campo_cavalli_x4 = 0;
inline std::int16_t campo_cavalli_x5 = 0;      // multiplier of several horse terms

// The numeric characteristics of the active group for the ration engine (1..30).
inline std::array<double, 31> dati_animali{};

// The computed requirement in two versions (1 the species model's, with the
// diet-composition rows cleared; 2 completed with the percentage and ratio
// requirements), per row of the ration parameter list 0..200, both already
// multiplied by the correction factors. Unrounded: only the requirement
// column that shows one of them rounds to single.
inline std::array<std::array<double, 201>, 3> fabb_alternativi{};

// Requirements recomputed from the supplies of the ration ("FabbR"), per
// row 0..200; stored in single precision.
inline std::array<float, 201> fabbisogni_ricalc{};

// The requirement of each code that has no row in the ration parameter list,
// so that the later formulas of the same calculation read what was computed
// for it; cleared with the requirement column (see modelli/fabbisogni.h).
inline std::array<float, 201> fabbisogni_fuori_lista{};

// The requirement database "par_fab.mdb" and its table of the active species.
inline db::Database db_par_fab;
inline db::Recordset tab_fabbisogni_specie;

// The species template database ("CO" + first five letters of the species)
// and the templates of the species tables: its tables "ordine" and "limiti",
// and the factor table "perc" of the requirement database.
inline db::Database db_modello_specie;
inline db::Recordset tab_ordine_modello;
inline db::Recordset tab_limiti_modello;
inline db::Recordset tab_perc_modello;

// The profiles of the active species (1..10; "" = free), as listed in
// MDIalimenti.Combo4, and the species whose configuration is open.
inline std::array<std::string, 11> nomi_tecnici;
inline std::string specie_configurata;

// The active nutritionist profile: key "nome" of the species tables' rows.
inline std::string tecnico_attivo;

void azzera_stato_requirements();  // tests start from here

}  // namespace mangora
