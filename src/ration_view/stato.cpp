#include "ration_view/stato.h"

#include "ration_view/grafico.h"

namespace mangora {

void azzera_stato_ration_view() {
    par_riga_grafico.fill(0);
    caption_grafico.clear();
    n_righe_modello = 0;
    nome_riga_corn.fill({});
    suffisso_riga_corn.fill({});
    for (auto& r : regole_score) r.fill(0);
    rapporto_righe_indicatori.fill({});
    riga_razione = 0;
    n_param_nascosti = 0;
    rif_rapporto.fill(0);
    for (auto& t : txt_grafico) ui::riporta_al_progetto(t);
    for (auto& l : lab_grafico) ui::riporta_al_progetto(l);
    for (auto& g : gauge_grafico) ui::riporta_al_progetto(g);
    ui::riporta_al_progetto(Label121_grafico);
    ui::riporta_al_progetto(grafico);
    valore_fuori_scala.fill(0);
    kg_ss_categoria.fill(0);
    for (auto* f : {&aggancio_Calcola_escrez, &aggancio_elabora_gruppi, &aggancio_chiudi_impparstmp,
                    &aggancio_caption_grafico})
        *f = nullptr;
    aggancio_Setta_vettore_escrezione = nullptr;
    aggancio_allarme = nullptr;
}

}  // namespace mangora
