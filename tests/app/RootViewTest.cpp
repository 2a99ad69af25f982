/*
 * Tests the root view's layout and navigation over a fake model. Width picks the layout: from 760
 * a sidebar and top bar, below it a compact header with a menu. Both share one selection, so rows,
 * tiles, menu entries, crest and search end in a change of selection, which swaps the current
 * screen; the tests recognise that screen by its object name. ShownRootView shows the view at a
 * given size, and selectedRows reads which sidebar rows are lit.
 */
#include "app/RootView.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "FakeShellModel.h"
#include "app/CompactHeader.h"
#include "app/DestinationPlaceholder.h"
#include "app/ProfileCrestButton.h"
#include "app/SidebarPanel.h"
#include "app/TopBar.h"
#include "ui/OrvaneSidebarRow.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// The root view alone, as the window's content at a given width.
struct ShownRootView {
    explicit ShownRootView(int width, int height = 800) : view(model) {
        OrvaneTheme::applyScheme(&view, true);
        view.resize(width, height);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    template <typename T = QWidget>
    T* child(const char* name) {
        return view.findChild<T*>(QString::fromLatin1(name));
    }

    // The model comes first because the view is built over it and must be destroyed before it.
    testing::FakeShellModel model;
    RootView view;
};

// Relies on the sidebar having a row for each navigation destination. The result is empty while
// settings is selected, and more than one entry would mean that an old row was left lit.
std::vector<RootDestination> selectedRows(const SidebarPanel& sidebar) {
    std::vector<RootDestination> selected;
    for (const RootDestination destination : navigationDestinations()) {
        if (sidebar.row(destination)->isSelected()) {
            selected.push_back(destination);
        }
    }
    return selected;
}

TEST(RootView, WideFrom760WithThe222PointSidebar) {
    ShownRootView shown(760);
    EXPECT_EQ(shown.view.layoutKind(), ShellLayoutKind::wide);
    auto* today = shown.child("nav-today");
    ASSERT_NE(today, nullptr);
    EXPECT_TRUE(today->isVisible());
    EXPECT_EQ(shown.view.sidebar()->width(), 222);
    // The bar gets the width the sidebar leaves: 760 - 222 = 538.
    EXPECT_EQ(shown.view.topBar()->width(), 760 - 222);
    EXPECT_FALSE(shown.view.compactHeader()->isVisible());
    // The crest stays on screen at the narrowest wide width.
    const QWidget* crest = shown.view.topBar()->crestButton();
    // The mapped point is the crest's right edge in the view's coordinates.
    EXPECT_LE(crest->mapTo(&shown.view, QPoint(crest->width(), 0)).x(), 760);
    EXPECT_EQ(selectedRows(*shown.view.sidebar()), std::vector{RootDestination::today});
    EXPECT_EQ(shown.view.currentScreen()->objectName(), QStringLiteral("destination-today"));
}

TEST(RootView, Below760TheCompactHeaderKeepsTheSelectionAndTheTypedSearch) {
    ShownRootView shown(760);
    QTest::mouseClick(shown.child("nav-goals"), Qt::LeftButton, {}, QPoint(100, 20));
    ASSERT_EQ(shown.view.selection(), RootDestination::goals);
    QTest::keyClicks(shown.view.topBar()->searchField(), QStringLiteral("fire cape"));

    // One point below the limit is enough to switch; 760 itself is still wide.
    shown.view.resize(759, 800);
    EXPECT_EQ(shown.view.layoutKind(), ShellLayoutKind::compact);
    EXPECT_FALSE(shown.child("nav-today")->isVisible());
    EXPECT_TRUE(shown.view.compactHeader()->isVisible());
    EXPECT_TRUE(shown.child("compact-menu")->isVisible());
    EXPECT_EQ(shown.view.selection(), RootDestination::goals);
    EXPECT_EQ(shown.view.compactHeader()->title(), QStringLiteral("Goals"));
    EXPECT_TRUE(shown.view.currentScreen()->isVisible());
    EXPECT_EQ(shown.view.currentScreen()->objectName(), QStringLiteral("destination-goals"));

    shown.view.resize(1000, 800);
    EXPECT_EQ(shown.view.layoutKind(), ShellLayoutKind::wide);
    // The text was typed before the bar was hidden, so this shows that a layout change keeps it.
    EXPECT_EQ(shown.view.searchText(), QStringLiteral("fire cape"));
    EXPECT_EQ(selectedRows(*shown.view.sidebar()), std::vector{RootDestination::goals});
}

TEST(RootView, FooterSettingsTileShowsSettingsWithNoRowSelected) {
    ShownRootView shown(1280);
    auto* settings = shown.child<QAbstractButton>("footer-settings");
    ASSERT_NE(settings, nullptr);
    settings->click();
    EXPECT_EQ(shown.view.selection(), RootDestination::settings);
    // Settings is not among the sidebar rows, so the old row must go dark and no other may light
    // up.
    EXPECT_TRUE(selectedRows(*shown.view.sidebar()).empty());
    EXPECT_EQ(shown.view.currentScreen()->objectName(), QStringLiteral("destination-settings"));
    // The compact header names it although its menu does not list it.
    EXPECT_EQ(shown.view.compactHeader()->title(), QStringLiteral("Settings"));

    // The codex tile does have a row of its own, which lights up just as if it had been clicked.
    shown.child<QAbstractButton>("footer-codex")->click();
    EXPECT_EQ(selectedRows(*shown.view.sidebar()), std::vector{RootDestination::codex});
}

TEST(RootView, CompactMenuListsEveryDestinationSettingsIncludedAndNavigates) {
    ShownRootView shown(740, 820);
    ASSERT_EQ(shown.view.layoutKind(), ShellLayoutKind::compact);
    QMenu menu;
    // Filling a menu of the test's own gives the entries without opening the real popup.
    shown.view.compactHeader()->populateMenu(menu);
    QStringList titles;
    for (const QAction* action : menu.actions()) {
        titles << action->text();
    }
    EXPECT_EQ(titles, (QStringList{"Today", "Sessions", "Tools", "Plans", "Goals", "Library", "Account", "Settings"}));
    // Entry 3, counted from 0, is "Plans", whose destination is called routines.
    menu.actions()[3]->trigger();
    EXPECT_EQ(shown.view.selection(), RootDestination::routines);
    EXPECT_EQ(shown.view.compactHeader()->title(), QStringLiteral("Plans"));
    shown.view.compactHeader()->crestButton()->click();
    EXPECT_EQ(shown.view.selection(), RootDestination::profile);
    // The narrow layout has no sidebar footer: Settings is reached from the menu.
    menu.findChild<QAction*>(QStringLiteral("menu-settings"))->trigger();
    EXPECT_EQ(shown.view.selection(), RootDestination::settings);
    EXPECT_EQ(shown.view.compactHeader()->title(), QStringLiteral("Settings"));
    EXPECT_TRUE(shown.view.currentScreen()->isVisible());
    EXPECT_EQ(shown.view.currentScreen()->objectName(), QStringLiteral("destination-settings"));
}

// A window shorter than the sidebar (a large scale factor on a small screen)
// scrolls the sidebar, so its footer's Settings tile stays reachable.
TEST(RootView, AShortWideWindowScrollsTheSidebarToItsFooter) {
    ShownRootView shown(1280, 420);
    ASSERT_EQ(shown.view.layoutKind(), ShellLayoutKind::wide);
    auto* scroll = shown.child<QScrollArea>("sidebar-scroll");
    ASSERT_NE(scroll, nullptr);
    // The scroll range is computed when the layout runs, so events are processed before it is
    // read.
    QApplication::processEvents();
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    auto* settings = shown.child<QAbstractButton>("footer-settings");
    scroll->ensureWidgetVisible(settings);
    // The tile's rectangle in viewport coordinates; it must lie wholly inside after scrolling.
    const QRect shownArea(settings->mapTo(scroll->viewport(), QPoint(0, 0)), settings->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(shownArea));
    settings->click();
    EXPECT_EQ(shown.view.selection(), RootDestination::settings);
}

TEST(RootView, SearchReturnOpensTheLibraryAndCtrlFFocusesTheField) {
    ShownRootView shown(1280);
    QLineEdit* search = shown.view.topBar()->searchField();
    // hasFocus() is true only in the active window, so activation has to come first.
    shown.view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.view));
    // Focus starts on another widget so that Ctrl+F has to move it.
    shown.child("nav-sessions")->setFocus();
    QTest::keyClick(&shown.view, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(search->hasFocus());
    // Return navigates even though nothing was typed.
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(shown.view.selection(), RootDestination::codex);
    EXPECT_EQ(search->text(), QString());

    shown.view.topBar()->crestButton()->click();
    EXPECT_EQ(shown.view.selection(), RootDestination::profile);
    shown.child<QAbstractButton>("command-palette-open")->click();
    EXPECT_TRUE(shown.model.isCommandPalettePresented().get());
}

TEST(RootView, CrestHelpFollowsTheActiveProfile) {
    ShownRootView shown(1280);
    EXPECT_EQ(shown.view.topBar()->crestButton()->toolTip(), QStringLiteral("Open Profile for Orvane RS"));
    PlayerProfile profile;
    profile.name = "Main";
    // The blanks around the text are stripped for the tooltip, and it wins over the name "Main".
    profile.rsn = " Lynx Titan ";
    profile.isActive = true;
    // Setting the list updates both crests at once, with no events processed in between.
    shown.model.profiles().set({profile});
    EXPECT_EQ(shown.view.topBar()->crestButton()->toolTip(), QStringLiteral("Open Profile for Lynx Titan"));
    EXPECT_EQ(shown.view.compactHeader()->crestButton()->toolTip(), QStringLiteral("Open Profile for Lynx Titan"));
}

TEST(RootView, OpensOnTheInitialSelection) {
    testing::FakeShellModel model;
    // The view is never shown: the selection, the screen and the lit row are in place once the
    // constructor returns.
    RootView view(model, RootDestination::tools);
    EXPECT_EQ(view.selection(), RootDestination::tools);
    EXPECT_EQ(view.currentScreen()->objectName(), QStringLiteral("destination-tools"));
    EXPECT_TRUE(view.sidebar()->row(RootDestination::tools)->isSelected());
}

TEST(RootView, ShortcutTextsUseTheDesktopsKeyNames) {
    // Static, so it can be checked before a view exists.
    EXPECT_EQ(TopBar::nativeShortcutText(QKeySequence(Qt::CTRL | Qt::Key_K)), QStringLiteral("Ctrl+K"));
    ShownRootView shown(1280);
    EXPECT_EQ(shown.child("command-palette-open")->toolTip(), QStringLiteral("Command palette (Ctrl+K)"));
    EXPECT_EQ(shown.child("mini-panel-toggle")->toolTip(), QStringLiteral("Toggle mini panel (Ctrl+Alt+E)"));
}

}  // namespace
}  // namespace orvane
