#pragma once
// Shared state of the species configuration and requirement models.
#include <string>

namespace mangora {

// The active nutritionist profile: key "nome" of the species tables' rows.
inline std::string tecnico_attivo;

void azzera_stato_requirements();  // tests start from here

}  // namespace mangora
