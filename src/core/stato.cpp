#include "core/stato.h"

namespace mangora {

void azzera_stato_core() {
    dir_programma.clear();
}

}  // namespace mangora
