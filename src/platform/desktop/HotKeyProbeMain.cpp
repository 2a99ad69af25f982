// Installs Ctrl+Alt+E in an X11 client and prints "toggle" for each press,
// so a test can drive the global hot key with xdotool under Xvfb.
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <string_view>

#include "foundation/CommandLineUsage.h"

#include "platform/GlobalHotKeyMatch.h"
#include "platform/desktop/X11GlobalHotKey.h"

int main(int argc, char** argv) {
    const orvane::CommandLineUsage usage(
        "Usage: orvane-hotkey-probe\n"
        "\n"
        "Installs the global hot key (Ctrl+Alt+E) in an X11 session, prints \"ready N\"\n"
        "with the install status, then \"toggle\" for each press; quits after 30 s.\n");
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        return orvane::CommandLineUsage::asksForHelp(argument)
                   ? usage.showHelp()
                   : usage.refuse("Unknown option: " + std::string(argument));
    }
    QGuiApplication app(argc, argv);
    orvane::X11GlobalHotKey hotKey;
    const auto status = hotKey.install(orvane::GlobalHotKeyMatch::controlAltE, [] {
        std::printf("toggle\n");
        std::fflush(stdout);
    });
    std::printf("ready %d\n", static_cast<int>(status));
    std::fflush(stdout);
    // A safety net: the test stops the probe long before this.
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    return app.exec();
}
