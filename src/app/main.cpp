// Entry point of Mangora: Qt draws the forms; the start-up sequence leaves
// the launcher in front of the minimised main window.
#include "core/avvio.h"
#include "platform/ui/ambiente.h"
#include "platform/ui/qt/renderer.h"

int main(int argc, char** argv) {
    using namespace mangora;
    ui::qt::Applicazione applicazione(argc, argv);
    try {
        Main();
    } catch (const ui::FineProgramma&) {
        return 0;
    }
    return applicazione.esegui();
}
