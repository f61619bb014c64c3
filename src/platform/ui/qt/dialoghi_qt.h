#pragma once
// The program's boxes and common dialogs drawn by Qt.
#include <QStringList>

#include "platform/ui/dialoghi.h"

namespace mangora::ui::qt {

class DialoghiQt : public Dialoghi {
public:
    void beep() override;
    // OK-only boxes closed with Esc answer OK; boxes with Cancel answer
    // Cancel; the Yes/No box cannot be escaped or closed.
    int messaggio(const Messaggio& m) override;
    std::optional<std::string> input_box(const std::string& prompt, const std::string& titolo,
                                         const std::string& predefinito) override;
    std::optional<std::string> input_password(const std::string& prompt, const std::string& titolo) override;
    std::optional<std::string> file(const RichiestaFile& r) override;
    std::optional<Carattere> carattere(const Carattere& iniziale) override;
    std::optional<ColoreBGR> colore(ColoreBGR iniziale) override;
    std::optional<ColoreBGR> colore_titolato(ColoreBGR iniziale, const std::string& titolo) override;
    bool stampante() override;
    // A modal progress bar with "Annulla" (Esc too), drawn at most ten times
    // a second so that it costs the task little.
    std::unique_ptr<Avanzamento> avanzamento(const std::string& testo, const std::string& titolo, int totale) override;
};

// "Descrizione|*.a;*.b|Altro|*.c" as Qt's name filters: "Descrizione (*.a *.b)", "Altro (*.c)".
QStringList filtri_qt(const std::string& filtro);

}  // namespace mangora::ui::qt
