#pragma once
// The herd values of a lactating-cow group, asked when such a category is
// typed: milk production (q per head and year), live weight at body
// condition score 3 (kg), fat and protein of the bulk milk (% w/v).
#include <optional>

namespace mangora {

struct ValoriMandria {
    double produzione = 0, peso = 0, grasso = 0, proteine = 0;
};

// Shows the values (90, 650, 3.5, 3.25 where a stored one is not above 0)
// and, on Yes, asks each again until it lies in its range. The values to
// write after a No or four valid answers; none when an answer is cancelled.
std::optional<ValoriMandria> dialogo_mandria(ValoriMandria memorizzati);
// The group's live weight at its body condition score from the weight at score 3.
double peso_vivo_al_bcs(double peso_bcs3, double bcs);

}  // namespace mangora
