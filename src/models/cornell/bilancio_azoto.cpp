// The rumen nitrogen balance, rows 0 to 13 of the table: the nitrogen
// recycled to the rumen from the crude protein of the ration; what the NSC
// bacteria find as peptides and ammonia against what they need; the ammonia
// left to the SC bacteria against theirs. When the shown ammonia balance of
// the SC bacteria is negative the bacteria lack nitrogen: row 12 warns that
// the synthesis is overestimated, and the bacterial protein that reaches the
// animal is later cut to the share of their need that the nitrogen covers.
#include <string>

#include "engine/stato.h"
#include "models/cornell/corsa.h"
#include "models/griglia_modelli.h"
#include "models/razione_modelli.h"
#include "platform/numeri.h"

namespace mangora::cornell_passi {

using namespace modelli;

namespace {

// The integer part (towards minus infinity), without decimals, with its unit after it.
std::string intero(double v, const char* unita) { return Format(Int(v), 0) + unita; }

}  // namespace

void bilancio_azoto(CorsaCornell& k) {
    const double pg = apporto(2), ss = apporti[1];
    const double p = pg / ss / 10;  // crude protein, % of the dry matter
    k.n_riciclato = (pg / 6.25) * 0.01 * (121.7 - 12.01 * p + 0.3235 * p * p);

    const double Np = k.peptidi_n_captati, Nr = k.peptidi_n_richiesti, Nrec = k.n_riciclato;
    const double A = riga_modello(17) / 6.25;  // ammonia N of the degraded fraction A
    // Bacterial N: 62.5 % crude protein in the mass, 1/6.25 of it nitrogen.
    const double n_nsc = riga_modello(25) * 0.625 / 6.25, n_sc = riga_modello(26) * 0.625 / 6.25;

    cella(0, 1, "BILANCIO N (g)");
    celle(1, 1, {"N disponibile", "N richiesto", "Differenza"});
    cella(2, 0, "Batteri NSC");
    riga_fixed(3, " Peptidi (N)", {Np, Nr, Np - Nr});
    riga_fixed(4, " N-NH3 da batt", {Np - Nr});
    riga_fixed(5, " N-NH3 da raz.", {A});
    riga_fixed(6, " N-NH3 riciclo", {Nrec});
    cella(7, 0, " N-NH3 rumine");
    k.a = cella_ripresa(7, 1, A + Nrec + (Np - Nr));
    k.b = cella_ripresa(7, 2, n_nsc - Nr);
    cella_fixed(7, 3, k.a - k.b);
    cella(8, 0, "Batteri SC");
    cella(9, 0, " N-NH3");
    k.c = cella_ripresa(9, 1, k.a - k.b);
    k.d = cella_ripresa(9, 2, n_sc);
    cella_fixed(9, 3, k.c - k.d);

    // Column 2 of rows 10 and 11 emptied when it has no value, so that no
    // earlier ration's percentage is read as this one's.
    cella(10, 0, "Bil. peptidi");
    cella(10, 1, intero(Np - Nr, " g/d"));
    cella(10, 2, Np > 0 ? intero(100 * (Np - Nr) / Np, " %") : std::string());
    cella(11, 0, "Bilancio N");
    cella(11, 1, intero(k.c - k.d, " g/d"));
    k.n_disponibile = Np + A + Nrec;
    k.n_richiesto = Nr + k.b + k.d;
    cella(11, 2,
          k.n_richiesto > 0 ? intero(100 * (k.n_disponibile - k.n_richiesto) / k.n_richiesto, "%") : std::string());

    // A warning only: the masses of the bacteria stay what they are, so that
    // no supply built on them turns negative and reads as a supply.
    if (k.c - k.d < 0)
        celle(12, 1, {"N carente", "Sintesi batteri", "sovrastimate"});
    else
        modelli::svuota_celle(12, 0, 3);
    celle(13, 1, {"Tradizionale", "CNCPS       "});
}

}  // namespace mangora::cornell_passi
