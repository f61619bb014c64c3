// The name column: each row's parameter name padded so that its unit (or
// the name of its reference in the ratio views) ends just left of the
// gauges, coloured by kind, model row and missing feed data. Reads the
// parameter names and units (parameters), the model row labels, the
// missing-data flags (engine) and the window's views.
#include "core/avvisi.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "masks/visualizza.h"
#include "parameters/nomi_righe.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "ration_view/colonne.h"
#include "ration_view/stato.h"
#include "ration_view/viste.h"

namespace mangora {

namespace {
constexpr ui::ColoreBGR rosso = ui::colore::rgb(0xFF, 0, 0);
constexpr ui::ColoreBGR blu = ui::colore::rgb(0, 0, 0xFF);
constexpr const char* suggerimento_dati_mancanti =
    "Doppio click per vedere in quali alimenti mancano i dati (esame effettuato solo per gli alimenti dove la "
    "quantità, nella finestra di destra, è <> da 0)";

std::string unita(int p) {
    const int tipo = tipo_par_raz.at(p), slot = slot_par_raz.at(p);
    std::string u = unita_par_tot.at(tipo).at(slot);
    if (!vista.grafico.GroupPush3D9 && p != 1) u = unita_par.at(tipo).at(slot);
    return unita_al_chilo(u);
}

// Blanks that bring `misurato`, at the label's font, to 100 twips short of
// the gauges: as many as the room takes, also past the sixty of spazi_nomi
// (a wide window), so that every row's unit ends at the same place.
std::string spazi_di_allineamento(const ui::Label& l, const std::string& misurato) {
    const int quanti = lung_spazi_nomi > 0 ? lung_spazi_nomi : 60;
    larg_spazi_nomi = static_cast<std::int16_t>(CInt(l.TextWidth(std::string(static_cast<std::size_t>(quanti), ' '))));
    const double spazio = gauge_grafico[1].Left() - l.TextWidth(misurato) - 100;
    if (spazio <= 0 || larg_spazi_nomi <= 0) return "";
    return std::string(static_cast<std::size_t>(CLng(spazio * quanti / larg_spazi_nomi)), ' ');
}
}  // namespace

void Param_output() {
    proteggi("Param_output", [] {
        const auto& g = vista.grafico;
        riga_param_output = prima_voce_maschera[3];
        n_param_nascosti = 0;
        n_param_nascosti = static_cast<float>(percorri_righe([&](int i, int p) {
            ui::Label& l = lab_grafico.at(i);
            const int tipo = tipo_par_raz.at(p), slot = slot_par_raz.at(p);
            const std::string u = unita(p);
            par_riga_grafico.at(i) = static_cast<std::int16_t>(p);
            colora(l, 11);
            if (tipo == 4) {
                l.ForeColor(rosso);
                if (g.GroupPush3D13 && (slot == 16 || slot == 23 || slot == 24)) l.ForeColor(blu);
            }
            std::string sinistra, destra;
            if (p > n_param_raz) {
                l.ForeColor(blu);
                if (!oltre_elenco(p)) {
                    const int k = p - n_param_raz;
                    sinistra = nome_riga_corn.at(k);
                    destra = suffisso_riga_corn.at(k);
                }
            } else {
                l.ToolTipText("");
                if (par_dato_mancante.at(p) == 1) {
                    colora(l, 19);
                    l.ToolTipText(suggerimento_dati_mancanti);
                }
                sinistra = modo_nomi_masc[5] == 2 ? nome_par.at(tipo).at(slot) : nome_breve_par.at(tipo).at(slot);
                if (rapporto_attivo(p)) {
                    const int q = riferimento(p);
                    sinistra += "/";
                    destra = nome_breve_par.at(tipo_par_raz.at(q)).at(slot_par_raz.at(q));
                } else {
                    destra = u;
                }
            }
            l.Caption(sinistra + spazi_di_allineamento(l, sinistra + destra) + destra);
        }));
    });
}

}  // namespace mangora
