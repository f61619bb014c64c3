#include "main_window/funzione_non_disponibile.h"

#include "core/avvisi.h"

namespace mangora {

void funzione_non_disponibile(const std::string& comando) {
    avviso(std::string(testo_non_disponibile) + "\r\r" + comando, "Avviso");
}

}  // namespace mangora
