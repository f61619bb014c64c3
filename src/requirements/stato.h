#pragma once
// Shared state of the species configuration and the requirement models.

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

void azzera_stato_requirements();  // tests start from here

}  // namespace mangora
