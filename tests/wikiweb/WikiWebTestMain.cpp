#include <gtest/gtest.h>

#include <QApplication>

// The web view tests run under Xvfb (the web engine does not paint
// offscreen); the engine shares the GL contexts, which Qt reads only before
// the application exists.
int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
