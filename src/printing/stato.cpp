#include "printing/stato.h"

#include "printing/impparstmp.h"

namespace mangora {

void azzera_stato_printing() {
    ui::riporta_al_progetto(Impparstmp);
    tipo_stampa = 0;
}

}  // namespace mangora
