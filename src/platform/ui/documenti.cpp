/*
 * Opens documents through an installed opener, or through Qt's desktop services while that is
 * empty.
 */
#include "platform/ui/documenti.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace mangora::ui {

namespace {
ApriDocumento apri;
}  // namespace

ApriDocumento imposta_apri_documento(ApriDocumento a) { return std::exchange(apri, std::move(a)); }

bool apri_documento(const std::string& percorso) {
    if (apri) return apri(percorso);
    // fromLocalFile keeps a '#' in the name from starting a URL fragment.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(percorso)));
}

}  // namespace mangora::ui
