// Entry point of Mangora: Qt draws the forms; the launcher greets the user
// in front of the main window.
#include "main_window/internet.h"
#include "main_window/mdi_alimenti.h"
#include "platform/ui/qt/renderer.h"

int main(int argc, char** argv) {
    using namespace mangora;
    ui::qt::Applicazione applicazione(argc, argv);
    try {
        Internet.Show();
        MDIalimenti.Load();
        MDIalimenti.WindowState(ui::vbMinimized);
        Internet.Show();
    } catch (const ui::FineProgramma&) {
        return 0;
    }
    return applicazione.esegui();
}
