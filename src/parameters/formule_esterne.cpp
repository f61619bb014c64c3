#include "parameters/formule_esterne.h"

namespace mangora {

void formule_esterne_alimenti(int) {}
void formule_esterne_fabbisogni(int) {}

}  // namespace mangora
