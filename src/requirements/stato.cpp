#include "requirements/stato.h"

namespace mangora {

void azzera_stato_requirements() {
    campo_peso_vivo = campo_ordine_parto = campo_latte = campo_grasso_latte = 0;
    campo_proteine_latte = campo_giorni_lattazione = campo_var_peso = 0;
    db_par_fab = {};
    tab_fabbisogni_specie = {};
    db_modello_specie = {};
    tab_ordine_modello = {};
    tab_limiti_modello = {};
    tab_perc_modello = {};
    tecnico_attivo.clear();
    nomi_tecnici.fill({});
    specie_configurata.clear();
}

}  // namespace mangora
