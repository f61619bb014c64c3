// The ration calculation: from the quantities of the active ration and the
// feed values of the set, the supplies of every position of the list, the
// forage supplies and the totals, with the mixes and the base ration as the
// current view wants them; then the mask caption, the models and the
// indicator grid. Its loops allocate nothing and touch no database. An
// arithmetic failure (the power of a negative weight, a product beyond single
// precision) stops it with its error before any supply holds other than a
// number.
#include <array>
#include <cmath>

#include "core/avvisi.h"
#include "core/valori_nutritivi/notazione.h"
#include "engine/razione.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "masks/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "requirements/stato.h"
#include "sets/stato.h"

namespace mangora {

namespace {

// Σ value × kg DM over the feeds with a quantity; each product in single
// precision added to the running sums in feed order. Four feeds share one
// pass over the positions, so the sums stay in registers between them.
void somma_alimenti() {
    const int n = n_alimenti, np = n_param_raz;
    const int riga_foraggi = pos_par_raz[102];
    std::array<int, ultimo_slot + 1> attivi;
    int na = 0;
    for (int i = 1; i <= n; ++i)
        if (kg_tq[i] > 0) attivi[na++] = i;
    int k = 0;
    for (; k + 4 <= na; k += 4) {
        const PerPosizione<float>* v[4];
        float kg[4], f[4];
        for (int q = 0; q < 4; ++q) {
            const int i = attivi[k + q];
            v[q] = &valori_alimenti[i];
            kg[q] = kg_ss[i];
            f[q] = riga_foraggi > 0 ? (*v[q])[riga_foraggi] : 0.0f;
        }
        for (int j = 2; j <= np; ++j) {
            const float p0 = (*v[0])[j] * kg[0], p1 = (*v[1])[j] * kg[1], p2 = (*v[2])[j] * kg[2],
                        p3 = (*v[3])[j] * kg[3];
            apporti[j] = apporti[j] + p0 + p1 + p2 + p3;
            apporti_foraggi[j] = apporti_foraggi[j] + p0 * f[0] + p1 * f[1] + p2 * f[2] + p3 * f[3];
        }
    }
    for (; k < na; ++k) {
        const int i = attivi[k];
        const PerPosizione<float>& v = valori_alimenti[i];
        const float kg = kg_ss[i];
        const float f = riga_foraggi > 0 ? v[riga_foraggi] : 0.0f;
        for (int j = 2; j <= np; ++j) {
            const float p = v[j] * kg;
            apporti[j] += p;
            apporti_foraggi[j] += p * f;
        }
    }
    // A product beyond single precision has left a non-number in its sum:
    // the sums go back to cleared and the calculation stops. One look per
    // position keeps the loops above free of tests.
    if (!apporti_numerici()) {
        for (int j = 2; j <= np; ++j) apporti[j] = apporti_foraggi[j] = 0;
        errore_overflow();
    }
}

void didascalia() {
    std::string& caption = vista.Label41.at(masc_attiva);
    const double capi = dati_animali[1];
    caption = "Alimenti - Totale " + testo_numero(Int(100 * tot_kg_tq) / 100) + " /capo - " +
              testo_numero(Int(100 * capi * tot_kg_tq) / 100) + " /gruppo";
    if (mix_in_modifica == 1 && !vista.maschera.GroupPush3D1 && !vista.maschera.GroupPush3D2)
        caption = "Alimenti - Totale " + testo_numero(Int(100 * tot_kg_ss) / 100);
}

void calcola() {
    const int np = n_param_raz;
    modello_calcolato = Modello::nessuno;
    const bool totali_razione = vista.maschera.GroupPush3D6 && mix_attivo == 0;
    for (int j = 2; j <= np; ++j) apporti[j] = apporti_foraggi[j] = escrezione_feci[j] = escrezione_urine[j] = 0;
    totali_alimenti();
    if (totali_razione && solo_somma == 0) {
        // The feeds already hold their mix shares: the supplies come from the base ration and the mixes.
        apporti[1] = 0;
        tot_kg_tq = 0;
    } else {
        // Basal metabolism after Kleiber; a negative live weight has no such power.
        const double kleiber = riga_cal_kl >= 1 ? 0.07 * notazione::potenza(dati_animali[campo_peso_vivo], 0.75) : 0;
        apporti[1] = tot_kg_ss;
        if (riga_cal_kl >= 1) apporti[riga_cal_kl] = kleiber;
        somma_alimenti();
    }
    if (solo_somma == 1) return;
    if (!vista.maschera.GroupPush3D6 && mix_attivo == 0 &&
        prima_voce_maschera[2] + riga_maschera - 1 <= n_righe_vis) {
        for (int j = 1; j <= np; ++j) {
            apporti_base[j] = apporti[j];
            apporti_base_foraggi[j] = apporti_foraggi[j];
        }
        tot_kg_tq_base = tot_kg_tq;
    }
    if (mix_in_modifica == 1) {
        metti_kg_mix();
        Calcola_mix_ss();
        if (masc_in_costruzione == 1) return;
    }
    if (mix_in_modifica == 0) Addmix(0);
    if (totali_razione) {
        for (int j = 1; j <= np; ++j) {
            apporti[j] += apporti_base[j];
            apporti_foraggi[j] += apporti_base_foraggi[j];
        }
        tot_kg_tq += tot_kg_tq_base;
    }
    if (vista.grafico.GroupPush3D12 && mix_in_modifica == 1) {
        const int m = n_alimenti + static_cast<int>(mix_attivo);
        tot_kg_tq_mix = kg_tq[m] + tot_kg_tq_base;
        apporti[1] = valori_alimenti[m][1] * kg_tq[m] + apporti_base[1];
        for (int j = 2; j <= np; ++j) {
            apporti[j] = apporti_base[j] + prodotto_singolo(valori_alimenti[m][j], kg_ss[m]);
            apporti_foraggi[j] = apporti_base_foraggi[j] + prodotto_singolo(valori_alimenti[m + 10][j], kg_ss[m]);
        }
        Addmix(0);
    }
    didascalia();
    if (vista.grafico.GroupPush3D13)
        chiama_aggancio(aggancio_cornell);
    else if (vista.grafico.SSRibbon2)
        chiama_aggancio(aggancio_Calcola_nrc_2001, 0);
    if (vista.grafico.Combo2 == "FabbR") chiama_aggancio(aggancio_fabbis_ricalc);
    if (modo_formula == 1) return;
    griglia_indicatori();
}

}  // namespace

void Calcola_raz() { proteggi("Calcola_raz", calcola); }

bool apporto_senza_modello(int codice) {
    // 188 net protein, 187 metabolizable protein.
    return codice == 188 || (codice == 187 && modello_calcolato == Modello::nessuno);
}

}  // namespace mangora
