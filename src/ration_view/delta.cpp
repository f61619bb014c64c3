// The delta column and the gauges. Both read the texts the requirement and
// supply columns have written, so they measure what the user sees; the
// tolerances and the recalculated requirements come from the engine and
// the requirement models.
#include <cmath>

#include "core/avvisi.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "masks/formato.h"
#include "masks/memorizza.h"
#include "masks/stato.h"
#include "platform/numeri.h"
#include "ration_view/colonne.h"
#include "ration_view/grafico.h"
#include "ration_view/stato.h"
#include "ration_view/viste.h"
#include "requirements/stato.h"

namespace mangora {

namespace {
bool fabbisogni_ricalcolati() { return vista.grafico.Combo2 == "FabbR"; }

// The delta column's divisor: only the recalculated requirements of
// "FabbR" need it, in the view's units.
double divisore_del_delta() {
    const auto& g = vista.grafico;
    const double ss = apporti[1];
    const double S = riferimento_ss(false);
    double d = 1;
    if (g.GroupPush3D7 && ss > 0) d = ss;
    if (g.GroupPush3D8) {
        d = mix_in_modifica == 1 && tot_kg_tq_mix > 0 ? tot_kg_tq_mix : tot_kg_tq;
        if (fabbisogni_attivi[1] > 0 && S > 0) d = ss * d / S;
        if (modo_formula == 1) d = 100;
    }
    if (d == 0 && ss > 0) d = ss;
    return d;
}

// The tolerance band is a share of the supply S: 23 no band or no supply,
// 21 a deficit beyond it, 22 an excess beyond it, 20 within.
int slot_tolleranza(int p, double S, double delta) {
    const double t_min = toll_min.at(p), t_max = toll_max.at(p);
    if (t_min == 0 || t_max == 0 || S <= 0) return 23;
    int slot = 20;
    if (delta < 0 && std::fabs(delta) > S * t_min / 100) slot = 21;
    if (delta > S * t_max / 100) slot = 22;
    return slot;
}

// The requirement recalculated from the ration, in the view shown.
double ricalcolato(int p) {
    const bool conc = vista_concentrazione() && p > 1;
    double v = fabbisogni_ricalc.at(p);
    if (conc) v = in_concentrazione(v, p);
    if (rapporto_attivo(p)) {
        const int q = riferimento(p);
        double Q = fabbisogni_ricalc.at(q);
        if (conc) Q = in_concentrazione(Q, q);
        v = Q > 0 ? v / Q : 0;
    }
    return v;
}
}  // namespace

void label_delta() {
    proteggi("label_delta", [] {
        if (vista.maschera.GroupPush3D3) return;
        divisore_apporti = divisore_del_delta();
        if (divisore_apporti == 0) {
            avviso("Fabbisogno s.s. nullo. Impostare.", "Messaggio");
            valore_modificato = 0;
            return;
        }
        percorri_righe([](int i, int p) {
            ui::Label& cella = lab_grafico.at(60 + i);
            ui::Gauge& barra = gauge_grafico.at(i);
            cella.BackColor(colori_sfondo[20]);
            cella.ForeColor(colori_carattere[20]);
            barra.ForeColor(colori_sfondo[20]);
            // No supply: nothing to measure, the band's colour of a supply of 0.
            const bool senza = senza_apporto(p);
            const double S = senza ? 0 : numero_cella(30 + i);
            double delta = S - numero_digitato(Trim(txt_grafico.at(i).Text()));
            double v = delta;
            if (fabbisogni_ricalcolati()) {
                v = ricalcolato(p);
                if (p > 1 && v > 0) delta = S - v;
            }
            const int slot = slot_tolleranza(p, S, delta);
            cella.BackColor(colori_sfondo[slot]);
            cella.ForeColor(colori_carattere[slot]);
            barra.ForeColor(colori_sfondo[slot]);
            if (senza && !fabbisogni_ricalcolati()) return cella.Caption("");
            appoggio = testo_cella(v, 60 + i);
            const bool zero = appoggio != testo_fuori_scala && numero_digitato(appoggio) == 0;
            cella.Caption(zero || oltre_elenco(p) ? std::string("0") : appoggio);
        });
    });
}

void Out_results() {
    proteggi("Out_results", [] {
        if (vista.maschera.GroupPush3D3) return;
        const float k = gauge_grafico[1].Width() / 1580.0f;
        const double N = std::fabs(Val(grafico.Label123.Caption())) / 100;
        if (N == 0) throw Errore(err::divisione_per_zero, "Divisione per zero");
        percorri_righe([k, N](int i, int p) {
            ui::Gauge& barra = gauge_grafico.at(i);
            if (senza_apporto(p)) return barra.Value(0);
            double R = numero_digitato(Trim(txt_grafico.at(i).Text()));
            if (fabbisogni_ricalcolati() && p > 1) {
                const double r = numero_cella(60 + i);
                if (r != 0) R = r;
            }
            const double S = numero_cella(30 + i);
            if (R > 0 && S > 0) {
                double v = Int(100 * (((S - R) / R) / N));
                if (v == 0) {
                    barra.Value(0);
                } else if (v > 0) {
                    barra.InnerLeft(CInt(52 * k));
                    barra.Value(static_cast<int>(std::min(v, 100.0)));
                } else {
                    barra.InnerLeft(std::fabs(v) > 100 ? 1 : CInt(52 * k - k * std::fabs(v) / 2));
                    const double off = barra.InnerLeft(), kk = k;
                    barra.Value(static_cast<int>(Int(97 * (52 * kk - off) / (100 * kk - off))));
                }
            } else if (R <= 0) {
                barra.Value(0);
            } else {
                barra.InnerLeft(1);
                barra.Value(52);
            }
        });
    });
}

}  // namespace mangora
