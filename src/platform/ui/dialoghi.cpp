/*
 * Keeps the one backend pointer that dialoghi() hands out and InputBox goes through; it is not
 * owned, so whoever installs a backend keeps it alive until another replaces it.
 */
#include "platform/ui/dialoghi.h"

#include <stdexcept>

namespace mangora::ui {

namespace {
Dialoghi* backend = nullptr;

class SenzaAvanzamento : public Avanzamento {
public:
    bool passo(int) override { return true; }
};
}  // namespace

std::unique_ptr<Avanzamento> Dialoghi::avanzamento(const std::string&, const std::string&, int) {
    return std::make_unique<SenzaAvanzamento>();
}

Dialoghi& dialoghi() {
    if (!backend) throw std::logic_error("nessun backend dei dialoghi installato");
    return *backend;
}

Dialoghi* imposta_dialoghi(Dialoghi* d) {
    Dialoghi* prima = backend;
    backend = d;
    return prima;
}

std::string InputBox(const std::string& prompt, const std::string& titolo, const std::string& predefinito) {
    // A cancel and an empty answer both come back as ""; a caller that must tell them apart asks
    // input_box itself.
    return dialoghi().input_box(prompt, titolo, predefinito).value_or("");
}

}  // namespace mangora::ui
