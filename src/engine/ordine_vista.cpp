// Display order of the ration mask: the feed slots shown (hiding the feeds
// without quantity or not used by the group when the toggles say so),
// optionally sorted by decreasing quantity, then the ten mixes.
#include <utility>

#include "core/avvisi.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "sets/stato.h"

namespace mangora {

void Setta_gap_salta() {
    proteggi("Setta_gap_salta", [] {
        const auto& m = vista.maschera;
        const int n = n_alimenti;
        n_righe_vis = static_cast<std::int16_t>(n);
        int k = 0;
        for (int i = 1; i <= n; ++i) {
            bool nascosto;
            if (mix_in_modifica == 1)
                nascosto = m.GroupPush3D7 && kg_tq[i] == 0;
            else
                nascosto = (m.GroupPush3D7 && !m.GroupPush3D8 && kg_tq[i] == 0) ||
                           (m.GroupPush3D8 && kg_tq[i] == 0 && kg_da_mix[i] == 0);
            if (nascosto)
                --n_righe_vis;
            else
                ordine_vis[++k] = static_cast<std::int16_t>(i);
        }
        for (int mix = 1; mix <= 10; ++mix) ordine_vis[++k] = static_cast<std::int16_t>(n + mix);
        n_voci_maschera[2] = static_cast<std::int16_t>(k);
        if (m.GroupPush3D9) Setta_gap_sort();
    });
}

void Setta_gap_sort() {
    proteggi("Setta_gap_sort", [] {
        for (int i = 1; i <= n_righe_vis; ++i)
            for (int j = i + 1; j <= n_righe_vis; ++j)
                if (kg_tq[ordine_vis[j]] > kg_tq[ordine_vis[i]]) std::swap(ordine_vis[i], ordine_vis[j]);
    });
}

}  // namespace mangora
