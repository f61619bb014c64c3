// Mixes as pseudo-feeds: the values of the mix under edit from its
// composition, the mixes added to the ration's supplies, and the base ration
// (the ration's own feeds without any mix).
#include "core/avvisi.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "parameters/stato.h"
#include "sets/stato.h"

namespace mangora {

void Addmix(int) {
    proteggi("Addmix", [] {
        const int n = n_alimenti, np = n_param_raz;
        for (int k = 1; k <= 10; ++k) {
            if (k == mix_escluso || (mix_in_modifica == 1 && k == mix_attivo)) continue;
            const int s = n + k;
            if (kg_tq[s] > 0) {
                if (mix_in_modifica < 1) tot_kg_tq += kg_tq[s];
                tot_kg_tq_mix += kg_tq[s];
                apporti[1] += valori_alimenti[s][1] * kg_tq[s];
            }
            const float kg = kg_ss[s];
            for (int j = 2; j <= np; ++j) {
                apporti[j] += valori_alimenti[s][j] * kg;
                apporti_foraggi[j] += valori_alimenti[s + 10][j] * kg;
            }
        }
    });
}

void Calcola_mix_ss() {
    proteggi("Calcola_mix_ss", [] {
        const int np = n_param_raz;
        const int m = n_alimenti + static_cast<int>(mix_attivo), f = m + 10;
        divisore_apporti = tot_kg_ss;
        if (divisore_apporti == 0) {
            for (int j = 1; j <= np; ++j) valori_alimenti[m][j] = valori_alimenti[f][j] = 0;
            return;
        }
        if (vista.maschera.GroupPush3D2) {
            if (tot_kg_tq > 0) valori_alimenti[m][1] = static_cast<float>(tot_kg_ss / tot_kg_tq);
        } else {
            totali_da_ss();
            divisore_apporti = tot_kg_ss;
            if (tot_kg_tq_mix > 0) valori_alimenti[m][1] = static_cast<float>(tot_kg_ss / tot_kg_tq_mix);
        }
        if (variante_limiti > 0) {
            valori_alimenti[m][1] = static_cast<float>(ss_mix_default);
            if (vista.maschera.GroupPush3D2) divisore_apporti = ss_mix_default;
        }
        if (divisore_apporti == 0) divisore_apporti = ss_mix_default;
        for (int j = 2; j <= np; ++j) {
            valori_alimenti[m][j] = static_cast<float>(apporti[j] / divisore_apporti);
            valori_alimenti[f][j] = static_cast<float>(apporti_foraggi[j] / divisore_apporti);
        }
        if (!(mix_in_modifica == 1 && modo_formula == 1))
            kg_ss[m] = static_cast<float>(valori_alimenti[m][1] * kg_tq[m]);
    });
}

void memorizza_razione_base() {
    solo_somma = 1;
    Calcola_raz();
    solo_somma = 0;
    for (int j = 1; j <= n_param_raz; ++j) {
        apporti_base[j] = apporti[j];
        apporti_base_foraggi[j] = apporti_foraggi[j];
    }
    tot_kg_tq_base = tot_kg_tq;
}

}  // namespace mangora
