#include "requirements/stato.h"

namespace mangora {

void azzera_stato_requirements() {
    db_par_fab = {};
    tab_fabbisogni_specie = {};
    db_modello_specie = {};
    tab_ordine_modello = {};
    tab_limiti_modello = {};
    tab_perc_modello = {};
}

}  // namespace mangora
