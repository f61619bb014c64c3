// Orchestration: reaches every subsystem's reset of its shared state.
#include "core/stato_programma.h"

#include "analyses/stato.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "models/stato.h"
#include "optimiser/stato.h"
#include "parameters/stato.h"
#include "printing/stato.h"
#include "ration_view/stato.h"
#include "requirements/stato.h"
#include "search/stato.h"
#include "sets/stato.h"

namespace mangora {

void azzera_stato_programma() {
    azzera_stato_core();
    azzera_stato_parameters();
    azzera_stato_sets();
    azzera_stato_masks();
    azzera_stato_main_window();
    azzera_stato_engine();
    azzera_stato_requirements();
    azzera_stato_models();
    azzera_stato_optimiser();
    azzera_stato_ration_view();
    azzera_stato_analyses();
    azzera_stato_search();
    azzera_stato_printing();
}

}  // namespace mangora
