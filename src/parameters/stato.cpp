#include "parameters/stato.h"

#include "parameters/formule_esterne.h"

namespace mangora {

void azzera_catalogo() {
    for (auto* a : {&nome_par, &nome_breve_par, &unita_par, &unita_par_tot, &nome_brill_par, &fattore_brill_par})
        for (auto& riga : *a) riga.fill({});
    for (auto& riga : par_no_ricalcolo) riga.fill(0);
    for (auto& riga : campo_dati_par) riga.fill(0);
    for (auto& riga : esp_alim_par) riga.fill(0);
    for (auto& riga : esp_concentr_par) riga.fill(0);
    n_param_tipo.fill(0);
    for (auto& riga : num_par_ord) riga.fill(0);
}

void azzera_stato_parameters() {
    azzera_catalogo();
    for (auto* o : {&ordine_base_par_inp, &ordine_base_par_puri, &ordine_base_par_calc, &ordine_par_inp,
                    &ordine_par_puri, &ordine_par_calc})
        o->clear();
    cartella_excel.reset();
    foglio_aperto = 0;
    formule_esterne_attive = 0;
    aggancio_pulsante_formule_esterne = nullptr;
    testi_foglio.fill({});
    colonna_cursore = 0;
    n_param_raz = 0;
    n_righe_par_raz = 0;
    for (auto* a : {&slot_par_raz, &tipo_par_raz, &esp_alim_raz, &esp_concentr, &pos_par_raz}) a->fill(0);
    riga_par_ottimizzazione = 0;
    categoria_par_raz = 0;
    campi_stampa.fill(0);
    n_campi_stampa = 0;
    lista_par_filtro.clear();
    tabella_combo.clear();
    tabella_fattori_caricata.clear();
    riga_limiti_categoria.reset();
    riga_configurazione_caricata.reset();
    campo_ordine_parametro = 0;
}

}  // namespace mangora
