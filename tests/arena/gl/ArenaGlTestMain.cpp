// The GL tests need a real X server and OpenGL: they start their own Xvfb and
// use Mesa's software rasteriser, so pixels are the same on every machine.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>
#include <QApplication>

#include "support/VirtualDisplay.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    orvane::testing::VirtualDisplay display;
    const char* ci = std::getenv("CI");
    const bool strict = ci != nullptr && std::strcmp(ci, "true") == 0;
    if (!display.start(QStringLiteral("1024x768x24"))) {
        if (strict) {
            std::fprintf(stderr, "orvane_arena_tests: Xvfb could not be started, and CI needs these tests\n");
            return 1;
        }
        std::fprintf(stderr, "orvane_arena_tests: skipped: no Xvfb to draw the arena on\n");
        ::testing::GTEST_FLAG(filter) = "-*";
        return RUN_ALL_TESTS();
    }
    qputenv("DISPLAY", display.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    // The drills and models the build made, as the application finds them beside itself.
    if (qEnvironmentVariableIsEmpty("ORVANE_RESOURCES")) {
        qputenv("ORVANE_RESOURCES", ORVANE_BUILT_RESOURCES);
    }
    qunsetenv("WAYLAND_DISPLAY");
    // No Qt::AA_ShareOpenGLContexts: as in the application, the first GL view makes the shared context.
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
