/*
 * Tests the combat achievement planner at two levels. The fixture runs the real app model over a
 * small content pack and a temporary store, so ticks, searches and filters go through the
 * harness's queues, and the tests must drain those before reading the view. The last test replaces
 * that model with one whose first search can be held back, which makes the order of two answers
 * exact and needs no event loop. Results are read from the view's content, its labels and the
 * planner model.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QTest>

#include <chrono>
#include <coroutine>
#include <memory>
#include <mutex>
#include <thread>

#include "features/tools/ToolsSectionChoice.h"
#include "foundation/UserDefaults.h"
#include "model/DevAppModel.h"
#include "model/shell/DevAppCAPlannerScreenModel.h"
#include "screens/codex/CAPlannerTaskDelegate.h"
#include "screens/codex/CAPlannerTaskListModel.h"
#include "screens/codex/CAPlannerView.h"
#include "screens/tools/ToolsTabView.h"
#include "support/ContentPackFixture.h"
#include "support/DevAppModelHarness.h"
#include "ui/OrvaneDropdown.h"

namespace orvane {
namespace {

// Several tests depend on these rows. Task 1 gives 1 point, just enough for the easy threshold and
// short of medium at 10. Task 2 is the only elite one. Task 3 has neither boss nor type. The term
// "sharkfin" belongs to an item alone, so searching for it matches no task.
constexpr const char* kPlannerPackRows =
    "INSERT INTO boss (slug, name, wiki_url) VALUES ('tztok-jad', 'TzTok-Jad', "
    "'https://oldschool.runescape.wiki/w/TzTok-Jad'), ('vorkath', 'Vorkath', "
    "'https://oldschool.runescape.wiki/w/Vorkath');"
    "INSERT INTO ca_task (id, name, boss_slug, tier, type, description, points) VALUES "
    "('1', 'Fight Caves Veteran', 'tztok-jad', 'easy', 'Kill Count', 'Kill Jad.', 1),"
    "('2', 'Vorkath Speed-Runner', 'vorkath', 'elite', 'Speed', 'Fast kill.', 5),"
    "('3', 'Noxious Foe', NULL, 'easy', NULL, 'Kill an aberrant spectre.', 1);"
    "INSERT INTO ca_threshold (id, points, reward_name, wiki_url) VALUES "
    "('easy', 1, 'Easy tier', 'https://oldschool.runescape.wiki/w/Easy'),"
    "('medium', 10, 'Medium tier', 'https://oldschool.runescape.wiki/w/Medium');"
    "INSERT INTO search_index (entity_type, entity_key, name, terms) VALUES "
    "('ca_task', '1', 'Fight Caves Veteran', ''), ('item', 'shark', 'Shark', 'sharkfin');";

QString plannerLabelText(const QWidget& root, const char* objectName) {
    auto* label = root.findChild<QLabel*>(QString::fromUtf8(objectName));
    return label != nullptr ? label->text() : QString();
}

bool plannerShowsLabel(const QWidget& root, const QString& text) {
    for (const auto* label : root.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&root) && label->text() == text) {
            return true;
        }
    }
    return false;
}

// The real model over a fixture pack and a temp store with one profile.
class CAPlannerViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pack has to be in place before the model is made and bootstrapped, and the profile
        // is created after that.
        harness.bundleGameDatabase(pack.file());
        model = harness.makeModel();
        harness.run(model->bootstrap());
        harness.run(model->createProfile("Main", std::nullopt, AccountType::main));
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on with a
        // null screenModel or without the three pack tasks.
        ASSERT_EQ(model->combatAchievements().size(), 3U) << model->launchIssue().value_or("no launch issue");
        screenModel = std::make_unique<DevAppCAPlannerScreenModel>(*model);
    }

    void drain() {
        // Work on the harness's main queue can post Qt events and the other way round, so the two
        // are emptied in turn. The 50 rounds are a fixed bound and do not wait for a worker
        // thread; tests that need a worker's result call drainUntil() first.
        for (int i = 0; i < 50; ++i) {
            while (harness.main.runOne()) {
            }
            QApplication::processEvents();
        }
    }

    // Clicks the check box of the task row with this id.
    void clickToggle(CAPlannerView& view, const QString& taskID) {
        auto* list = view.taskList();
        for (int row = 0; row < view.taskModel()->rowCount(); ++row) {
            const auto index = view.taskModel()->index(row);
            if (index.data(CAPlannerTaskListModel::TaskIDRole).toString() == taskID) {
                // The click goes through the real delegate geometry. visualRect() is in viewport
                // coordinates and item views take mouse input on their viewport, so both the
                // rectangle and the target belong to it. The view must have a size for the
                // rectangle to be usable.
                const QRect rect = CAPlannerTaskDelegate::toggleRect(list->visualRect(index));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
                return;
            }
        }
        // This marks the test as failed but does not stop it, so the caller carries on without a
        // click.
        ADD_FAILURE() << "no row for task " << taskID.toStdString();
    }

    // Gives an invalid index when the task is not listed; its data() is empty, so the caller's
    // comparisons fail. A plain QModelIndex can go stale when the model changes, so look the row
    // up again after each drain.
    QModelIndex rowOf(CAPlannerView& view, const QString& taskID) {
        for (int row = 0; row < view.taskModel()->rowCount(); ++row) {
            const auto index = view.taskModel()->index(row);
            if (index.data(CAPlannerTaskListModel::TaskIDRole).toString() == taskID) {
                return index;
            }
        }
        return {};
    }

    // The order matters on teardown, which runs from the bottom up: the screen model goes before
    // the model it refers to, then the harness, and the pack last.
    testing::ContentPackFixture pack{kPlannerPackRows};
    testing::DevAppModelHarness harness;
    std::unique_ptr<DevAppModel> model;
    std::unique_ptr<DevAppCAPlannerScreenModel> screenModel;
};

TEST_F(CAPlannerViewTest, InTheToolsTabATickCountsAsManualAndMovesPointsAndLadder) {
    UserDefaults defaults(harness.dataFolder() / "defaults.json");
    // The choice is stored before the tab view is built, so the tab opens on the planner and
    // toolScreen() holds it.
    ToolsSectionChoice::choose(defaults, ToolsSection::caPlanner);
    ToolsTabView tools(
        defaults, [&](ToolsSection, QWidget* parent) { return CAPlannerView::inScrollArea(*screenModel, parent); });
    tools.resize(1100, 900);
    tools.show();
    auto* view = tools.toolScreen()->findChild<CAPlannerView*>();
    ASSERT_NE(view, nullptr);
    drain();
    EXPECT_TRUE(plannerShowsLabel(*view, QStringLiteral("CA points planner")));
    for (const char* name :
         {"ca-planner-sync-status", "ca-planner-ladder", "ca-planner-what-if", "ca-planner-search"}) {
        EXPECT_NE(view->findChild<QWidget*>(QString::fromUtf8(name)), nullptr) << name;
    }
    EXPECT_EQ(plannerLabelText(*view, "ca-planner-sync-status"),
              QStringLiteral("Sync: Connect 0 \u00B7 Dink 0 \u00B7 Manual 0"));
    EXPECT_EQ(view->content().metrics[0].value, "0");
    EXPECT_FALSE(view->content().ladder[0].reached);

    clickToggle(*view, QStringLiteral("1"));
    // The tick is saved asynchronously. Waiting for the stored fact comes first, and the drain
    // after it lets the view catch up; reading the labels straight after the click could still
    // show the old counts.
    ASSERT_TRUE(harness.drainUntil([&] { return !model->caTaskCompletionFacts().empty(); }));
    drain();
    EXPECT_EQ(plannerLabelText(*view, "ca-planner-sync-status"),
              QStringLiteral("Sync: Connect 0 \u00B7 Dink 0 \u00B7 Manual 1"));
    const auto row = rowOf(*view, QStringLiteral("1"));
    EXPECT_EQ(row.data(CAPlannerTaskListModel::SourceRole).toString(), QStringLiteral("manual"));
    EXPECT_EQ(row.data(CAPlannerTaskListModel::ToggleAccessibleRole).toString(), QStringLiteral("Mark incomplete"));
    // Task 1 is worth 1 point, so the total moves from "0" to "1" and meets the easy threshold of
    // 1, the first rung of the ladder.
    EXPECT_EQ(view->content().metrics[0], (CAPlannerScreenContent::Metric{"Current points", "1"}));
    EXPECT_TRUE(view->content().ladder[0].reached);
    EXPECT_EQ(view->issueBanner(), nullptr);

    // Clearing a done mark waits for review; the planner says so where the player acted.
    clickToggle(*view, QStringLiteral("1"));
    ASSERT_TRUE(harness.drainUntil([&] { return model->completionNotice().has_value(); }));
    drain();
    // The banner was null after the first click, so its presence here is due to the second. The
    // assertion also guards the dereference below.
    ASSERT_NE(view->issueBanner(), nullptr);
    EXPECT_TRUE(
        plannerShowsLabel(*view->issueBanner(),
                          QStringLiteral("Marked as not done. Confirm the change under Settings \u203A Data review.")));
}

TEST_F(CAPlannerViewTest, ASearchMatchingOnlyItemsEmptiesTheListAndClearingRestoresIt) {
    CAPlannerView view(*screenModel, false);
    view.resize(1000, 900);
    drain();
    // The heading does show in the tab test; passing false here leaves it out.
    EXPECT_FALSE(plannerShowsLabel(view, QStringLiteral("CA points planner")));
    EXPECT_EQ(view.content().groups.size(), 3U);
    EXPECT_EQ(view.content().groups[0].killCount, std::nullopt);

    auto* search = view.findChild<QLineEdit*>(QStringLiteral("ca-planner-search"));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->placeholderText(), QStringLiteral("Search combat achievements\u2026"));
    QTest::keyClicks(search, QStringLiteral("sharkfin"));
    // An engaged but empty set means the search answered and no task matched. No value at all
    // means no search is active, in which case the list is not narrowed. The two waits in this
    // test rely on that difference.
    ASSERT_TRUE(harness.drainUntil([&] { return model->caPlannerModel().ftsMatchedIDs().get().has_value(); }));
    drain();
    EXPECT_TRUE(view.content().groups.empty());
    EXPECT_EQ(view.content().groupsDetail, "none");
    EXPECT_EQ(view.content().filtersDetail, "0 tasks");
    EXPECT_TRUE(plannerShowsLabel(view, QStringLiteral("No combat achievements match these filters.")));

    // Selecting everything first lets one Backspace clear the field in a single edit, without
    // passing through shorter search texts.
    search->selectAll();
    QTest::keyClick(search, Qt::Key_Backspace);
    ASSERT_TRUE(harness.drainUntil([&] { return !model->caPlannerModel().ftsMatchedIDs().get().has_value(); }));
    drain();
    EXPECT_EQ(view.content().filtersDetail, "3 tasks");
}

// The worker pool busy with long jobs (held here until the end) must not
// hold a keystroke's search: it answers while they are still waiting.
TEST_F(CAPlannerViewTest, ASearchAnswersWhileTheWorkerIsBusy) {
    CAPlannerView view(*screenModel, false);
    drain();
    // Shared with the jobs: they may still take it after the test has returned.
    const auto held = std::make_shared<std::mutex>();
    // Declared after the shared pointer, so on leaving the scope the lock is released before this
    // test's share in the mutex is given up.
    std::unique_lock hold(*held);
    for (int i = 0; i < 2; ++i) {
        // Each job blocks on the mutex until the unlock below, which keeps it from finishing
        // during the search. Capturing the pointer by value keeps the mutex alive for them.
        harness.worker.post([held] { const std::lock_guard wait(*held); });
    }
    auto* search = view.findChild<QLineEdit*>(QStringLiteral("ca-planner-search"));
    QTest::keyClicks(search, QStringLiteral("sharkfin"));
    // The limit turns a search that never answers into a failed expectation instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (view.isSearching() && std::chrono::steady_clock::now() < deadline) {
        // The main queue is run by hand, as the answer has to be delivered there. The short sleep
        // applies only when it is empty and gives the searching thread time.
        if (!harness.main.runOne()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    EXPECT_FALSE(view.isSearching());
    EXPECT_TRUE(model->caPlannerModel().ftsMatchedIDs().get().has_value());
    // The matches were checked while the jobs were still held. The filtered count is checked only
    // after they are free to finish.
    hold.unlock();
    drain();
    EXPECT_EQ(view.content().filtersDetail, "0 tasks");
}

TEST_F(CAPlannerViewTest, ChoosingATierKeepsTheTypeAndBossOptions) {
    CAPlannerView view(*screenModel, true);
    drain();
    const auto dropdowns = view.dropdowns();
    ASSERT_EQ(dropdowns.size(), 4U);
    const auto types = dropdowns[1]->options();
    const auto bosses = dropdowns[2]->options();
    // Task 3 has no boss and adds no entry of its own.
    EXPECT_EQ(bosses, (QStringList{"All", "TzTok-Jad", "Vorkath"}));
    // Emitting the signal stands in for a pick from the menu. There is no drain before the checks,
    // so model and view must both update within this call.
    Q_EMIT dropdowns[0]->selectionChanged(4, QStringLiteral("Elite"));
    EXPECT_EQ(model->caPlannerModel().tierFilter().get(), CombatAchievementTier::elite);
    EXPECT_EQ(view.content().filtersDetail, "1 tasks");
    // Only one task is elite, yet the lists must still offer every type and boss, so they cannot
    // be built from the filtered tasks. The dropdowns are fetched again in case the view has
    // replaced them.
    EXPECT_EQ(view.dropdowns()[1]->options(), types);
    EXPECT_EQ(view.dropdowns()[2]->options(), bosses);
    EXPECT_EQ(view.dropdowns()[0]->selection(), QStringLiteral("Elite"));
}

// The page scrolls only up and down: narrow, the dropdowns stack so nothing
// is cut at the right edge; wide, they share one row.
TEST_F(CAPlannerViewTest, TheFiltersStackWhereTheyDoNotFitSideBySide) {
    std::unique_ptr<QWidget> tab(CAPlannerView::inScrollArea(*screenModel));
    auto& view = *tab->findChild<CAPlannerView*>();
    // The cast relies on inScrollArea() returning a QScrollArea. Both references point at children
    // of tab and are valid only as long as it lives.
    auto* viewport = static_cast<QScrollArea*>(tab.get())->viewport();
    tab->setAttribute(Qt::WA_DontShowOnScreen);
    tab->show();
    struct Case {
        int width;
        bool oneRow;
    };
    // Narrow, wide, then narrow again checks the change in both directions: a row that has once
    // been laid out must also break up when the width shrinks.
    for (const Case c : {Case{360, false}, Case{1280, true}, Case{600, false}}) {
        tab->resize(c.width, 700);
        drain();
        EXPECT_LE(view.width(), viewport->width()) << "at " << c.width;
        const auto dropdowns = view.dropdowns();
        ASSERT_EQ(dropdowns.size(), 4U);
        bool sameRow = true;
        for (const auto* dropdown : dropdowns) {
            sameRow = sameRow && dropdown->y() == dropdowns.front()->y();
            // The point at the dropdown's full width is its right edge. Mapped into the view, it
            // must not pass the view's own width, whatever containers lie in between.
            EXPECT_LE(dropdown->mapTo(&view, QPoint(dropdown->width(), 0)).x(), view.width()) << "at " << c.width;
        }
        EXPECT_EQ(sameRow, c.oneRow) << "at " << c.width;
    }
}

// A search whose first text answers late: the latch holds "first" until released.
struct SearchLatch {
    std::coroutine_handle<> waiting;
    bool open = false;
    bool await_ready() const noexcept { return open; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { waiting = handle; }
    void await_resume() const noexcept {}
    void release() {
        open = true;
        if (waiting) {
            // The handle is cleared before the resume, so a second release() cannot resume the
            // same coroutine again. The coroutine runs inside this call, up to its end or its next
            // suspension.
            std::exchange(waiting, {}).resume();
        }
    }
};

// A screen model that answers from fields the test fills in. Only the search for "first" waits on
// the latch and yields task a; any other text yields task b without suspending.
class LatchedSearchModel final : public CAPlannerScreenModel {
public:
    CAPlannerModel plannerModel;
    CAPlannerScreenInput shown;
    Published<std::optional<WikiPageRequest>> request;
    Signal<> changedSignal;
    SearchLatch latch;

    CAPlannerModel& planner() override { return plannerModel; }
    CAPlannerScreenInput input() const override { return shown; }
    std::optional<std::string> companionIssue() const override { return std::nullopt; }
    // The text is taken by value, so it lives in the coroutine's frame and stays valid across the
    // suspension.
    Task<std::vector<GameSearchResult>> searchContent(std::string text, std::int64_t) override {
        if (text == "first") {
            // The latch member is itself the awaiter, so the stored handle can be reached from the
            // test through release().
            co_await latch;
            co_return std::vector<GameSearchResult>{{"ca_task", "a", "A"}};
        }
        co_return std::vector<GameSearchResult>{{"ca_task", "b", "B"}};
    }
    Task<void> toggleCompleted(std::string) override { co_return; }
    Published<std::optional<WikiPageRequest>>& wikiPageRequest() override { return request; }
    Signal<>& changed() override { return changedSignal; }
};

TEST(CAPlannerViewSearch, ALateFirstSearchNeverOverridesTheSecond) {
    LatchedSearchModel fake;
    // Both ids that the searches can return exist as tasks, so a wrongly accepted late answer
    // would show up in the view as well as in the matches.
    fake.shown.tasks = {{.id = "a",
                         .name = "A",
                         .bossSlug = std::nullopt,
                         .tier = CombatAchievementTier::easy,
                         .type = std::nullopt,
                         .description = "",
                         .points = 1},
                        {.id = "b",
                         .name = "B",
                         .bossSlug = std::nullopt,
                         .tier = CombatAchievementTier::easy,
                         .type = std::nullopt,
                         .description = "",
                         .points = 1}};
    // The planner model has no link to the fake's searchContent(); the view connects them, so it
    // must exist before the texts are set.
    CAPlannerView view(fake, false);
    fake.plannerModel.setSearchText("first");
    fake.plannerModel.setSearchText("second");
    // "first" is still suspended here, while "second" has already answered within its
    // setSearchText() call.
    EXPECT_EQ(fake.plannerModel.ftsMatchedIDs().get(), std::optional<std::set<std::string>>({"b"}));
    // The older search now resumes and returns a. That result has to be dropped because the text
    // has since changed, so the matches below must still be b.
    fake.latch.release();
    EXPECT_EQ(fake.plannerModel.ftsMatchedIDs().get(), std::optional<std::set<std::string>>({"b"}));
    // The size is asserted first because the next line indexes into the group.
    ASSERT_EQ(view.content().groups.size(), 1U);
    EXPECT_EQ(view.content().groups[0].rows[0].task.id, "b");
}

}  // namespace
}  // namespace orvane
