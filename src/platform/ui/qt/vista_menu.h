#pragma once
// The view of a menu item: an action, with a menu of its own when it holds
// items or lists the child windows of the main frame.
#include <QObject>
#include <vector>

#include "platform/ui/controlli.h"

class QAction;
class QMdiArea;
class QMenu;
class QWidget;

namespace mangora::ui::qt {

class VistaMenu : public QObject, public Vista {
public:
    VistaMenu(Menu& m, bool con_menu, QWidget* genitore);
    ~VistaMenu() override;
    void aggiorna() override;
    QAction* azione() const { return azione_; }
    QMenu* menu() const { return menu_; }
    // The client area whose windows a window list shows.
    QMdiArea* area = nullptr;

private:
    void elenca_finestre();
    Menu& m_;
    QAction* azione_ = nullptr;
    QMenu* menu_ = nullptr;
    std::vector<QAction*> finestre_;
};

}  // namespace mangora::ui::qt
