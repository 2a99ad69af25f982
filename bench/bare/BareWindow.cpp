// The anchor of the idle-memory figure: an empty Qt Widgets window, shown
// and left idle, built with the same Qt as the application.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1100, 720);
    window.show();
    return application.exec();
}
