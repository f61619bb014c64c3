// The protein that reaches the animal: the efficiency of the bacterial
// synthesis per kg of organic matter, from the feeds' own digestible organic
// matter and from what this model ferments (rows 14, 15, 17); the degraded
// and undegraded protein supplies replaced by the model's (121, 122); how
// much of the crude protein, carbohydrates, organic and dry matter the rumen
// digests (rows 18 to 21); each feed's undegraded protein digested in the
// intestine, the amino acids of bacteria and feeds (159 to 170), and the
// metabolizable protein (187).
#include <algorithm>
#include <string>

#include "core/valori_nutritivi/notazione.h"
#include "engine/stato.h"
#include "models/cornell/corsa.h"
#include "models/griglia_modelli.h"
#include "models/razione_modelli.h"
#include "models/stato.h"
#include "platform/numeri_locale.h"
#include "sets/stato.h"

namespace mangora::cornell_passi {

using namespace modelli;
using notazione::dividi;

namespace {

// Bacterial true protein: 60 % of their crude protein, itself 62.5 % of their mass.
double proteina_vera_batteri(double batteri) { return batteri * 0.625 * 0.6; }

// A percentage in the "fixed" format with " %" after it.
std::string percento(double v) { return formato_fixed(v) + " %"; }

}  // namespace

void digestione_ruminale(CorsaCornell& k) {
    const double B = riga_modello(27), ss = apporti[1];
    k.OM = ss - apporto(5);
    const double DC = riga_modello(13) + riga_modello(14) + riga_modello(15) + riga_modello(16);
    const double MOF = DC + (riga_modello(17) + riga_modello(18) + riga_modello(19) + riga_modello(20)) / 1000;
    // With the undegraded protein the feeds give, before it is replaced below.
    const double dOMt = apporto(108) - apporto(122) / 1000 - apporto(3) / 1000;

    // A cell without a value is emptied, so that no earlier ration's number stays.
    cella(14, 0, "Effic. batteri");
    if (k.OM > 0) {
        cella_fixed(14, 1, B / k.OM);
        cella_fixed(14, 2, B / k.OM);
        cella(14, 3, "g batt/kg SO");
        cella_fixed(15, 1, 0.625 * B / k.OM);
        cella_fixed(15, 2, 0.625 * B / k.OM);
        cella(15, 3, "g prot/kg SO");
    } else {
        svuota_celle(14, 1, 3);
        svuota_celle(15, 1, 3);
    }
    if (MOF > 0) {
        cella_fixed(17, 2, 0.625 * B / MOF);
        cella(17, 3, "g prot/kg MOF");
    } else {
        svuota_celle(17, 2, 3);
    }
    if (dOMt > 0)
        cella_fixed(17, 1, 0.625 * B / dOMt);
    else
        cella(17, 1, {});

    apporto(121) = riga_modello(17) + riga_modello(18) + riga_modello(19) + riga_modello(20);
    apporto(122) = apporto(2) - apporto(121);

    cella(18, 0, "PG by-pass");
    if (apporto(2) > 0)
        cella_fixed(18, 2, 100 * (apporto(2) - apporto(124) - apporto(121)) / apporto(2));
    else
        cella(18, 2, {});
    cella(18, 3, "% PG (senza C)");
    cella(19, 0, "Dg.rumine CHO");
    cella(19, 2, percento(100 * dividi(DC, ss - apporto(5) - apporto(2) / 1000 - apporto(3) / 1000)));
    cella(20, 0, "Dg.rumine SO");
    cella(20, 2, percento(100 * dividi(DC + apporto(121) / 1000, k.OM)));
    cella(21, 0, "Dg.rumine ss");
    cella(21, 2, percento(100 * (DC + apporto(121) / 1000) / ss));
}

void proteina_intestinale(const CorsaCornell& k) {
    const double E = k.peptidi_sfuggiti;
    // The escaping peptides of the whole ration, weighted by their constant,
    // spread over its dry matter: each feed's value is per kg, so that the
    // amino acids below take them in once over the ration, as D does.
    const double E_per_kg = cost_corn_19 * dividi(E, apporti[1]);
    for (int i = 1; i <= n_alimenti; ++i) {
        if (!(kg_ss[i] > 0)) continue;
        const float d1 = valore(i, 118) - riga_alimento(i, 18);
        const float d2 = valore(i, 119) - riga_alimento(i, 19);
        const float d3 = valore(i, 120) - riga_alimento(i, 20);
        riga_alimento(i, 17) =
            static_cast<float>(cost_corn_16 * d1 + cost_corn_17 * d2 + cost_corn_18 * d3 + E_per_kg);
    }

    const double B = riga_modello(27);
    apporto(170) = 0;
    apporto(187) = 0;
    for (int aa = 159; aa <= 169; ++aa) {
        if (modelli::pos(aa) == 0) continue;
        double& s = apporto(aa);
        // 90 % of the amino acids of the bacterial true protein and of each
        // feed's digestible undegraded protein, in the feed's own proportion.
        s = proteina_vera_batteri(B) * aa_batteri_corn[aa - 158] * 0.9;
        for (int j = 1; j <= n_alimenti; ++j) {
            const double kg = kg_ss[j], pg = valore(j, 2);
            if (kg > 0 && pg > 0) s += valore(j, aa) / pg * (riga_alimento(j, 17) * kg) * 0.9;
        }
        apporto(170) += s;
    }
}

double quota_sintesi(const CorsaCornell& k) {
    if (!(k.n_richiesto > 0)) return 1;
    return std::clamp(k.n_disponibile / k.n_richiesto, 0.0, 1.0);
}

void proteina_metabolizzabile(CorsaCornell& k) {
    // The escaping peptides are protein already: weighted by their
    // constant, not turned into protein again.
    k.T = proteina_vera_batteri(riga_modello(27));
    k.D = cost_corn_16 * (apporto(118) - riga_modello(18)) + cost_corn_17 * (apporto(119) - riga_modello(19)) +
          cost_corn_18 * (apporto(120) - riga_modello(20)) + cost_corn_19 * k.peptidi_sfuggiti;
    apporto(187) = k.T * quota_sintesi(k) + k.D;
}

}  // namespace mangora::cornell_passi
