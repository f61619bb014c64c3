#pragma once
// The window of a form: a QMainWindow with its client area for the main
// frame, a sub-window of that area for a child, a window of its own
// otherwise; its controls' views and its menus.
#include <memory>

#include "platform/ui/form.h"

class QMdiArea;
class QWidget;

namespace mangora::ui::qt {

class FinestraForm : public VistaForm {
public:
    virtual QWidget* finestra() const = 0;
    // The client area of the main frame (nullptr for other forms).
    virtual QMdiArea* area() const = 0;
    virtual QWidget* widget_di(const Control& c) const = 0;
    // Runs events until the form is hidden (a modal Show); FineProgramma
    // when End stopped the loops meanwhile.
    virtual void attendi() = 0;
};

// Draws a loaded form; a child goes into `area_principale`.
std::unique_ptr<FinestraForm> crea_finestra(Form& f, QMdiArea* area_principale);

}  // namespace mangora::ui::qt
