#include "analyses/stato.h"

#include "analyses/grafici_lattazione.h"

namespace mangora {

void azzera_stato_analyses() {
    limiti_classi_curva.fill(0);
    for (auto* t : {&coef_curve_a, &coef_curve_b, &coef_curve_c})
        for (auto& r : *t) r.fill(0);
    ui::riporta_al_progetto(grafici_lattazione);
}

}  // namespace mangora
