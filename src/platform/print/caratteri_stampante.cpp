#include "platform/print/caratteri_stampante.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace mangora::print {

namespace {
std::optional<std::vector<std::string>> famiglie_fisse;
}

std::vector<std::string> famiglie_caratteri_stampante() {
    if (famiglie_fisse) return *famiglie_fisse;
    std::vector<std::string> famiglie;
    if (!QGuiApplication::instance()) return famiglie;
    for (const QString& f : QFontDatabase::families()) famiglie.push_back(f.toStdString());
    return famiglie;
}

void imposta_famiglie_caratteri_stampante(std::optional<std::vector<std::string>> famiglie) {
    famiglie_fisse = std::move(famiglie);
}

}  // namespace mangora::print
