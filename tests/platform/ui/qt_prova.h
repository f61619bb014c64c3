#pragma once
// What the Qt tests share: an application on the off-screen display,
// keys typed into a widget and the mouse on it.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace mangora::ui {

struct Applicazione {
    int argc = 1;
    char nome[16] = "prova_qt";
    char* argv[2] = {nome, nullptr};
    QApplication app{argc, argv};
};

inline void tasto(QWidget* w, int key, const QString& testo = {}, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent giu(QEvent::KeyPress, key, m, testo);
    QApplication::sendEvent(w, &giu);
    QKeyEvent su(QEvent::KeyRelease, key, m, testo);
    QApplication::sendEvent(w, &su);
}

// One mouse event with the left button at a point of the widget.
inline void mouse(QWidget* w, QEvent::Type tipo, QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier) {
    Qt::MouseButtons premuti = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    Qt::MouseButton pulsante = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(tipo, QPointF(p), QPointF(w->mapToGlobal(p)), pulsante, premuti, m);
    QApplication::sendEvent(w, &e);
}

}  // namespace mangora::ui
