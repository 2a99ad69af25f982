// Installs the global hot key in an X11 client and prints "toggle" for each
// press, so a test can drive it with xdotool under Xvfb.
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

#include "screens/hotkey/GlobalHotKeyMonitor.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const auto status = orvane::GlobalHotKeyMonitor::install([] {
        std::printf("toggle\n");
        std::fflush(stdout);
    });
    std::printf("ready %d\n", static_cast<int>(status));
    std::fflush(stdout);
    // A safety net: the test stops the probe long before this.
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    return app.exec();
}
