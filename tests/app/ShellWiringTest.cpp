/*
 * Runs the real window over the real models in preview mode and checks that a request made in one
 * place shows up in the others. Commands, key presses and clicks change flags in the model or the
 * root view's selection, a sheet, palette or page opens in answer, and the tests look at both
 * ends. The fixture keeps its files in a temporary directory, and the tools tests steer the tab
 * through the defaults object that was also given to the shell model. Some changes arrive at once,
 * while others need the event loop to turn, so some checks process events first.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ShellTestEnvironment.h"
#include "app/ApplicationWindow.h"
#include "app/CompactHeader.h"
#include "app/QtMainThreadExecutor.h"
#include "app/RootView.h"
#include "features/account/AccountSkillOrder.h"
#include "features/tools/ToolsSectionChoice.h"
#include "foundation/ThreadPoolExecutor.h"
#include "foundation/UserDefaults.h"
#include "model/DevAppModel.h"
#include "model/shell/DevAppShellModel.h"
#include "screens/account/AccountPage.h"
#include "screens/audit/AccountAuditSheet.h"
#include "screens/codex/CAPlannerView.h"
#include "screens/hiscores/PrayerDrainView.h"
#include "screens/hiscores/XPToTargetView.h"
#include "screens/minipanel/MiniPanelController.h"
#include "screens/minipanel/MiniPanelWindow.h"
#include "screens/palette/CommandPaletteView.h"
#include "screens/sessions/SessionDetailPanel.h"
#include "screens/sessions/SessionListModel.h"
#include "screens/sessions/SessionsView.h"
#include "screens/settings/SettingsPage.h"
#include "screens/today/TodayAccountAuditPanel.h"
#include "screens/today/TodayDisclosureAction.h"
#include "screens/today/TodayView.h"
#include "screens/tools/ToolsTabView.h"
#include "screens/watchlist/GEWatchlistView.h"
#include "screens/watchlist/WatchlistItemRow.h"
#include "screens/watchlist/WatchlistRowGrid.h"
#include "ui/CoalescedRefresh.h"
#include "ui/OrvaneButton.h"

namespace orvane {
namespace {

// The real model in preview mode (sample data, no store) behind the real window.
class ShellWiringTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, not as listed here: the directory
    // and the executors exist before the models that take them. The defaults file and the model's
    // folder both lie in the temporary directory, so each test starts with a folder of its own.
    ShellWiringTest()
        : defaults_(std::filesystem::path(dir_.path().toStdString()) / "defaults.json"),
          appModel_(DevAppModelMode::preview, DevAppModelCollaborators::production(
                                                  main_, worker_, std::filesystem::path(dir_.path().toStdString()))),
          model_(appModel_, &defaults_) {}

    // Declared first and so destroyed last: the folder goes only after the models and defaults
    // that use it are gone. The models in turn go before the executors they were given.
    QTemporaryDir dir_;
    testing::UnitTestingFlag notUnderTest_{nullptr};
    QtMainThreadExecutor main_;
    ThreadPoolExecutor worker_{1};
    UserDefaults defaults_;
    DevAppModel appModel_;
    DevAppShellModel model_;
};

TEST_F(ShellWiringTest, CtrlKOpensThePaletteAndChoosingTheWatchlistShowsTools) {
    ApplicationWindow window(model_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    RootView* root = window.rootView();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->commandPalette(), nullptr);
    EXPECT_FALSE(root->commandPalette()->isVisible());

    // Both ends are checked: the flag in the model and the palette on screen.
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(appModel_.isCommandPalettePresented());
    ASSERT_TRUE(root->commandPalette()->isVisible());
    // It covers the whole window, not a corner of it.
    EXPECT_EQ(root->commandPalette()->geometry(), root->rect());

    QTest::keyClicks(root->commandPalette()->searchField(), QStringLiteral("GE watchlist"));
    QTest::keyClick(root->commandPalette()->searchField(), Qt::Key_Return);

    EXPECT_FALSE(root->commandPalette()->isVisible());
    EXPECT_FALSE(appModel_.isCommandPalettePresented());
    EXPECT_EQ(root->selection(), RootDestination::tools);
    // The cast gives null for a widget of another type, so this also shows that the real page is
    // there and no placeholder.
    auto* tools = qobject_cast<ToolsTabView*>(root->currentScreen());
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->section(), ToolsSection::watchlist);
    // The watchlist page over the preview's three watched items, not the empty state.
    auto* watchlist = qobject_cast<GEWatchlistView*>(tools->toolScreen());
    ASSERT_NE(watchlist, nullptr);
    QApplication::processEvents();
    ASSERT_NE(watchlist->grid(), nullptr);
    EXPECT_EQ(watchlist->grid()->rows().size(), 3u);
}

TEST_F(ShellWiringTest, TheProfileDestinationShowsTheAccountPageWithThePreviewSnapshot) {
    ApplicationWindow window(model_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    RootView* root = window.rootView();
    ASSERT_NE(root, nullptr);

    root->setSelection(RootDestination::profile);
    auto* page = qobject_cast<AccountPage*>(root->currentScreen());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->state().currentSnapshot.has_value());
    EXPECT_EQ(page->state().currentSnapshot, appModel_.currentSnapshot());
    EXPECT_EQ(page->state().snapshots.size(), appModel_.snapshots().size());
    // The skills table starts with the total, as in the game, not by name.
    const auto rows = AccountSkillOrder::sorted(page->state().currentSnapshot->skills, page->state().skillOrder);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->name, "Overall");

    // A later change of the model reaches the page that is already shown.
    appModel_.hiscores().fetchIssue.set(std::string("The hiscores did not answer."));
    // No events are processed before this check: the page has the new text as soon as set()
    // returns.
    EXPECT_EQ(page->state().fetchIssue, std::optional<std::string>("The hiscores did not answer."));

    // The page's name edit goes back to the model.
    Q_EMIT page->rsnEdited(QStringLiteral("Zezima"));
    // Emitting the page's signal takes the place of typing; the model must have the name when the
    // emit returns.
    EXPECT_EQ(appModel_.rsn(), "Zezima");
}

TEST_F(ShellWiringTest, TodayViewIsTheHomeAndItsAuditButtonUsesTheWindowsSheet) {
    ApplicationWindow window(model_);
    window.resize(1440, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    RootView* root = window.rootView();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->selection(), RootDestination::today);
    ASSERT_NE(qobject_cast<TodayView*>(root->currentScreen()), nullptr);
    QApplication::processEvents();
    auto* panel = root->currentScreen()->findChild<TodayAccountAuditPanel*>(QStringLiteral("today-account-panel"));
    ASSERT_NE(panel, nullptr);

    panel->openAuditButton()->click();
    QApplication::processEvents();
    EXPECT_TRUE(appModel_.audit().isAccountAuditSheetPresented());
    ASSERT_NE(root->accountAuditSheet(), nullptr);
    // Exactly one sheet in the whole window means that the Today page did not open a second one of
    // its own.
    EXPECT_EQ(window.findChildren<AccountAuditSheet*>().size(), 1);
    // Clearing the flag closes the sheet without its button, so it does not cover the links used
    // next.
    appModel_.audit().isAccountAuditSheetPresented.set(false);
    QApplication::processEvents();

    // Its links navigate through the window.
    panel->openAccountAction()->click();
    EXPECT_EQ(root->selection(), RootDestination::profile);
    EXPECT_NE(qobject_cast<AccountPage*>(root->currentScreen()), nullptr);
}

TEST_F(ShellWiringTest, TheMiniPanelCommandTogglesThePanel) {
    ApplicationWindow window(model_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    RootView* root = window.rootView();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->miniPanel(), nullptr);
    auto* command = window.findChild<QAction*>(QStringLiteral("toggle-mini-panel-command"));
    ASSERT_NE(command, nullptr);
    // The action is triggered directly, so the test does not depend on focus or a key; two
    // triggers must end where they began.
    command->trigger();
    EXPECT_TRUE(root->miniPanel()->isVisible());
    command->trigger();
    EXPECT_FALSE(root->miniPanel()->isVisible());
}

TEST_F(ShellWiringTest, AskingForTheAuditOpensItsSheetUntilDone) {
    ApplicationWindow window(model_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    RootView* root = window.rootView();
    ASSERT_NE(root, nullptr);
    // Only a player's request opens the sheet; nothing does at start.
    EXPECT_EQ(root->accountAuditSheet(), nullptr);

    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClicks(root->commandPalette()->searchField(), QStringLiteral("Re-run account audit"));
    QTest::keyClick(root->commandPalette()->searchField(), Qt::Key_Return);

    EXPECT_TRUE(appModel_.audit().isAccountAuditSheetPresented());
    AccountAuditSheet* sheet = root->accountAuditSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet->window()));

    QTest::mouseClick(sheet->doneButton(), Qt::LeftButton, {}, sheet->doneButton()->rect().center());
    EXPECT_FALSE(appModel_.audit().isAccountAuditSheetPresented());
    // The flag falls at once, but the sheet goes away when the event loop gets to it, so this
    // polls instead of checking a single time.
    QTRY_COMPARE(root->accountAuditSheet(), nullptr);
}

TEST_F(ShellWiringTest, ToolsTabShowsThePrayerDrainAndXPTargetScreensAfresh) {
    ApplicationWindow window(model_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    RootView* root = window.rootView();
    // The choice is stored before the tab is first opened, so the tab must read it when it comes
    // up. Later choices change the defaults while the tab is shown, and it must swap its tool at
    // once.
    ToolsSectionChoice::choose(defaults_, ToolsSection::prayerDrain);
    root->setSelection(RootDestination::tools);
    auto* tools = qobject_cast<ToolsTabView*>(root->currentScreen());
    ASSERT_NE(tools, nullptr);
    auto* prayer = qobject_cast<PrayerDrainView*>(tools->toolScreen());
    ASSERT_NE(prayer, nullptr);
    auto* bonus = prayer->findChild<QLineEdit*>(QStringLiteral("tools.prayerDrain.prayerBonus"));
    // The field holds "0"; selecting it first makes the typed text replace it, giving "42" and not
    // "042" or "420".
    bonus->selectAll();
    QTest::keyClicks(bonus, QStringLiteral("42"));
    EXPECT_EQ(prayer->form().prayerBonusText, "42");

    ToolsSectionChoice::choose(defaults_, ToolsSection::xpToTarget);
    EXPECT_NE(qobject_cast<XPToTargetView*>(tools->toolScreen()), nullptr);

    // Coming back starts from the defaults again.
    ToolsSectionChoice::choose(defaults_, ToolsSection::prayerDrain);
    // Looked up again because switching tools replaced the page, and the old pointer may no longer
    // be valid.
    prayer = qobject_cast<PrayerDrainView*>(tools->toolScreen());
    ASSERT_NE(prayer, nullptr);
    EXPECT_EQ(prayer->form().prayerBonusText, "0");
    EXPECT_EQ(prayer->findChild<QLineEdit*>(QStringLiteral("tools.prayerDrain.prayerBonus"))->text(),
              QStringLiteral("0"));
}

TEST_F(ShellWiringTest, ToolsTabShowsThePlannerWithItsTitleInAScrollArea) {
    ApplicationWindow window(model_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    RootView* root = window.rootView();
    ToolsSectionChoice::choose(defaults_, ToolsSection::caPlanner);
    root->setSelection(RootDestination::tools);
    auto* tools = qobject_cast<ToolsTabView*>(root->currentScreen());
    ASSERT_NE(tools, nullptr);
    // The tool screen is the scroll area itself, so the planner has to be looked up inside it.
    auto* scroll = qobject_cast<QScrollArea*>(tools->toolScreen());
    ASSERT_NE(scroll, nullptr);
    auto* planner = scroll->findChild<CAPlannerView*>();
    ASSERT_NE(planner, nullptr) << tools->toolScreen()->metaObject()->className();
    EXPECT_EQ(planner->content().filtersDetail, std::to_string(appModel_.combatAchievements().size()) + " tasks");
}

// Years of sessions are laid out once: coming back to Sessions shows the page
// left, with the session the player picked, and what changed while another
// destination showed is there as soon as it shows again.
TEST_F(ShellWiringTest, SessionsKeepsItsPageBetweenVisitsAndCatchesUpWhenShownAgain) {
    ApplicationWindow window(model_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Makes an ended session one hour long. Hours are counted from a fixed base, so a larger
    // number is a later start: 490,002, 490,030 and 490,040 for the three below.
    const auto summary = [](std::string id, int startHour) {
        PlayerSessionSummary made;
        made.session.id = std::move(id);
        made.session.startedAt = Instant(std::chrono::hours(490'000 + startHour));
        made.session.endedAt = made.session.startedAt + std::chrono::hours(1);
        made.eventCount = 12;
        return made;
    };
    // Newest first: 40, 30, 2. The session added later starts at 70 and goes to the front, which
    // keeps that order.
    std::vector<PlayerSessionSummary> sessions{summary("evening", 40), summary("morning", 30), summary("before", 2)};
    appModel_.sessions.set(sessions);
    RootView* root = window.rootView();
    root->setSelection(RootDestination::sessions);
    auto* page = qobject_cast<SessionsView*>(root->currentScreen());
    ASSERT_NE(page, nullptr);
    auto* rows = qobject_cast<SessionListModel*>(page->findChild<QListView*>(QStringLiteral("sessions-list"))->model());
    ASSERT_NE(rows, nullptr);
    // The list model can also hold rows that are not sessions, so rowCount() alone would not give
    // the number of sessions.
    const auto countSessionRows = [rows] {
        int count = 0;
        for (int i = 0; i < rows->rowCount(); ++i) {
            count += std::holds_alternative<SessionListModel::SessionRow>(rows->row(i)) ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(countSessionRows(), 3);
    page->selectSession("morning");

    root->setSelection(RootDestination::today);
    EXPECT_FALSE(page->isVisible());
    // The window narrowed meanwhile: the page comes back in the compact layout.
    window.resize(740, 820);
    QApplication::processEvents();
    ASSERT_EQ(root->layoutKind(), ShellLayoutKind::compact);
    // A new session while Today shows: the hidden page waits for it.
    sessions.insert(sessions.begin(), summary("started-while-away", 70));
    appModel_.sessions.set(sessions);
    // Flushing forces pending refreshes through, so a count still at 3 shows that the hidden page
    // holds back by rule and not for want of time.
    CoalescedRefresh::flushAll(root);
    EXPECT_EQ(countSessionRows(), 3);

    root->setSelection(RootDestination::sessions);
    EXPECT_EQ(root->currentScreen(), page);
    EXPECT_TRUE(page->isVisible());
    // isVisible() stays true for a page that is covered or has no area, so the visible region is
    // checked too.
    EXPECT_FALSE(page->visibleRegion().isEmpty());
    EXPECT_EQ(page->selectedSessionID(), std::optional<std::string>("morning"));
    EXPECT_EQ(page->detailPanel()->summary().session.id, "morning");
    // 3 + 1 = 4 with no flush in between: showing the page is what makes it catch up.
    EXPECT_EQ(countSessionRows(), 4);
    // Row 0 belongs to something other than a session, so the newest one is expected at row 1.
    EXPECT_TRUE(std::holds_alternative<SessionListModel::SessionRow>(rows->row(1)));
    EXPECT_EQ(std::get<SessionListModel::SessionRow>(rows->row(1)).sessionID, "started-while-away");
}

// Content under 760 points: no sidebar and no footer tile, yet Settings is
// reached from the destination menu, the palette and Ctrl+,.
TEST_F(ShellWiringTest, InTheCompactLayoutSettingsIsReachedByMenuPaletteAndKey) {
    ApplicationWindow window(model_);
    window.resize(740, 820);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    RootView* root = window.rootView();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->layoutKind(), ShellLayoutKind::compact);
    // The selection alone would not do: the page must also be the real one and be on screen.
    const auto showsSettings = [root] {
        return root->selection() == RootDestination::settings &&
               qobject_cast<SettingsPage*>(root->currentScreen()) != nullptr && root->currentScreen()->isVisible();
    };

    QMenu menu;
    root->compactHeader()->populateMenu(menu);
    menu.findChild<QAction*>(QStringLiteral("menu-settings"))->trigger();
    EXPECT_TRUE(showsSettings());

    // Back to Today before each further way in, so that an earlier success cannot pass for the
    // next one.
    root->setSelection(RootDestination::today);
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(root->commandPalette()->isVisible());
    QTest::keyClicks(root->commandPalette()->searchField(), QStringLiteral("Settings"));
    QTest::keyClick(root->commandPalette()->searchField(), Qt::Key_Return);
    EXPECT_FALSE(root->commandPalette()->isVisible());
    EXPECT_TRUE(showsSettings());

    root->setSelection(RootDestination::today);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_TRUE(showsSettings());
}

// Ctrl+Q ends the run, whatever else is open.
TEST_F(ShellWiringTest, CtrlQQuits) {
    ApplicationWindow window(model_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* quit = window.findChild<QAction*>(QStringLiteral("quit-command"));
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The trigger waits in the event queue until exec() runs; fired earlier, the quit would find
    // no loop to end and exec() would not return. The key itself is covered by the shortcut check
    // above.
    QTimer::singleShot(0, quit, &QAction::trigger);
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

}  // namespace
}  // namespace orvane
