// Input modes of the quantities (1 kg DM, 2 kg as fed, 3 % DM, 4 % as fed):
// the ration mask's toggles and caption, the conversion of the mix under edit
// between kilograms and percent, and the totals the conversions divide by.
#include <array>
#include <tuple>
#include <utility>

#include "core/avvisi.h"
#include "core/valori_nutritivi/notazione.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "platform/numeri.h"
#include "sets/stato.h"

namespace mangora {

namespace {

double ss(int i) { return valori_alimenti[i][1]; }

// Totals over slots da..a: as fed from kg_tq or from kg_ss / DM, and DM.
void totali(int da, int a, bool da_tq, double base_tq, double base_ss, double& tq) {
    tq = base_tq;
    tot_kg_ss = base_ss;
    for (int i = da; i <= a; ++i) {
        if (da_tq) {
            tq += kg_tq[i];
            tot_kg_ss += ss(i) * kg_tq[i];
        } else {
            if (ss(i) > 0) tq += kg_ss[i] / ss(i);
            tot_kg_ss += kg_ss[i];
        }
    }
}

int ultimo_slot_totali() { return n_alimenti + (modo_formula == 1 && mix_attivo == 0 ? 10 : 0); }

}  // namespace

void totali_alimenti() { totali(1, n_alimenti, true, 0, 0, tot_kg_tq); }
void totali_da_tq() { totali(1, ultimo_slot_totali(), true, 0, 0, tot_kg_tq_mix); }
void totali_da_ss() { totali(1, ultimo_slot_totali(), false, 0, 0, tot_kg_tq_mix); }
void totali_mix_da_tq() { totali(n_alimenti + 1, n_alimenti + 10, true, tot_kg_tq_base, apporti_base[1], tot_kg_tq_mix); }
void totali_mix_da_ss() { totali(n_alimenti + 1, n_alimenti + 10, false, tot_kg_tq_base, apporti_base[1], tot_kg_tq_mix); }

void imposta_colonne_quantita() {
    const float modo = mix_in_modifica == 1 ? modo_quantita_mix : modo_quantita_raz;
    auto& m = vista.maschera;
    m.GroupPush3D1 = modo == 1 || modo == 3;
    // A formula is typed in percent whatever mode the set last kept: the
    // heading follows the released toggle, not the mode.
    m.GroupPush3D2 = (modo == 1 || modo == 2) && modo_formula != 1;
    m.Label42 = std::string(m.GroupPush3D1 ? "s.s." : "t.q.") + (m.GroupPush3D2 ? " kg" : " %");
}

// The conversion is worked out for every displayed feed before any is
// written: a division by a dry matter of 0 or a value beyond single
// precision stops it with the mix as it was, never half converted.
void converti_dati() {
    proteggi("converti_dati", [] {
        if (modo_quantita_vecchio == modo_quantita_nuovo || mix_in_modifica != 1) return;
        const bool limiti = vista.maschera.GroupPush3D3;
        const int M = n_alimenti + static_cast<int>(mix_attivo);
        const bool da_percento = modo_quantita_vecchio > 2, a_percento = modo_quantita_nuovo > 2;
        if (da_percento == a_percento) return;
        totali_da_tq();
        if (tot_kg_tq_mix <= 0 || (!da_percento && tot_kg_ss <= 0)) return;
        // (as fed, dry matter) of each displayed feed, in display order.
        std::array<std::pair<double, float>, ultimo_slot + 1> nuovi;
        for (int k = 1; k <= n_righe_vis; ++k) {
            const int s = ordine_vis[k];
            double tq = kg_tq[s];
            float secco = kg_ss[s];
            if (da_percento) {
                if (!limiti) {
                    tq = tq / tot_kg_tq_mix * kg_tq[M];
                    secco = singola_finita(tq * ss(s));
                } else if (tq == 100) {
                    secco = 100;
                } else {
                    tq = tq * kg_tq[M] / 100;
                    secco = singola_finita(tq * ss(s));
                }
            } else {
                if (!limiti) {
                    tq = tq / tot_kg_tq_mix * 100;
                    secco = singola_finita(secco / tot_kg_ss * 100);
                } else if (kg_tq[M] <= 0) {
                    tq = 0;
                    secco = 0;
                } else if (tq == 100) {
                    secco = 100;
                } else {
                    secco = singola_finita(notazione::dividi(tq * ss(s), kg_tq[M] * ss(M)) * 100);
                    tq = tq / kg_tq[M] * 100;
                }
            }
            nuovi[static_cast<std::size_t>(k)] = {tq, secco};
        }
        for (int k = 1; k <= n_righe_vis; ++k) {
            const int s = ordine_vis[k];
            std::tie(kg_tq[s], kg_ss[s]) = nuovi[static_cast<std::size_t>(k)];
        }
    });
}

}  // namespace mangora
