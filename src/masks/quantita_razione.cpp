// The ration mask's quantities. Reads the display order and the feed
// values of the ration engine, the mix state of the main window; writes the
// engine's quantities and runs its totals and ration calculation.
#include "masks/quantita_razione.h"

#include <algorithm>

#include "core/avvisi.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "masks/visualizza.h"
#include "platform/numeri.h"
#include "sets/stato.h"

namespace mangora {

namespace {
// The three entries the ration mask refuses, each with its message.
const char* rifiuto(bool riga_mix) {
    const auto& m = vista.maschera;
    if (riga_mix && mix_in_modifica == 1 && modo_formula == 1)
        return "La percentuale dei mix si può variare solo da formulazione con mix";
    if (riga_mix && mix_in_modifica == 1 && m.GroupPush3D3)
        return "Il mix non si può vincolare nell'ottimizzazione dei mix";
    if (!riga_mix && mix_attivo == 0 && m.GroupPush3D6)
        return "Non si possono modificare quantità alimenti quando attiva analisi razione. Si possono modificare "
               "quantità mix. Per poter modificare anche quantità alimenti disattivare tasto 'tot' in basso a "
               "sinistra (6° pulsante)";
    return nullptr;
}

void totali_e_trasferimento(bool da_ss) {
    if (da_ss) {
        totali_da_ss();
        trasf_mix_tq(0);
    } else {
        totali_da_tq();
        trasf_mix_ss(0);
    }
}
}  // namespace

double quantita_in_maschera(int voce) {
    int slot = ordine_vis[voce];
    return vista.maschera.GroupPush3D1 ? kg_ss[slot] : kg_tq[slot];
}

bool passa_quantita(int voce, double numero) {
    const bool riga_mix = voce > n_righe_vis;
    if (const char* msg = rifiuto(riga_mix)) {
        avviso(msg, "Avvertimento");
        return false;
    }
    const int slot = ordine_vis[voce];
    const float ss = valori_alimenti[slot][1];
    ui::TextBox& box = txt_maschera[masc_attiva][riga_maschera];
    // No dry matter, no quantity: the row is emptied, and the user is told
    // why rather than left to find the typed value gone.
    if (ss == 0) {
        kg_tq[slot] = 0;
        kg_ss[slot] = 0;
        box.Text("");
        avviso(riga_mix ? "Il mix non ha ancora una composizione: non può avere una quantità. Comporre prima il mix."
                        : "L'alimento non ha sostanza secca: non può avere una quantità.",
               "Avvertimento");
        return false;
    }
    if (riga_mix) chiama_mix(box.Text());
    const auto& m = vista.maschera;
    const bool limite_libero = m.GroupPush3D3 && numero == 100;
    if (m.GroupPush3D1) {
        kg_ss[slot] = static_cast<float>(numero);
        kg_tq[slot] = limite_libero ? 100 : kg_ss[slot] / ss;
    } else {
        kg_tq[slot] = numero;
        kg_ss[slot] = limite_libero ? 100 : static_cast<float>(ss * kg_tq[slot]);
    }
    if ((modo_formula == 1 && mix_attivo == 0) || (mix_in_modifica == 1 && !m.GroupPush3D2))
        totali_e_trasferimento(m.GroupPush3D1);
    // A mix under edit: its composition and the ration worked out at once
    // (a plain ration waits for the automatic recalculation).
    if (mix_in_modifica == 1) {
        const bool da_ss = modo_formula == 1 && m.GroupPush3D1;
        totali_e_trasferimento(da_ss);
        Calcola_raz();
        if (da_ss) {
            totali_mix_da_ss();
            trasf_mix_tq(2);
        } else {
            totali_mix_da_tq();
            trasf_mix_ss(2);
        }
        totali_e_trasferimento(false);
    }
    if (mix_attivo == 0 && m.GroupPush3D6) visualnum1();
    return true;
}

void riscala_quantita(const std::function<double(double)>& f) {
    for (int i = 1; i <= n_alimenti + 10; ++i) {
        kg_tq[i] = f(kg_tq[i]);
        kg_ss[i] = static_cast<float>(f(kg_ss[i]));
    }
}

void unita_razione(int modo) {
    float& corrente = mix_in_modifica == 1 ? modo_quantita_mix : modo_quantita_raz;
    modo_quantita_vecchio = corrente;
    modo_quantita_nuovo = static_cast<float>(modo);
    corrente = static_cast<float>(modo);
    converti_dati();
    imposta_colonne_quantita();
    Calcola_raz();
}

bool limiti_quantita(int voce, float& minimo, float& massimo) {
    const auto& m = vista.maschera;
    if (m.GroupPush3D3 || modo_formula == 1 || (mix_attivo > 0 && !vista.grafico.GroupPush3D12)) {
        minimo = 0;
        massimo = 100;
        return true;
    }
    const int slot = ordine_vis[voce];
    minimo = static_cast<float>(lim_min_alim[slot] * ss_fabbisogno / 100);
    massimo = static_cast<float>(lim_max_alim[slot] * ss_fabbisogno / 100);
    const float ss = valori_alimenti[slot][1];
    if (!m.GroupPush3D1 && ss > 0) {
        minimo /= ss;
        massimo /= ss;
    }
    if (voce < n_voci_maschera[2] - 9 && mix_in_modifica == 1 && !m.GroupPush3D2) {
        const double mix = quantita_in_maschera(n_righe_vis + static_cast<int>(mix_attivo));
        minimo = mix > 0 ? std::min(100.0, minimo / mix * 100) : 0;
        massimo = mix > 0 ? std::min(100.0, massimo / mix * 100) : 100;
    }
    if (lim_max_alim[slot] == 100) massimo = static_cast<float>(Int(massimo) + 0.9999);
    return true;
}

int slot_limiti_razione(int voce) {
    if (mix_attivo != 0 || !vista.maschera.GroupPush3D6 || voce > n_righe_vis) return 0;
    const int s = ordine_vis[voce];
    int slot = 0;
    if (kg_ss[s] > ss_fabbisogno * lim_max_alim[s] / 100) slot = 22;
    if (kg_ss[s] < ss_fabbisogno * lim_min_alim[s] / 100) slot = 21;
    return slot;
}

}  // namespace mangora
