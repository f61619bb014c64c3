#include "engine/stato.h"

namespace mangora {

void azzera_stato_engine() { categoria_attiva.clear(); }

}  // namespace mangora
