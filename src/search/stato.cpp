#include "search/stato.h"

namespace mangora {

void azzera_stato_search() { griglia_risultati = {}; }

}  // namespace mangora
