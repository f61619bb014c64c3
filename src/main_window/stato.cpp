#include "main_window/stato.h"

namespace mangora {

void azzera_stato_main_window() {
    modo_lavoro = 0;
    modo_formula = 0;
}

}  // namespace mangora
