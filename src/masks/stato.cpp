#include "masks/stato.h"

namespace mangora {

void azzera_stato_masks() {
    for (auto& c : valori_masc) c.fill(0);
    for (auto& c : testi_masc) c.fill({});
    n_voci_maschera.fill(0);
    salta_ricalcolo = 0;
    aggancio_disp_puri = nullptr;
    aggancio_dispcalcolati = nullptr;
    masc_attiva = 0;
    n_masc_nomi = 1;
    aggancio_inser_dati = nullptr;
    aggancio_caption_finestra = nullptr;
}

}  // namespace mangora
