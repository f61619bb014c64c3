#include "engine/stato.h"

namespace mangora {

void azzera_stato_engine() {
    categoria_attiva.clear();
    apporti.fill(0);
    fabbisogni_attivi.fill(0);
    chiave_fabcalc = 0;
    fabbisogni_modificati = 0;
    mix_attivo_salvato = 0;
}

}  // namespace mangora
