// Orchestration: reaches the sets, the ration engine (engine) and the
// requirement engine (requirements) to wire their hooks.
#include "core/collegamenti.h"

#include "engine/razione.h"
#include "engine/stato.h"
#include "requirements/caratteristiche_gruppo.h"
#include "requirements/ricalcolo.h"
#include "sets/ricalcolo_alimenti.h"
#include "sets/stato.h"

namespace mangora {

void collega_sottosistemi() {
    // The set's feed commands into the ration engine.
    aggancio_chiama_kg_importa = chiama_kg_importa;
    aggancio_chiama_kg_mix_importa = chiama_kg_mix_importa;
    aggancio_kg_d_registra = kg_d_registra;
    aggancio_dss_alimenti = dss_alimenti;
    aggancio_riapri_set_razioni = riapri_set_razioni;
    aggancio_attiva_razione = attiva_razione;
    aggancio_ricalcola_alimenti_razione = ricalcola_alimenti_razione;
    // The workspace's steps that the ration engine owns.
    aggancio_calcolo_manuale.Setta_gap_salta = Setta_gap_salta;
    aggancio_calcolo_manuale.Richiama_gruppo = Richiama_gruppo;
    aggancio_calcolo_manuale.range_minmax = range_minmax;
    aggancio_comandi_gruppo.kg_d_richiama = kg_d_richiama;
    aggancio_comandi_gruppo.Calcola_raz = Calcola_raz;
    // The ration engine into the requirement engine.
    aggancio_Posiz_campi = Posiz_campi;
    aggancio_chiamafab_inpu = chiamafab_inpu;
    aggancio_fabbis_ricalc = fabbis_ricalc;
}

}  // namespace mangora
