// The CNCPS evaluation as a whole: entry conditions and checks, the feeds'
// dry matter of the whole ration, the rumen, the report, and the closing
// that gives the feeds their own dry matter back whatever happened.
// Reads the main window's per-group toggle and quick-add grid, and the
// characteristics window's count of model rows (its state only); calls the
// window's quantita_totali and Label_fabbis through the engine's hooks.
#include "models/cornell/cornell.h"

#include "core/avvisi.h"
#include "engine/stato.h"
#include "main_window/mdi_alimenti.h"
#include "main_window/stato.h"
#include "models/cornell/corsa.h"
#include "models/razione_modelli.h"

namespace mangora {

using namespace cornell_passi;

void cornell() {
    proteggi("cornell", [] {
        if (apporti[1] == 0 || modo_formula == 1) return;
        if (!parametri_attivi()) return;
        // Per head, as the model's quantities are.
        MDIalimenti.GroupPush3D7.Value(false);
        if (avviso_cornell == 0) dati_mancanti();
        modelli::quantita_razione_completa();

        CorsaCornell k;
        // A failure in the model still ends in this procedure's error box;
        // the feeds' own dry matter comes back in any case, so that no later
        // display or store takes the whole-ration quantities for them.
        const bool riuscito = proteggi("cornell", [&k] {
            velocita_passaggio(k);
            degradazione_alimenti(k);
            degradazione_razione(k);
            crescita_batteri(k);
            bilancio_azoto(k);
            digestione_ruminale(k);
            proteina_intestinale(k);
            feci(k);
            digeribilita(k);
            energia(k);
            proteina_metabolizzabile(k);
        });
        modelli::ripristina_quantita();
        if (!riuscito) return;
        righe_modello_finali(k);
        modello_calcolato = Modello::cncps;
        chiama_aggancio(aggancio_Label_fabbis);
    });
}

}  // namespace mangora
