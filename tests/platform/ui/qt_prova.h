#pragma once
// What the Qt tests share: an application on the off-screen display and
// keys typed into a widget.
#include <QApplication>
#include <QKeyEvent>

namespace mangora::ui {

struct Applicazione {
    int argc = 1;
    char nome[16] = "prova_qt";
    char* argv[2] = {nome, nullptr};
    QApplication app{argc, argv};
};

inline void tasto(QWidget* w, int key, const QString& testo = {}) {
    QKeyEvent giu(QEvent::KeyPress, key, Qt::NoModifier, testo);
    QApplication::sendEvent(w, &giu);
    QKeyEvent su(QEvent::KeyRelease, key, Qt::NoModifier, testo);
    QApplication::sendEvent(w, &su);
}

}  // namespace mangora::ui
