#pragma once
// Shared state of the species configuration and the requirement models.
#include <array>
#include <functional>
#include <string>

#include "platform/db/db.h"

namespace mangora {

// Positions, among the active group's numeric characteristics, of live
// weight, parity, milk yield, milk fat, milk protein, days of lactation and
// daily weight change; set per species and category.
inline int campo_peso_vivo = 0;
inline int campo_ordine_parto = 0;
inline int campo_latte = 0;
inline int campo_grasso_latte = 0;
inline int campo_proteine_latte = 0;
inline int campo_giorni_lattazione = 0;
inline int campo_var_peso = 0;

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

// ---- Requirement engine, group characteristics and profiles ------------

// Rows of the other group characteristics (see above), set by Posiz_campi;
// a position keeps its value until a species and category assign it again.
// Text rows (classif1, testi_masc column 1):
inline int campo_taglia = 0, campo_stagione = 0, campo_stabulazione = 0, campo_tecnica_alim = 0;
inline int campo_disponibilita = 0, campo_sesso = 0, campo_mix_comuni = 0, campo_razza = 0;
// Numeric rows (classif2, dati_animali, valori_masc column 1):
inline int campo_perc_primipare = 0, campo_ingestione_x1 = 0, campo_ingestione_x2 = 0;
inline int campo_dim_min = 0, campo_dim_max = 0, campo_classe_curva = 0, campo_grasso_curva = 0;
inline int campo_proteine_curva = 0, campo_bcs = 0, campo_latte_prodotto = 0, campo_prezzo_latte = 0;
inline int campo_cavalli_x1 = 0, campo_cavalli_x2 = 0, campo_cavalli_x3 = 0, campo_cavalli_x4 = 0,
           campo_cavalli_x5 = 0;

// The numeric characteristics of the active group, items 1..30.
inline std::array<double, 31> dati_animali{};

// The two versions of the computed requirement, (version 1..2, row 0..200):
// 1 without the diet-composition rows, 2 completed by them; both already
// multiplied by the correction factors.
inline std::array<std::array<float, 201>, 3> fabb_alternativi{};

// Requirements recalculated from the ration's supplies ("FabbR"), by ration position.
inline std::array<float, 201> fabbisogni_ricalc{};

// Entries of the species models, one per species, doing nothing until the
// models are wired. The cattle entry returns the endogenous protein term
// (pm_endogena) that the diet-composition requirements read, 0 when the
// category has no model.
inline std::function<double()> aggancio_modello_bovini;
inline std::function<void()> aggancio_fabbis_suini;
inline std::function<void()> aggancio_fabbis_cavalli;
inline std::function<void()> aggancio_fabbis_ovini;
inline std::function<void(double pm_endogena)> aggancio_fabbis_perc;
// The protein requirements of a lactating cow from the ration's supplies
// (Fabb_pgnrc_ricalc): it writes codes 187, 188, 121, 122 and 2 of fabbisogni_ricalc.
inline std::function<void(double pn_mantenimento, double pm_mantenimento, double pm_endogena,
                          double proteina_latte, double pm_variazione_peso, double pn_gravidanza,
                          double pn_crescita, double pm_crescita)>
    aggancio_Fabb_pgnrc_ricalc;

// ---- The open set's group tables and the active group, until the set
// subsystem provides them (same names): element 1 classif1 / fabperc1 /
// fabcalc1, element 2 classif2 / fabperc3 / fabcalc3.
inline std::array<db::Recordset, 3> tab_classif, tab_fabperc, tab_fabcalc;
inline float id_gruppo_attivo = 0;
inline std::string nome_gruppo_attivo;

void azzera_stato_requirements();  // tests start from here

}  // namespace mangora
