#include "platform/ui/qt/vista_menu.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

#include "platform/ui/qt/conversioni_qt.h"
#include "platform/ui/qt/renderer.h"

namespace mangora::ui::qt {

VistaMenu::VistaMenu(Menu& m, bool con_menu, QWidget* genitore) : m_(m) {
    if (con_menu) {
        menu_ = new QMenu(genitore);
        azione_ = menu_->menuAction();
        // Opening the menu is its Click, before its items show.
        connect(menu_, &QMenu::aboutToShow, this, [this] {
            Renderer::esegui([&] { m_.Click(); });
            if (m_.WindowList()) elenca_finestre();
        });
    } else {
        azione_ = new QAction(genitore);
        connect(azione_, &QAction::triggered, this, [this] {
            Renderer::esegui([&] { m_.Click(); });
            aggiorna();
        });
    }
    azione_->setObjectName(testo_qt(m.Name()));
    if (menu_) menu_->setObjectName(azione_->objectName());
    m_.vista(this);
    aggiorna();
}

VistaMenu::~VistaMenu() {
    if (m_.vista() == this) m_.vista(nullptr);
    if (menu_) delete menu_;
    else delete azione_;
}

void VistaMenu::aggiorna() {
    azione_->setText(testo_qt(m_.Caption()));
    azione_->setSeparator(m_.Caption() == "-");
    azione_->setEnabled(m_.Enabled());
    azione_->setVisible(m_.Visible());
    azione_->setCheckable(m_.Checked());
    azione_->setChecked(m_.Checked());
}

// The open child windows of the main frame, after the item's own entries.
void VistaMenu::elenca_finestre() {
    for (QAction* a : finestre_) {
        menu_->removeAction(a);
        a->deleteLater();
    }
    finestre_.clear();
    if (!area) return;
    for (QMdiSubWindow* s : area->subWindowList()) {
        if (s->isHidden()) continue;
        QAction* a = menu_->addAction(s->windowTitle());
        a->setCheckable(true);
        a->setChecked(s == area->activeSubWindow());
        connect(a, &QAction::triggered, area, [zona = QPointer<QMdiArea>(area), s] {
            if (zona) zona->setActiveSubWindow(s);
        });
        finestre_.push_back(a);
    }
}

}  // namespace mangora::ui::qt
