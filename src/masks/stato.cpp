#include "masks/stato.h"

namespace mangora {

void azzera_stato_masks() {
    for (auto& c : valori_masc) c.fill(0);
    for (auto& c : testi_masc) c.fill({});
    n_voci_maschera.fill(0);
}

}  // namespace mangora
