// Digestible, metabolisable and net energy of the feed for pigs from its
// proximate analysis (Mcal/kg DE and NE, MJ/kg ME).
#include "core/valori_nutritivi/notazione.h"
#include "core/valori_nutritivi/valori_nutritivi.h"

namespace mangora {

using namespace notazione;

void calcola_energia_suini() {
    C(40) = 0.0119 * I(2) + 3.851 + 0.0382 * I(3) - 0.0885 * I(4) - 0.0263 * I(5);
    C(41) = C(40) * 4.184 * 0.96;
    C(39) = (C(40) * 0.703 * 4.18 - 0.0041 * I(2) + 0.0066 * I(3) - 0.0041 * I(4) + 0.002 * I(11)) / 4.18;
}

}  // namespace mangora
