#include "core/stato.h"

namespace mangora {

void azzera_stato_core() {
    nrec_tastiera = 401;
    nrec_media = 402;
    nrec_corrente = 0;
    modo_inser_formula = 0;
    dir_programma.clear();
    blocco_cartella.lascia();
    for (auto* t : {&percorso_db_salvato, &file_razioni, &file_formule, &font_stampa_nome, &font_stampa_dim,
                    &nome_ditta, &localita, &nome_utente})
        t->clear();
    for (auto* v : {&linee_stampa, &valore_riservato, &margine_sinistro, &margine_destro, &margine_alto,
                    &margine_basso})
        *v = 0;
    rapporti_num.fill({});
    rapporti_den.fill({});
    db_attivo.clear();
    db_secondo.clear();
    db_alimenti = {};
    db_alimenti2 = {};
    for (auto* a : {&tab_param, &tab_dati, &tab_param2, &tab_dati2}) a->fill({});
    tab_interne = {};
    tab_ord_par = {};
    tab_ord_specie = {};
    tab_limiti_specie = {};
    tab_perc_specie = {};
    foglio_excel.clear();
    specie_attiva.clear();
    tab_appoggio = {};
    appoggio.clear();
    nomi_categorie_alimenti.fill({});
    flag_calcolato.fill(0);
}

}  // namespace mangora
