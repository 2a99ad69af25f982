// The anchor of the idle-memory figure: an empty Qt Widgets window of the
// application's default size (its backing store grows with it), shown and
// left idle, built with the same Qt as the application.
#include <QApplication>
#include <QWidget>

#include "features/shell/ShellLayout.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(orvane::ShellLayout::defaultWindowWidth, orvane::ShellLayout::defaultWindowHeight);
    window.show();
    return application.exec();
}
