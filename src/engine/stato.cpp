#include "engine/stato.h"

namespace mangora {

void azzera_stato_engine() {
    categoria_attiva.clear();
    apporti.fill(0);
    fabbisogni_attivi.fill(0);
    for (auto& r : valori_alimenti) r.fill(0);
    ordine_vis.fill(0);
    n_righe_vis = 0;
    tot_kg_tq = 0;
    aggancio_parametri = nullptr;
    aggancio_visualnum1 = nullptr;
    aggancio_visualtext = nullptr;
    aggancio_chiama_kg_importa = nullptr;
    aggancio_chiama_kg_mix_importa = nullptr;
    aggancio_kg_d_registra = nullptr;
    aggancio_riapri_set_razioni = nullptr;
    aggancio_attiva_razione = nullptr;
}

}  // namespace mangora
