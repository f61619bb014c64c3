// The supply and requirement columns and the refresh of every column.
// Reads the supplies, requirements and quantities of the engine, the
// ration mask's unit toggles and the window's views; writes the cells, the
// requirement boxes (in their display form) and divisore_apporti.
#include <cmath>
#include <optional>

#include "core/avvisi.h"
#include "core/stato.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "masks/formato.h"
#include "masks/stato.h"
#include "masks/visualizza.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "platform/numeri_locale.h"
#include "ration_view/caselle_fabbisogni.h"
#include "ration_view/colonne.h"
#include "ration_view/grafico.h"
#include "ration_view/stato.h"
#include "ration_view/viste.h"
#include "sets/stato.h"

namespace mangora {

namespace {
constexpr const char* msg_apporti_nulli = "Apporti nulli. Impostare quantità.";
constexpr const char* msg_fabbisogno_nullo = "Fabbisogno s.s. nullo. Impostare.";

// A divisor that stays 0: the message, and the column is not painted.
bool divisore_nullo(const char* messaggio) {
    if (divisore_apporti != 0) return false;
    avviso(messaggio, "Messaggio");
    valore_modificato = 0;
    return true;
}

// The supply column's divisor, in the order of its steps; S the dry-matter reference.
double divisore_dei_apporti(double S) {
    const auto& g = vista.grafico;
    const bool in_kg = vista.maschera.GroupPush3D2, formula = modo_formula == 1;
    const bool razione_intera = mix_in_modifica == 0 || g.GroupPush3D12;
    const double ss = apporti[1];
    double d = 1;
    if (g.GroupPush3D7) {
        d = in_kg ? ss : tot_kg_tq;
        if (razione_intera) {
            if (!formula) d = ss;
            else if (S > 0) d = 100 * ss / S;
        }
    }
    if (g.GroupPush3D8) {
        if (in_kg && S > 0) d = 100 * ss / S;
        if (!in_kg && ss > 0) d = 100 * tot_kg_tq / ss;
        if (razione_intera && S > 0) d = formula ? 100 * tot_kg_tq / S : 100 * ss / S;
    }
    if (d == 0) d = fabbisogni_attivi[1];
    return d;
}

double divisore_dei_fabbisogni(double S) {
    const auto& g = vista.grafico;
    const double ss = fabbisogni_attivi[1];
    double d = 1;
    if (g.GroupPush3D7) d = ss;
    if (g.GroupPush3D8) {
        d = mix_in_modifica == 1 ? tot_kg_tq_mix : tot_kg_tq;
        if (S > 0 && ss > 0) d = ss * d / S;
        if (modo_formula == 1) d = 100;
    }
    if (d == 0) d = ss;
    return d;
}

}  // namespace

void aggiorna_risultati() {
    if (vista.maschera.GroupPush3D3) return;
    Label_fabbis();
    Label_apporti();
    label_delta();
    Label_escrezione();
    Out_results();
    grafico.mostra_griglia_indicatori();
}

void Label_apporti() {
    proteggi("Label_apporti", [] {
        const auto& g = vista.grafico;
        if (mix_attivo == 0 && modo_formula == 1) ss_totale_mix = apporti[1];
        grafico.Label129.Visible(false);
        if (vista.maschera.GroupPush3D3) return;
        if (g.GroupPush3D8) Label_fabbis();
        const double S = g.GroupPush3D8 ? riferimento_ss(true) : apporti[1];
        divisore_apporti = divisore_dei_apporti(S);
        if (divisore_nullo(msg_apporti_nulli)) return;
        const bool conc = vista_concentrazione();
        percorri_righe([&](int i, int p) {
            ui::Label& cella = lab_grafico.at(30 + i);
            double v = apporti.at(p);
            // A model row is shown in the unit of its label in every view: the
            // powers of ten, references and fields at its position belong to the
            // parameters appended after the list.
            if (p > n_param_raz) return cella.Caption(v == 0 || oltre_elenco(p) ? "0" : testo_cella(v, 30 + i));
            if (senza_apporto(p)) return cella.Caption("");
            if (g.GroupPush3D3 && p > 1 && !g.GroupPush3D9 && apporti.at(p) > 0) v = apporti_foraggi.at(p);
            if (v == 0 || oltre_elenco(p)) return cella.Caption("0");
            if (conc && p > 1) v = in_concentrazione(v, p);
            // A reference with no supply gives no ratio: the row shows 0, not the bare amount.
            const std::optional<double> in_vista = rapporti_e_lisina(v, p, [](int k) { return apporti.at(k); });
            if (!in_vista) return cella.Caption("0");
            v = *in_vista;
            if (p == 1) v = S;
            if (g.GroupPush3D3 && g.GroupPush3D9 && p > 1 && apporti.at(p) > 0)
                v = 100 * apporti_foraggi.at(p) / apporti.at(p);
            cella.Caption(testo_cella(v, 30 + i));
        });
    });
}

void Label_fabbis() {
    proteggi("Label_fabbis", [] {
        const double S = riferimento_ss(false);
        divisore_apporti = divisore_dei_fabbisogni(S);
        if (divisore_nullo(msg_fabbisogno_nullo)) return;
        const bool conc = vista_concentrazione();
        percorri_righe([&](int i, int p) {
            // The parameters and the first two model rows carry a requirement.
            const bool riga_modello = n_righe_modello > 0 && (p == n_param_raz + 1 || p == n_param_raz + 2);
            double v = 0;
            if (p <= n_param_raz) {
                v = fabbisogni_attivi.at(p);
                if (conc && p > 1) v = in_concentrazione(v, p);
                v = rapporti_e_lisina(v, p, [](int k) { return fabbisogni_attivi.at(k); }).value_or(0);
            } else if (riga_modello) {
                v = fabbisogni_attivi.at(p);  // in its label's unit, as the supply
            }
            const std::string testo = formato_maschera(v);
            double letto = 0;
            leggi_numero_locale(testo, letto);
            colora(txt_grafico.at(i), letto < 0 ? 24 : 20);
            appoggio = testo;
            formatta_dato1(i);
        });
    });
}

}  // namespace mangora
