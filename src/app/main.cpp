// Entry point of Mangora.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle("Mangora");
    w.show();
    return app.exec();
}
