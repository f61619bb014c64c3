#include "engine/stato.h"

namespace mangora {

void azzera_stato_engine() {
    categoria_attiva.clear();
    apporti.fill(0);
    fabbisogni_attivi.fill(0);
}

}  // namespace mangora
