/*
 * Opens the application window on a small screen at scale 2 and checks that it fits, takes the
 * compact layout and lets the settings page scroll. The fixture builds the models over a temporary
 * folder; the test then shows the window, picks settings through the root view and measures the
 * page that results.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "ShellTestEnvironment.h"
#include "app/ApplicationWindow.h"
#include "app/QtMainThreadExecutor.h"
#include "app/RootView.h"
#include "foundation/ThreadPoolExecutor.h"
#include "foundation/UserDefaults.h"
#include "model/DevAppModel.h"
#include "model/shell/DevAppShellModel.h"
#include "screens/settings/SettingsPage.h"

namespace orvane {
namespace {

// CTest runs these under Xvfb on a 1440 × 900 screen with QT_SCALE_FACTOR=2
// (tests/CMakeLists.txt): 720 × 450 points. Anywhere else they have nothing to check.
class WindowAtScaleTwo : public ::testing::Test {
protected:
    // The initialisers lean on the order of the members below: the folder, executors and defaults
    // are built before the models that take them, and destroyed after them.
    WindowAtScaleTwo()
        : defaults_(std::filesystem::path(dir_.path().toStdString()) / "defaults.json"),
          appModel_(DevAppModelMode::preview, DevAppModelCollaborators::production(
                                                  main_, worker_, std::filesystem::path(dir_.path().toStdString()))),
          model_(appModel_, &defaults_) {}

    void SetUp() override {
        // Both conditions must hold, or the test is skipped; the fixture's members have been built
        // by then.
        if (QGuiApplication::platformName() != QStringLiteral("xcb") || qgetenv("QT_SCALE_FACTOR") != "2") {
            GTEST_SKIP() << "needs the Xvfb screen at scale 2";
        }
    }

    QTemporaryDir dir_;
    testing::UnitTestingFlag notUnderTest_{nullptr};
    QtMainThreadExecutor main_;
    ThreadPoolExecutor worker_{1};
    UserDefaults defaults_;
    DevAppModel appModel_;
    DevAppShellModel model_;
};

TEST_F(WindowAtScaleTwo, TheWindowFitsTheScreenAndSettingsScrolls) {
    ApplicationWindow window(model_);
    const QRect free = window.screen()->availableGeometry();
    ASSERT_EQ(window.screen()->devicePixelRatio(), 2.0);
    // Geometry is in points, not pixels: 900 pixels at a ratio of 2 give 450 points.
    ASSERT_LE(free.height(), 450);
    // Both the first size and the smallest fit, with room left for a title bar.
    EXPECT_LE(window.width(), free.width());
    EXPECT_LE(window.height(), free.height() - 32);
    EXPECT_LE(window.minimumWidth(), window.width());
    EXPECT_LE(window.minimumHeight(), window.height());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The frame geometry takes in the window manager's decoration, which the sizes compared above
    // leave out.
    EXPECT_TRUE(free.contains(window.frameGeometry())) << window.frameGeometry().height();

    RootView* root = window.rootView();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->layoutKind(), ShellLayoutKind::compact);
    root->setSelection(RootDestination::settings);
    auto* settings = qobject_cast<SettingsPage*>(root->currentScreen());
    ASSERT_NE(settings, nullptr);
    // Lets pending layout work run first, since the scroll range read below depends on it.
    QApplication::processEvents();
    // The page is taller than the window and scrolls to its end.
    auto* scroll = settings->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // A maximum of 0 would mean the whole page fits and there is nothing to scroll.
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(root->mapTo(&window, QPoint(0, root->height())).y(), window.height());
}

}  // namespace
}  // namespace orvane
