// The NRC 2001 evaluation as a whole: entry conditions and checks, the
// feeds' dry matter of the whole ration, the feeds and the ration's totals,
// and the closing that gives the feeds their own dry matter back whatever
// happened. Calls the characteristics window's quantita_totali through the
// engine's hook.
#include "models/nrc_2001/nrc_2001.h"

#include "core/avvisi.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "models/nrc_2001/corsa.h"
#include "models/razione_modelli.h"

namespace mangora {

using namespace nrc_passi;

void Calcola_nrc_2001(int flag) {
    proteggi("Calcola_nrc_2001", [flag] {
        if (modo_formula == 1 || apporti[1] == 0) return;
        if (!parametri_attivi()) return;
        if (avviso_nrc == 0) dati_mancanti();
        if (flag == 0) modelli::quantita_razione_completa();
        // A failure in the model (a live weight of 0) still ends in this
        // procedure's error box; the feeds' own dry matter comes back in any
        // case, so that no later display or store takes the whole-ration
        // quantities for them.
        const bool riuscito = proteggi("Calcola_nrc_2001", [flag] {
            CorsaNrc k = livello_ingestione();
            k.tabella = flag == 0 && griglia_occupata == 0;
            if (k.tabella) intestazioni();
            apporti_alimenti(k);
            totali_razione(k);
        });
        if (flag == 0) modelli::ripristina_quantita();
        if (riuscito) modello_calcolato = Modello::nrc;
    });
}

}  // namespace mangora
