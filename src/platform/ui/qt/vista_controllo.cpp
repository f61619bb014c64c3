#include "platform/ui/qt/vista_controllo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "platform/ui/qt/conversioni_qt.h"
#include "platform/ui/qt/renderer.h"

namespace mangora::ui::qt {

namespace {

QRect rettangolo(const Control& c) { return QRect(px(c.Left()), px(c.Top()), px(c.Width()), px(c.Height())); }

int pulsante_mouse(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

// Mouse and key events that a widget ignores pass on to its parent: they
// belong to the control under the mouse, or with the focus, only.
bool passato_da_altro(QObject* o, QWidget* proprio, QEvent* e) {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
        return QApplication::focusWidget() && o != QApplication::focusWidget();
    auto* m = static_cast<QMouseEvent*>(e);
    QWidget* sotto = QApplication::widgetAt(m->globalPosition().toPoint());
    while (sotto && !sotto->property(proprieta_controllo).toBool()) sotto = sotto->parentWidget();
    return sotto && sotto != proprio;
}

}  // namespace

void VistaControllo::aggiorna() {
    if (!w_) return;
    applicando_ = true;
    if (!allineata_) w_->setGeometry(rettangolo(c_));
    else w_->setFixedHeight(px(c_.Height()));
    w_->setVisible(c_.Visible());
    w_->setEnabled(c_.Enabled());
    w_->setToolTip(testo_qt(c_.ToolTipText()));
    w_->setFont(font_qt(c_.Font()));
    applica();
    applicando_ = false;
}

void VistaControllo::focus() {
    if (w_) fuoco_dal_programma(w_);
}

// A dropped list closes when its control loses the focus. Qt's lists stay
// open over a focus given from code, and one that closed later would hand
// the keyboard back to the list opened before it, not to the control
// the program chose. The list of the control being focused, or one
// holding it, stays.
void fuoco_dal_programma(QWidget* w) {
    auto dentro = [](QWidget* figlio, const QWidget* avo) {
        for (; figlio; figlio = figlio->parentWidget())
            if (figlio == avo) return true;
        return false;
    };
    for (QWidget* p; (p = QApplication::activePopupWidget()) && !dentro(p, w) && !dentro(w, p);)
        if (!p->close()) break;
    w->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
}

void VistaControllo::metti(QWidget* w, bool allineata) {
    w_ = w;
    allineata_ = allineata;
    w_->setObjectName(testo_qt(c_.Index() < 0 ? c_.Name() : c_.Name() + "(" + std::to_string(c_.Index()) + ")"));
    w_->setProperty(proprieta_controllo, true);
    w_->installEventFilter(this);
    if (w_->focusProxy()) w_->focusProxy()->installEventFilter(this);
    w_->setMouseTracking(true);
    c_.vista(this);
    aggiorna();
}

void VistaControllo::colori(QPalette::ColorRole sfondo, QPalette::ColorRole testo) {
    QPalette p = w_->palette();
    p.setColor(sfondo, colore_qt(c_.BackColor()));
    // A control disabled itself shows the style's grey text, so that it does
    // not look usable; one in a disabled window or panel keeps its colour.
    const QColor colore = colore_qt(c_.ForeColor());
    p.setColor(QPalette::Active, testo, colore);
    p.setColor(QPalette::Inactive, testo, colore);
    p.setColor(QPalette::Disabled, testo,
               c_.Enabled() ? colore : QApplication::palette(w_).color(QPalette::Disabled, testo));
    // Check and option boxes fill their background with the button role.
    if (sfondo == QPalette::Window && qobject_cast<QAbstractButton*>(w_))
        p.setColor(QPalette::Button, colore_qt(c_.BackColor()));
    w_->setPalette(p);
}

bool VistaControllo::dentro(const QWidget* w) const {
    for (; w; w = w->parentWidget())
        if (w == w_) return true;
    return false;
}

bool VistaControllo::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            if (passato_da_altro(o, w_, e)) return false;
            break;
        default: break;
    }
    switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            int codice = codice_tasto(k->key());
            int maiuscole = stato_maiuscole(k->modifiers());
            if (codice) {
                int prima = codice;
                Renderer::esegui([&] { c_.KeyDown(codice, maiuscole); });
                if (codice == 0 && prima != 0) return true;
                bool preso = false;
                Renderer::esegui([&] { preso = tasto(codice, maiuscole); });
                if (preso) return true;
            }
            int ascii = 0;
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) ascii = 13;
            else if (k->key() == Qt::Key_Escape) ascii = 27;
            else if (k->key() == Qt::Key_Backspace) ascii = 8;
            else if (!k->text().isEmpty() && k->text()[0].isPrint()) ascii = k->text()[0].unicode();
            if (ascii) {
                int prima = ascii;
                Renderer::esegui([&] { c_.KeyPress(ascii); });
                if (ascii == 0) return true;
                if (ascii != prima) {
                    // The handler changed the character: type that one instead.
                    if (auto* le = qobject_cast<QLineEdit*>(o)) le->insert(QString(QChar(ascii)));
                    return true;
                }
            }
            break;
        }
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(e);
            int codice = codice_tasto(k->key());
            if (codice) Renderer::esegui([&] { c_.KeyUp(codice, stato_maiuscole(k->modifiers())); });
            break;
        }
        // A control with parts (an editable combo box) hears focus from each.
        case QEvent::FocusIn:
            if (!con_focus_) {
                con_focus_ = true;
                Renderer::esegui([&] { c_.GotFocus(); });
            }
            break;
        // A list dropped open, a window of the control's own or a menu taking
        // the keyboard for a while is no loss of focus: the control keeps it.
        case QEvent::FocusOut:
            if (static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason ||
                (QApplication::focusWidget() && QApplication::focusWidget()->window()->windowType() == Qt::Popup))
                break;
            if (con_focus_ && !dentro(QApplication::focusWidget())) {
                con_focus_ = false;
                Renderer::esegui([&] { c_.LostFocus(); });
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            auto* sorgente = qobject_cast<QWidget*>(o);
            QPoint p = sorgente ? sorgente->mapTo(w_->window(), m->position().toPoint()) : m->position().toPoint();
            p -= w_->mapTo(w_->window(), QPoint(0, 0));
            float x = twips(p.x()), y = twips(p.y());
            int maiuscole = stato_maiuscole(m->modifiers());
            if (e->type() == QEvent::MouseMove) {
                Renderer::esegui([&] { c_.MouseMove(pulsante_mouse(m->buttons()), maiuscole, x, y); });
            } else if (e->type() == QEvent::MouseButtonPress) {
                Renderer::esegui([&] { c_.MouseDown(pulsante_mouse(m->button()), maiuscole, x, y); });
            } else {
                Renderer::esegui([&] { c_.MouseUp(pulsante_mouse(m->button()), maiuscole, x, y); });
                if (clic_dal_mouse() && m->button() == Qt::LeftButton && w_->rect().contains(p))
                    Renderer::esegui([&] { c_.Click(); });
            }
            break;
        }
        case QEvent::MouseButtonDblClick: Renderer::esegui([&] { c_.DblClick(); }); break;
        default: break;
    }
    return false;
}

}  // namespace mangora::ui::qt
