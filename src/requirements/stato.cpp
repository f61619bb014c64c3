#include "requirements/stato.h"

namespace mangora {

void azzera_stato_requirements() { tecnico_attivo.clear(); }

}  // namespace mangora
