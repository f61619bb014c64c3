#pragma once
// The program started on a copy of the shipped folder and drawn by Qt off
// screen, its main window maximised as a start command leaves it, and the
// screenshot of its main window that a user would see. A box that a test
// did not script fails it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include <QApplication>

#include "platform/ui/qt/renderer.h"
#include "support/applicazione_qt.h"
#include "support/avvio_programma.h"
#include "support/cartella_programma.h"
#include "support/dialoghi_scriptati.h"
#include "core/stato_programma.h"

namespace mangora::test {

// Saves the main window with its mask windows for review (build/test-output),
// and finds any shown button, of the mask windows or of the main window's
// tool strip, that has neither picture nor caption (outside the workspaces
// the panel's buttons stand empty and disabled, as the idle main window
// leaves them), and any mask window that lies outside the main window's
// work area with no scroll bar to reach it.
void fotografa(ui::qt::Renderer& r, const char* nome);

// The program started, its main window maximised as a start command leaves it.
class ProgrammaQt : public ::testing::Test {
protected:
    struct Azzera {
        Azzera() { azzera_stato_programma(); }
    };
    explicit ProgrammaQt(int larghezza = 1280, int altezza = 1024);
    // Lets Qt draw what the program changed.
    static void aspetta() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    // A new ration set with its group "Vacche", the shipped feeds 1..n
    // added to it and the workspace open again.
    void set_di_alimenti_spediti(int n);
    // Keys typed into the ration mask's row of each feed, found by its
    // code ({code, keys}), as a user types them.
    static void digita_quantita(std::initializer_list<QuantitaAlimento> tasti);
    // Feed 1 of the shipped feed database opened for correction, as the
    // search window hands it to the main window.
    static void apri_alimento_spedito();
    // The requirement masks of the first group of a new ration set.
    void fabbisogni_del_primo_gruppo();
    Azzera azzera;
    CartellaProgramma cartella;
    std::unique_ptr<QApplication> app;
    ui::qt::Renderer renderer;
    DialoghiScriptati boxes;  // over the Qt boxes
};

}  // namespace mangora::test
