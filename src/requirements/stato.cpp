/*
 * Puts the shared state declared in the header back to its starting values, so that a test does
 * not inherit positions, requirements, open tables or profiles from an earlier one.
 */
#include "requirements/stato.h"

namespace mangora {

void azzera_stato_requirements() {
    // The positions are separate variables, reached here through their addresses; a new one must
    // be added to this list or it keeps its old value.
    for (std::int16_t* c :
         {&campo_taglia, &campo_stagione, &campo_stabulazione, &campo_tecnica_alim, &campo_disponibilita,
          &campo_sesso, &campo_mix_comuni, &campo_razza, &campo_ordine_parto, &campo_perc_primipare,
          &campo_peso_vivo, &campo_var_peso, &campo_giorni_lattazione, &campo_latte, &campo_grasso_latte,
          &campo_proteine_latte, &campo_ingestione_x1, &campo_ingestione_x2, &campo_bcs, &campo_dim_min,
          &campo_dim_max, &campo_classe_curva, &campo_grasso_curva, &campo_proteine_curva, &campo_latte_prodotto,
          &campo_prezzo_latte, &campo_cavalli_x1, &campo_cavalli_x2, &campo_cavalli_x3, &campo_cavalli_x4,
          &campo_cavalli_x5})
        *c = 0;
    dati_animali.fill(0);
    for (auto& v : fabb_alternativi) v.fill(0);
    fabbisogni_ricalc.fill(0);
    fabbisogni_fuori_lista.fill(0);
    db_par_fab = {};
    tab_fabbisogni_specie = {};
    db_modello_specie = {};
    tab_ordine_modello = {};
    tab_limiti_modello = {};
    tab_perc_modello = {};
    tecnico_attivo.clear();
    // Empty names mark the profile slots as free.
    nomi_tecnici.fill({});
    specie_configurata.clear();
}

}  // namespace mangora
