// Requirement recalculation from the ration. Reads the supplies, the
// group's numeric characteristics at their positions, its requirements in
// the theoretical view and the characteristics window's "=" and "rz"
// toggles; writes fabbisogni_ricalc.
#include "requirements/ricalcolo.h"

#include <cmath>

#include "core/avvisi.h"
#include "core/stato.h"
#include "core/valori_nutritivi/classi.h"
#include "engine/stato.h"
#include "main_window/stato.h"
#include "parameters/stato.h"
#include "platform/numeri.h"
#include "requirements/modelli/fabbisogni.h"
#include "requirements/modelli/modelli.h"
#include "requirements/stato.h"

namespace mangora {

using fabbisogni::ricalcolato;

namespace {

// Protein of a lactating cow: maintenance (scurf, urine, faeces), milk and
// body change, with the allowance for younger cows, through the NRC 2001
// relations of the ration's supplies.
void proteine_vacca_in_lattazione(double ss) {
    const double parto = dati_animali[campo_ordine_parto];
    const double f = parto < 2 ? 1.25 : parto < 4 ? 1.1 : 1;
    const double peso = dati_animali[campo_peso_vivo];
    const double pn_desquamazione = 0.2 * std::pow(peso, 0.67) * f;
    const double pm_desquamazione = 0.3 * std::pow(peso, 0.6) * f;
    const double pn_urinaria = 2.75 * std::pow(peso, 0.5) * f;
    const double pm_urinaria = 4.1 * std::pow(peso, 0.5) * f;
    double variazione = 0;
    if (dati_animali[campo_giorni_lattazione] >= 80 && parto >= 2 && parto < 5) variazione = 130;
    if (categoria_attiva.substr(0, 1) != "2") return;

    const double pn_fecale = 65 * (0.33 * ss);
    variazione = 257 * dati_animali[campo_var_peso] + variazione;
    if (variazione < -187) variazione = -187;
    // Pregnancy and growth protein are not recomputed: 0.
    ProteineNrc p;
    p.pn_mantenimento = pn_urinaria + pn_desquamazione + pn_fecale;
    p.pm_endogena = 11.8 * 0.4 * ss / 0.67;
    p.pm_mantenimento = p.pm_endogena + pm_urinaria + pm_desquamazione;
    p.proteina_latte = 0.95 * 10 * dati_animali[campo_latte] * dati_animali[campo_proteine_latte];
    p.pm_variazione_peso = variazione;
    Fabb_pgnrc_ricalc(p);
    if (ricalcolato(2) < 120 * apporti[1]) ricalcolato(2) = singola(120 * ss);
}

}  // namespace

void fabbis_ricalc() {
    proteggi("fabbis_ricalc", [] {
        const double ss = apporti[pos_par_raz[1]];
        if (ss <= 0) return;
        if (!vista.grafico.GroupPush3D4 || (mix_in_modifica == 1 && !vista.grafico.GroupPush3D12)) {
            avviso("Non procedo nel ricalcolo se gli apporti non sono della razione totale (attivo tasto rz) con i "
                   "fabbisogni base (attivo tasto =)",
                   "Avvertimento");
            return;
        }
        for (int codice : {122, 104, 102, 105, 10, 2, 121})
            if (pos_par_raz[codice] == 0) {
                avviso("Non procedo perchè non è attivo uno dei seguenti parametri : PG, Zuc, F/C, NDFd, NSCc, "
                       "PGdegr, PGbypass",
                       "Avvertimento");
                return;
            }
        for (int r = 1; r <= n_param_raz; ++r) fabbisogni_ricalc[r] = 0;
        if (classi::maiuscolo(specie_attiva) == "BOVINI") proteine_vacca_in_lattazione(ss);
        ricalcolato(1) = singola(apporti[1]);
        for (int codice : {114, 109, 112, 115, 171, 172})
            ricalcolato(codice) = fabbisogni_attivi[pos_par_raz[codice]];
        if (aggancio_aggiorna_risultati) aggancio_aggiorna_risultati();
    });
}

}  // namespace mangora
