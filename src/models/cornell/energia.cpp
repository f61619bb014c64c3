// Energy values from the digestible nutrients, each shown from the apparent
// (column 1) and from the true digestibility (column 2): total digestible
// nutrients, digestible energy, the INRA metabolizable energy and milk feed
// unit, the NRC net energy for lactation (rows 37 to 41); the apparent ones
// become the ration's supplies 114, 110, 111 and 112. Then the closing rows:
// the model rows moved down by four under the four rows of this model.
#include "core/valori_nutritivi/notazione.h"
#include "engine/stato.h"
#include "models/cornell/corsa.h"
#include "models/griglia_modelli.h"
#include "models/razione_modelli.h"
#include "parameters/stato.h"
#include "ration_view/stato.h"

namespace mangora::cornell_passi {

using namespace modelli;
using notazione::dividi;

void energia(CorsaCornell& k) {
    const double ss = apporti[1], pg = apporto(2), grassi = apporto(3), fibra = apporto(4);
    // Digestible protein and carbohydrates plus 2.25 times the digestible fat, g.
    const double digeribili = pg + k.CHOg + 2.25 * grassi - k.fecP - k.fecC - 2.25 * k.fecF;
    const double digeribili_veri = digeribili + k.protE + 2.25 * k.fatE + k.protB + 2.25 * k.fatB;

    // TDN, % of the dry matter, as the cells show it.
    cella(37, 0, "TDN  % ss");
    const double TDNa = cella_ripresa(37, 1, digeribili / (10 * ss));
    const double TDNt = cella_ripresa(37, 2, digeribili_veri / (10 * ss));

    riga_fixed(38, "ED   Mcal/kg ss", {0.04409 * TDNa, 0.04409 * TDNt});

    // Crude fibre in kg and crude protein in g, each over the organic matter in kg.
    const double correzione = 0.8417 - dividi(0.099 * fibra, k.OM) - dividi(0.000196 * pg, k.OM) + 0.02652;
    const double EMa = 0.04409 * TDNa * correzione, EMt = 0.04409 * TDNt * correzione;
    riga_fixed(39, "EM-INRA Mcal/kgss", {EMa, EMt});
    riga_fixed(40, "ENl-NRC Mcal/kgss", {0.0245 * TDNa - 0.12, 0.0245 * TDNt - 0.12});

    // Gross energy, Mcal per kg of dry matter, from the % of crude protein,
    // fat, crude fibre and nitrogen-free extract; without the extract in the
    // list that term counts 0.
    const double estrattivi = modelli::pos(101) > 0 ? apporto(101) : 0;
    const double GE = 0.2392345 * (0.234 * pg / (10 * ss) + 0.404 * grassi / (10 * ss) + 0.204 * fibra / (ss / 100) +
                                   0.173 * estrattivi / (ss / 100));
    const double UFLa = EMa * (0.463 + dividi(0.24 * EMa, GE)) / 1.73;
    const double UFLt = EMt * (0.463 + dividi(0.24 * EMt, GE)) / 1.73;
    riga_fixed(41, "UFL-INRA U/kgss", {UFLa, UFLt});

    apporto(114) = UFLa * ss;
    apporto(110) = TDNa * ss / 100;
    apporto(111) = EMa * ss * 4.18;
    apporto(112) = (0.0245 * TDNa - 0.12) * ss;
}

void righe_modello_finali(const CorsaCornell& k) {
    // Descending, so that each row is read before it is overwritten.
    for (int r = static_cast<int>(n_righe_modello); r >= 5; --r) riga_modello(r) = riga_modello(r - 4);
    fabbisogni_attivi[n_param_raz + 1] = static_cast<float>(k.peptidi_n_richiesti);
    fabbisogni_attivi[n_param_raz + 2] = static_cast<float>(k.n_richiesto);
    riga_modello(1) = k.peptidi_n_captati;
    riga_modello(2) = k.n_disponibile;
    riga_modello(3) = k.T * quota_sintesi(k);
    riga_modello(4) = k.D;
}

}  // namespace mangora::cornell_passi
