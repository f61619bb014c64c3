#include "ration_view/stato.h"

namespace mangora {

void azzera_stato_ration_view() { rapporto_righe_indicatori.fill({}); }

}  // namespace mangora
