/*
 * Checks what the main window does on being shown, with a fake model counting bootstrap calls. The
 * unit-testing flag is set before the window is built in each test: "1" must give a bare
 * placeholder, any other tried value the real shell. The last test drives the palette command
 * through its QAction, with no key press.
 */
#include "app/ApplicationWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QScreen>
#include <QTest>

#include "FakeShellModel.h"
#include "ShellTestEnvironment.h"
#include "app/RootView.h"

namespace orvane {
namespace {

TEST(ApplicationWindow, UnderATestHostShowsOnlyAPlaceholderAndNeverBootstraps) {
    testing::UnitTestingFlag flag("1");
    testing::FakeShellModel model;
    // Asks for profile setup on purpose: a shell that did start would have reason to open a
    // dialog, which gives the QDialog check below its meaning.
    model.needsProfileSetup().set(true);
    ApplicationWindow window(model);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.showsPlaceholder());
    EXPECT_EQ(window.findChild<RootView*>(), nullptr);
    const QWidget* placeholder = window.findChild<QWidget*>(QStringLiteral("test-host-placeholder"));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->size(), QSize(1, 1));
    EXPECT_EQ(model.bootstrapCalls, 0);
    EXPECT_EQ(window.findChild<QDialog*>(), nullptr);
}

TEST(ApplicationWindow, OtherFlagValuesShowTheShellAndBootstrapOnceAcrossShowings) {
    // The null pointer stands for an unset variable; "0" and "true" show that being set, or
    // sounding true, is not enough.
    for (const char* value : {static_cast<const char*>(nullptr), "0", "true"}) {
        testing::UnitTestingFlag flag(value);
        testing::FakeShellModel model;
        ApplicationWindow window(model);
        // 1280 × 800 and no smaller than 360 × 640 where the screen has room;
        // never larger than the screen's free area.
        const QRect free = window.screen()->availableGeometry();
        // The exact sizes are expected only with 16 pixels to spare in width and 40 in height; on
        // smaller screens just the upper bounds are checked.
        if (free.width() >= 1296 && free.height() >= 840) {
            EXPECT_EQ(window.size(), QSize(1280, 800));
            EXPECT_EQ(window.minimumSize(), QSize(360, 640));
        } else {
            EXPECT_LE(window.width(), free.width());
            EXPECT_LE(window.height(), free.height());
            EXPECT_LE(window.minimumHeight(), window.height());
        }
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_NE(window.rootView(), nullptr);
        // A second showing must not bootstrap again, so the count stays at 1.
        window.hide();
        window.show();
        EXPECT_EQ(model.bootstrapCalls, 1) << (value ? value : "(unset)");
    }
}

TEST(ApplicationWindow, CommandPaletteCommandSetsTheFlagWithoutToggling) {
    testing::UnitTestingFlag flag(nullptr);
    testing::FakeShellModel model;
    ApplicationWindow window(model);
    auto* command = window.findChild<QAction*>(QStringLiteral("command-palette-command"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    command->trigger();
    // Triggered twice because a toggle would end at false here.
    command->trigger();
    EXPECT_TRUE(model.isCommandPalettePresented().get());
}

}  // namespace
}  // namespace orvane
