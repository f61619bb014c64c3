#include "support/applicazione_qt.h"

#include <QApplication>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/cartella_programma.h"

namespace mangora::test {

std::unique_ptr<QApplication> applicazione_qt(int larghezza, int altezza) {
    // One file per process: tests run in parallel.
    auto config = cartella_uscita_test() / ("schermo_offscreen_" + std::to_string(::getpid()) + ".json");
    std::ofstream(config) << R"({"screens": [{"name": "schermo", "x": 0, "y": 0, "width": )" << larghezza
                          << R"(, "height": )" << altezza
                          << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    // The platform as the process had it comes back once the application
    // has read the file, which is gone then.
    const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
    const bool impostata = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.string().c_str());
    static int argc = 1;
    static char nome[] = "mangora_test";
    static char* argv[] = {nome, nullptr};
    auto app = std::make_unique<QApplication>(argc, argv);
    // The off-screen platform has read its screens by now.
    std::filesystem::remove(config);
    if (impostata) qputenv("QT_QPA_PLATFORM", piattaforma);
    else qunsetenv("QT_QPA_PLATFORM");
    return app;
}

}  // namespace mangora::test
