#pragma once
// Shared state of the species configuration and the requirement models.
#include <array>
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

void azzera_stato_requirements();  // tests start from here

}  // namespace mangora
