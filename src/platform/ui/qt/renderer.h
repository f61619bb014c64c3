#pragma once
// The Qt side of the forms. One Renderer, made after the QApplication,
// installs the Qt dialog backend, the screen's size and resolution, text
// measures, the modal wait (a nested event loop), the drawing of every
// form that gets loaded, Qt's Italian texts and the rule that only End
// ends the program; its destruction undoes all of it. Each control
// gets one widget kept in step with the model both ways: model changes
// redraw it, user input raises the model's events. Forms must outlive the
// Renderer (the program's forms are global).
#include <functional>
#include <memory>

class QApplication;
class QWidget;

namespace mangora::ui {
class Form;
class Control;
}  // namespace mangora::ui

namespace mangora::ui::qt {

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The window of a drawn form and the widget of a control (nullptr when
    // not drawn).
    QWidget* finestra(const Form& f) const;
    QWidget* widget(const Control& c) const;

    // Runs a call from Qt into the forms: End stops every event loop; an
    // error that no handler caught is shown in a box and the program goes on.
    static void esegui(const std::function<void()>& f);
    // True once End has run.
    static bool finito();

    struct Impl;

private:
    std::unique_ptr<Impl> d_;
};

// The program's Qt application and its renderer, so that `main` touches no
// Qt of its own.
class Applicazione {
public:
    Applicazione(int& argc, char** argv);
    ~Applicazione();
    // Runs the event loop until End; its exit code.
    int esegui();

private:
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace mangora::ui::qt
