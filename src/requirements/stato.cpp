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

    campo_taglia = campo_stagione = campo_stabulazione = campo_tecnica_alim = 0;
    campo_disponibilita = campo_sesso = campo_mix_comuni = campo_razza = 0;
    campo_perc_primipare = campo_ingestione_x1 = campo_ingestione_x2 = 0;
    campo_dim_min = campo_dim_max = campo_classe_curva = campo_grasso_curva = 0;
    campo_proteine_curva = campo_bcs = campo_latte_prodotto = campo_prezzo_latte = 0;
    campo_cavalli_x1 = campo_cavalli_x2 = campo_cavalli_x3 = campo_cavalli_x4 = campo_cavalli_x5 = 0;
    dati_animali.fill(0);
    for (auto& v : fabb_alternativi) v.fill(0);
    fabbisogni_ricalc.fill(0);
    aggancio_modello_bovini = nullptr;
    aggancio_fabbis_suini = aggancio_fabbis_cavalli = aggancio_fabbis_ovini = nullptr;
    aggancio_fabbis_perc = nullptr;
    aggancio_Fabb_pgnrc_ricalc = nullptr;
    for (auto* t : {&tab_classif, &tab_fabperc, &tab_fabcalc}) t->fill({});
    id_gruppo_attivo = 0;
    nome_gruppo_attivo.clear();
}

}  // namespace mangora
