#pragma once
// Opening a document (a feed's PDF sheet) in the viewer the desktop
// associates with its type. The program asks Qt's desktop services; tests
// install a recorder, so that nothing is ever shown.
#include <functional>
#include <string>

namespace mangora::ui {

// Opens the file at `percorso`; false when no viewer could open it.
using ApriDocumento = std::function<bool(const std::string& percorso)>;
// Installs an opener and returns the previous one (empty = the desktop's).
ApriDocumento imposta_apri_documento(ApriDocumento a);
bool apri_documento(const std::string& percorso);

}  // namespace mangora::ui
