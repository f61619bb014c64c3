#pragma once
// The views of the controls: one widget for each kind of control (a timer
// runs on a QTimer and has none).
#include <memory>

#include "platform/ui/controllo.h"

class QWidget;

namespace mangora::ui::qt {

// The view of a control, its widget a child of `genitore`; `striscia` for a
// picture box docked along the top of its form. Menus have views of their own.
std::unique_ptr<Vista> vista_di_controllo(Control& c, QWidget* genitore, bool striscia);

}  // namespace mangora::ui::qt
