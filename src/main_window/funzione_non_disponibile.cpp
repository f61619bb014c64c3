#include "main_window/funzione_non_disponibile.h"

#include "core/avvisi.h"

namespace mangora {

void funzione_non_disponibile(const std::string& comando) {
    std::string testo = testo_non_disponibile;
    if (!comando.empty()) testo += "\r\r" + comando;
    avviso(testo, "Avviso");
}

}  // namespace mangora
