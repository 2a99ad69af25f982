/*
 * Checks the Today page as a whole: which blocks it shows for a given state, when it rebuilds, and
 * which widgets it keeps and repaints. TodayFixture puts a CountingTodayPageModel between a real
 * DevAppModel and the TodayView, so published values come from the application model while the
 * read-outs come from fields the test fills. Published changes are gathered into held-back
 * rebuilds, so tests call settleToday() before looking at the blocks. Later tests compare an
 * updated page with one made afresh from the same model and tally paint events to see what was
 * redrawn. The progress panel is checked alone, without a page.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QTimer>

#include <map>
#include <memory>

#include "model/DevAppModel.h"
#include "model/shell/DevAppTodayPageModel.h"
#include "screens/mistakes/DeathAttemptSuggestionChip.h"
#include "screens/today/TodayAccountAuditPanel.h"
#include "screens/today/TodayDisclosureAction.h"
#include "screens/today/TodayHeader.h"
#include "screens/today/TodayRecentProgressPanel.h"
#include "screens/today/TodaySignalsPanel.h"
#include "screens/today/TodayView.h"
#include "ui/CoalescedRefresh.h"
#include "support/DevAppModelHarness.h"
#include "ui/FirstFittingContainer.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneOfflineView.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"

namespace orvane {
namespace {

// The application model's adapter with the clock-bound and costly read-outs
// answered by the test, each call counted.
class CountingTodayPageModel final : public DevAppTodayPageModel {
public:
    using DevAppTodayPageModel::DevAppTodayPageModel;

    // The read-outs count under seven different names, and a test below expects exactly seven
    // entries in calls after a build. Those answered with nullopt keep their blocks off the page.
    std::optional<ReentryBriefSummary> reentryBrief() const override { return count("reentry", std::nullopt); }
    std::optional<DeathRecord> graveAssistantDeath() const override { return count("grave", death); }
    std::vector<DeathAttemptSuggestion> deathAttemptSuggestions() const override {
        ++calls["attempts"];
        return suggestions;
    }
    // Records the id and finishes at once. The suggestion stays in the list, so the page goes on
    // offering it, which the chip test needs to see its button come back. It is taken by value, so
    // the coroutine keeps its own copy.
    Task<void> acceptDeathAttemptSuggestion(DeathAttemptSuggestion suggestion) override {
        accepted.push_back(suggestion.deathEventID);
        co_return;
    }
    std::optional<WeekInReviewSummary> weekInReview() const override { return count("week", std::nullopt); }
    // Ignores the instant it is given, so the figures on the ticker are the ones the test set,
    // whatever time the page asks for.
    std::optional<SessionTickerStats> currentSessionTicker(Instant) const override { return count("ticker", ticker); }
    std::optional<TodaySuggestionRule> todaySuggestion() const override { return count("coach", std::nullopt); }
    std::optional<WeaknessSuggestion> weaknessSuggestion() const override { return count("weakness", std::nullopt); }
    Task<void> fetchHiscoresManually() override {
        ++fetches;
        co_return;
    }

    // These are plain fields and announce nothing. A value set before the view is made is there at
    // the first build; one set later shows after the next rebuild, which a test can force with
    // rebuild().
    std::optional<DeathRecord> death;
    std::optional<SessionTickerStats> ticker;
    std::vector<DeathAttemptSuggestion> suggestions;
    std::vector<std::string> accepted;
    // Mutable because the read-outs are const and still have to count.
    mutable std::map<std::string, int> calls;
    int fetches = 0;

private:
    // Counts first and then passes the value through. For nullopt, T is the type of nullopt
    // itself, and it turns into the empty optional of the right type when the read-out returns.
    template <typename T>
    T count(const std::string& name, T value) const {
        ++calls[name];
        return value;
    }
};

// A rebuild the page holds back while changes stream in runs too.
void settleToday() {
    // One turn is not enough, because the steps feed each other: flushing a rebuild replaces
    // widgets, whose deletion and layout are then handled in the next turn, and that may hold back
    // a further refresh. The flush goes through the top-level widgets, so it also reaches a panel
    // shown without a page or a second view.
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        for (auto* window : QApplication::topLevelWidgets()) {
            CoalescedRefresh::flushAll(window);
        }
    }
}

struct TodayFixture {
    explicit TodayFixture(DevAppModelMode mode = DevAppModelMode::normal)
        : model(harness.makeModel(mode)), page(std::make_unique<CountingTodayPageModel>(*model)) {}

    // The view refers to the page model and its callback to this fixture, so it must not outlive
    // either; tests declare it after the fixture. The size is set before show(), so the first
    // layout has the final width. With show false the view is settled but stays hidden.
    std::unique_ptr<TodayView> makeView(int width = 1200, int height = 900, bool show = true) {
        auto view =
            std::make_unique<TodayView>(*page, [this](RootDestination destination) { opened.push_back(destination); });
        OrvaneTheme::applyScheme(view.get(), true);
        view->setAttribute(Qt::WA_DontShowOnScreen);
        view->resize(width, height);
        if (show) {
            view->show();
        }
        settleToday();
        return view;
    }

    // Declared in the order they depend on each other: the harness makes the model and the page
    // adapter refers to the model. The constructor's initialisers need this order, and teardown
    // runs through it backwards.
    testing::DevAppModelHarness harness;
    std::unique_ptr<DevAppModel> model;
    std::unique_ptr<CountingTodayPageModel> page;
    std::vector<RootDestination> opened;
};

// Leaves out children hidden within the view. Tests use it for what a reader sees, and plain
// findChildren() where a block must not have been made at all.
template <typename T>
QList<T*> shownToday(const QWidget& view, const QString& name = {}) {
    QList<T*> shown;
    for (T* child : view.findChildren<T*>(name)) {
        if (child->isVisibleTo(&view)) {
            shown << child;
        }
    }
    return shown;
}

// The id is what the page stores when the card is closed, so tests compare the dismissed death
// with "d".
DeathRecord todayViewDeath(Instant at) {
    DeathRecord death;
    death.id = "d";
    death.eventID = "e";
    death.at = at;
    return death;
}

// The name "Main" is what the header falls back to when the rsn is missing or blank.
PlayerProfile todayProfile(std::optional<std::string> rsn) {
    PlayerProfile profile;
    profile.id = "p";
    profile.name = "Main";
    profile.rsn = std::move(rsn);
    profile.isActive = true;
    return profile;
}

HiscoreSnapshot todayViewSnapshot(const std::string& id, Instant fetchedAt) {
    HiscoreSnapshot snapshot;
    snapshot.id = id;
    snapshot.fetchedAt = fetchedAt;
    HiscoreSkill overall;
    overall.name = "Overall";
    overall.level = 1500;
    overall.xp = 1;
    snapshot.skills = {overall};
    return snapshot;
}

TEST(TodayView, PreviewFixturesLeaveOutTheLiveBlocks) {
    TodayFixture fixture(DevAppModelMode::preview);
    // A death, a recent goal and a launch issue are all given, so a block missing below is missing
    // because of the preview mode and not for want of data.
    fixture.page->death = todayViewDeath(fixture.harness.clock->now());
    PlayerGoal goal;
    goal.id = "g";
    goal.title = "Fire cape";
    goal.state = GoalState::completed;
    goal.completedAt = fixture.harness.clock->now() - std::chrono::hours(1);
    fixture.model->goals.set({goal});
    fixture.model->launchIssue.set(std::string("store locked"));
    auto view = fixture.makeView();

    EXPECT_EQ(shownToday<QWidget>(*view, QStringLiteral("today-header")).size(), 1);
    EXPECT_EQ(shownToday<QWidget>(*view, QStringLiteral("today-launch-issue")).size(), 1);
    EXPECT_EQ(shownToday<QWidget>(*view, QStringLiteral("today-goal-celebration")).size(), 1);
    // Searched without the visibility filter: the card must not exist, not even hidden. The empty
    // call list goes further and shows that the page did not ask for the data either.
    EXPECT_EQ(view->findChildren<QWidget*>(QStringLiteral("today-grave-assistant")).size(), 0);
    EXPECT_TRUE(fixture.page->calls.empty()) << "a live read-out was asked for";
    // The sample routines and signals fill the dashboard.
    EXPECT_EQ(view->previewRoutines().size(), 4u);
    QStringList texts;
    for (auto* label : shownToday<QLabel>(*view)) {
        texts << label->text();
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Herb patches ready")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Daily Rewards Collected")));
}

// The window makes a Today page at every visit. Made for the size it is
// shown at, the page builds its wide dashboard once; made without it, it
// builds the narrow one first and the wide one once it is laid out, so the
// visit pays for both and paints the narrow one first.
TEST(TodayView, APageMadeForTheSizeItIsShownAtBuildsItsArrangementOnce) {
    TodayFixture fixture;
    for (const bool sized : {true, false}) {
        SCOPED_TRACE(sized ? "made for its size" : "made without it");
        QWidget slot;
        slot.setAttribute(Qt::WA_DontShowOnScreen);
        OrvaneTheme::applyScheme(&slot, true);
        auto* layout = new QVBoxLayout(&slot);
        layout->setContentsMargins(0, 0, 0, 0);
        slot.resize(1200, 900);
        slot.show();
        settleToday();
        // The slot has been shown and settled, so its contents rectangle already holds the real
        // 1200 by 900. A default QSize is invalid and stands for no size given.
        auto* view = new TodayView(
            *fixture.page, [](RootDestination) {}, &slot, sized ? layout->contentsRect().size() : QSize());
        // Counted right after construction, before the view gets its place in the layout, so this
        // tells which dashboard the constructor built: none of the compact kind when the size was
        // known, one when it was not.
        const auto compactDashboards = view->findChildren<QWidget*>(QStringLiteral("today-compact-dashboard")).size();
        layout->addWidget(view);
        view->show();
        settleToday();
        EXPECT_EQ(compactDashboards, sized ? 0 : 1);
        // Without a size the page builds twice, compact in the constructor and wide after layout.
        // The last check has no visibility filter, so the compact dashboard must be gone and not
        // just hidden.
        EXPECT_EQ(view->rebuildCount(), sized ? 1 : 2);
        EXPECT_EQ(shownToday<QWidget>(*view, QStringLiteral("today-wide-dashboard")).size(), 1);
        EXPECT_TRUE(view->findChildren<QWidget*>(QStringLiteral("today-compact-dashboard")).isEmpty());
    }
}

TEST(TodayView, LiveReadoutsAreAskedOncePerRebuildAndChangesCoalesce) {
    TodayFixture fixture;
    fixture.page->death = todayViewDeath(fixture.harness.clock->now());
    auto view = fixture.makeView();
    EXPECT_EQ(shownToday<QWidget>(*view, QStringLiteral("today-grave-assistant")).size(), 1);
    // The number of builds up to here is taken as the base instead of a fixed number. Each
    // read-out must have been asked exactly that often, so a block that asks twice in one build
    // fails the loop.
    const int rebuilds = view->rebuildCount();
    for (const auto& [name, count] : fixture.page->calls) {
        EXPECT_EQ(count, rebuilds) << name;
    }
    EXPECT_EQ(fixture.page->calls.size(), 7u);

    // Three changes in one turn: one rebuild.
    fixture.model->rsn.set("a");
    fixture.model->goals.set({});
    fixture.model->routines.set({});
    settleToday();
    EXPECT_EQ(view->rebuildCount(), rebuilds + 1);
    EXPECT_EQ(fixture.page->calls["grave"], rebuilds + 1);

    // Closing the grave card hides that death.
    auto* close = view->findChild<QWidget*>(QStringLiteral("today-grave-assistant"))->findChild<QAbstractButton*>();
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_EQ(fixture.model->dismissedDeathID(), std::optional<std::string>("d"));
}

TEST(TodayView, ADeathAttemptSuggestionIsLoggedAndItsChipFreedAgain) {
    TodayFixture fixture;
    DeathAttemptSuggestion suggestion;
    suggestion.deathEventID = "death-1";
    suggestion.encounterSlug = "jad";
    suggestion.encounterTitle = "TzTok-Jad";
    suggestion.occurredAt = fixture.harness.clock->now();
    fixture.page->suggestions = {suggestion};
    auto view = fixture.makeView();
    auto chips = shownToday<DeathAttemptSuggestionChip>(*view);
    ASSERT_EQ(chips.size(), 1);
    chips[0]->logButton()->click();
    settleToday();
    EXPECT_EQ(fixture.page->accepted, std::vector<std::string>{"death-1"});
    // Looked up again, as the page may have rebuilt. The button is off while a suggestion is being
    // logged, so finding it enabled shows that the chip was released when the task ended.
    chips = shownToday<DeathAttemptSuggestionChip>(*view);
    ASSERT_EQ(chips.size(), 1);
    EXPECT_TRUE(chips[0]->logButton()->isEnabled());
}

TEST(TodayView, HeaderShowsTheProfileNameAsPlainText) {
    // The name is picked in steps. A profile's rsn is trimmed and wins over the model's, so "
    // <b>x</b> " gives "<b>x</b>"; a blank one falls back to the profile's name "Main"; with no
    // profile at all the model's rsn "Solo" is used.
    const struct {
        std::vector<PlayerProfile> profiles;
        std::string modelRSN;
        QString expected;
    } cases[] = {
        {{todayProfile(std::string("  <b>x</b> "))}, "model", QStringLiteral("<b>x</b> \u00b7 Combat")},
        {{todayProfile(std::string("   "))}, "model", QStringLiteral("Main \u00b7 Combat")},
        {{}, "Solo", QStringLiteral("Solo \u00b7 Combat")},
    };
    for (const auto& entry : cases) {
        TodayFixture fixture;
        fixture.model->profiles.set(entry.profiles);
        fixture.model->rsn.set(entry.modelRSN);
        auto view = fixture.makeView();
        const auto summaries = shownToday<QLabel>(*view, QStringLiteral("today-header-summary"));
        ASSERT_EQ(summaries.size(), 1);
        // Compares the beginning only, since more may follow the name and style in the summary.
        // With plain text format the tags of the first case show as typed and do not turn the name
        // bold.
        EXPECT_TRUE(summaries[0]->text().startsWith(entry.expected)) << summaries[0]->text().toStdString();
        EXPECT_EQ(summaries[0]->textFormat(), Qt::PlainText);
    }
}

TEST(TodayView, WarningsLaunchIssueBackupWarningsAndOfflineHiscores) {
    TodayFixture fixture;
    fixture.model->launchIssue.set(std::string("The store could not open"));
    fixture.model->startupWarnings.set({{"Backup failed"}, {"Disk nearly full"}, {"Backup failed"}});
    fixture.model->hiscores().fetchIssue.set(std::string("Timed out"));
    auto view = fixture.makeView();

    const auto launch = shownToday<OrvaneWarningBanner>(*view, QStringLiteral("today-launch-issue"));
    ASSERT_EQ(launch.size(), 1);
    EXPECT_TRUE(launch[0]->findChildren<QAbstractButton*>().isEmpty()) << "the launch issue cannot be dismissed";

    auto backups = shownToday<OrvaneWarningBanner>(*view, QStringLiteral("today-startup-warning"));
    ASSERT_EQ(backups.size(), 3);
    // Dismissing works by message and not by position: closing the third banner takes away both
    // entries that read "Backup failed", so one of three is left.
    backups[2]->findChild<QAbstractButton*>()->click();
    settleToday();
    ASSERT_EQ(fixture.model->startupWarnings().size(), 1u);
    EXPECT_EQ(fixture.model->startupWarnings()[0].message, "Disk nearly full");
    EXPECT_EQ(shownToday<OrvaneWarningBanner>(*view, QStringLiteral("today-startup-warning")).size(), 1);

    const auto offline = shownToday<OrvaneOfflineView>(*view, QStringLiteral("today-hiscores-offline"));
    ASSERT_EQ(offline.size(), 1);
    // The button is found by its text, so other buttons in the offline view do not matter.
    QAbstractButton* retry = nullptr;
    for (auto* button : offline[0]->findChildren<QAbstractButton*>()) {
        if (button->text() == QStringLiteral("Retry")) {
            retry = button;
        }
    }
    ASSERT_NE(retry, nullptr);
    retry->click();
    EXPECT_EQ(fixture.page->fetches, 1);

    // With a snapshot a failed fetch shows nothing here.
    fixture.model->currentSnapshot.set(todayViewSnapshot("s", fixture.harness.clock->now()));
    settleToday();
    EXPECT_TRUE(shownToday<OrvaneOfflineView>(*view, QStringLiteral("today-hiscores-offline")).isEmpty());
}

TEST(TodayView, GoalsCompletedInTheLastTwoDaysAreCelebrated) {
    TodayFixture fixture;
    const Instant now = fixture.harness.clock->now();
    const auto completed = [](const std::string& title, std::optional<Instant> at) {
        PlayerGoal goal;
        goal.id = title;
        goal.title = title;
        goal.state = GoalState::completed;
        goal.completedAt = at;
        return goal;
    };
    // The window is two days, open at its far end: 47 hours 59 minutes ago counts, exactly 48
    // hours ago does not. A completion in the future or without a time is left out too, so one of
    // the four is celebrated.
    fixture.model->goals.set({completed("Recent", now - std::chrono::hours(47) - std::chrono::minutes(59)),
                              completed("Two days", now - std::chrono::hours(48)),
                              completed("Future", now + std::chrono::hours(1)), completed("Unset", std::nullopt)});
    auto view = fixture.makeView();
    const auto titles = shownToday<QLabel>(*view, QStringLiteral("today-goal-celebration-title"));
    ASSERT_EQ(titles.size(), 1);
    EXPECT_EQ(titles[0]->text(), QStringLiteral("Recent"));
}

TEST(TodayView, AFocusedRoutineWaitsUntilTodayShows) {
    TodayFixture fixture;
    auto view = fixture.makeView(1200, 900, false);
    // The request is a published value that the page takes over and clears. A hidden page must
    // leave it alone, or the routine would be opened where nobody sees it and the request would be
    // lost.
    fixture.model->focusedRoutineID.set(std::string("r1"));
    settleToday();
    EXPECT_EQ(fixture.model->focusedRoutineID(), std::optional<std::string>("r1"));
    EXPECT_FALSE(view->expandedRoutineID());
    view->show();
    settleToday();
    EXPECT_EQ(fixture.model->focusedRoutineID(), std::nullopt);
    EXPECT_EQ(view->expandedRoutineID(), std::optional<std::string>("r1"));
    // While shown, a new request is taken at once.
    fixture.model->focusedRoutineID.set(std::string("r2"));
    EXPECT_EQ(fixture.model->focusedRoutineID(), std::nullopt);
    EXPECT_EQ(view->expandedRoutineID(), std::optional<std::string>("r2"));
}

TEST(TodayLayout, PageWidthChoosesTheArrangement) {
    TodayFixture fixture;
    // One pixel under the limit: 999 gives the compact dashboard and 1000 the wide one.
    auto view = fixture.makeView(999, 800);
    EXPECT_FALSE(view->showsWideDashboard());
    EXPECT_EQ(shownToday<QWidget>(*view, QStringLiteral("today-timers-panel")).size(), 1);
    EXPECT_EQ(shownToday<QWidget>(*view, QStringLiteral("today-resets-panel")).size(), 1);
    EXPECT_TRUE(shownToday<QWidget>(*view, QStringLiteral("today-account-panel")).isEmpty());
    // The compact page runs its two panel clocks at different rates, a second for the timers'
    // countdowns and a minute for the resets. The wide page has neither panel, so the timers'
    // clock is gone there.
    ASSERT_NE(view->timersClock(), nullptr);
    EXPECT_EQ(view->timersClock()->interval(), 1000);
    EXPECT_EQ(view->resetsClock()->interval(), 60'000);

    view->resize(1000, 800);
    settleToday();
    EXPECT_TRUE(view->showsWideDashboard());
    EXPECT_TRUE(shownToday<QWidget>(*view, QStringLiteral("today-timers-panel")).isEmpty());
    EXPECT_TRUE(shownToday<QWidget>(*view, QStringLiteral("today-resets-panel")).isEmpty());
    EXPECT_EQ(shownToday<QWidget>(*view, QStringLiteral("today-account-panel")).size(), 1);
    EXPECT_EQ(view->timersClock(), nullptr);
    EXPECT_DOUBLE_EQ(view->metrics().panelHeight, 528);
    EXPECT_DOUBLE_EQ(view->metrics().stripHeight, 110);
    const auto* grid = view->findChild<QWidget*>(QStringLiteral("today-wide-grid"));
    ASSERT_NE(grid, nullptr);
    // The grid takes the panel height from the metrics as it is, so the two checks belong together
    // and change together.
    EXPECT_EQ(grid->height(), 528);
    // Scroll bars stay hidden.
    EXPECT_EQ(view->scrollArea()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_LE(view->column()->width(), TodayView::maximumColumnWidth);
}

TEST(TodayLayout, PanelClocksRefreshOnlyTheirPanels) {
    TodayFixture fixture;
    const Instant now = fixture.harness.clock->now();
    GrowTimer timer;
    timer.id = "t";
    timer.label = "Herbs";
    // Ready in 90 seconds, so the panel reads 01:30, then 01:00 after 30 seconds. Another 61
    // seconds puts the clock one second past the end, and the value turns to "Ready".
    timer.readyAt = now + std::chrono::seconds(90);
    fixture.model->growTimers.set({timer});
    auto view = fixture.makeView(800, 800);
    const int rebuilds = view->rebuildCount();
    // Gives an empty text unless exactly one value is on show, so a doubled or missing timer row
    // fails the comparisons below.
    const auto value = [&] {
        const auto labels = shownToday<QLabel>(*view, QStringLiteral("today-timer-value"));
        return labels.size() == 1 ? labels[0]->text() : QString();
    };
    EXPECT_EQ(value(), QStringLiteral("01:30"));
    fixture.harness.clock->advance(std::chrono::seconds(30));
    // The test calls the refresh itself instead of waiting for the clock's interval, which keeps
    // the time it sees in step with the clock it moves.
    view->refreshTimers();
    settleToday();
    EXPECT_EQ(value(), QStringLiteral("01:00"));
    // Ready: the panel offers "Done", still without a page rebuild.
    fixture.harness.clock->advance(std::chrono::seconds(61));
    view->refreshTimers();
    view->refreshResets();
    settleToday();
    EXPECT_EQ(value(), QStringLiteral("Ready"));
    EXPECT_EQ(shownToday<QWidget>(*view, QStringLiteral("today-timer-done")).size(), 1);
    EXPECT_EQ(shownToday<QWidget>(*view, QStringLiteral("today-resets-panel")).size(), 1);
    // Neither the rebuild count nor the count of the grave read-out has moved, so the panels were
    // refreshed by themselves without the page asking for its data again.
    EXPECT_EQ(view->rebuildCount(), rebuilds);
    EXPECT_EQ(fixture.page->calls["grave"], rebuilds);
}

TEST(TodaySignals, ViewAllOpensTheSessionsInBothArrangements) {
    TodayFixture fixture;
    GrowTimer timer;
    timer.id = "t";
    timer.label = "Herb run";
    timer.readyAt = fixture.harness.clock->now() + std::chrono::minutes(80);
    fixture.model->growTimers.set({timer});
    for (const int width : {1200, 800}) {
        auto view = fixture.makeView(width, 800);
        const auto actions = shownToday<QAbstractButton>(*view, QStringLiteral("today-signals-view-all"));
        ASSERT_EQ(actions.size(), 1) << width;
        // Cleared for each width, so the comparison sees just the click that follows.
        fixture.opened.clear();
        actions[0]->click();
        EXPECT_EQ(fixture.opened, std::vector{RootDestination::sessions}) << width;
    }
}

// What each widget under a window painted, in the window's coordinates.
class PaintTally : public QObject {
public:
    // A filter on the application sees the events of all widgets before they are delivered,
    // whichever window they belong to; eventFilter() then keeps those under the window. It is
    // installed for the life of the object, so a tally should be made right before the change it
    // is to watch.
    explicit PaintTally(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintTally() override { qApp->removeEventFilter(this); }
    // Maps a widget to the rectangle around everything it painted. The keys are bare pointers, so
    // the map may be read only while those widgets still exist.
    std::map<const QWidget*, QRect> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget == &window_ || window_.isAncestorOf(widget)) {
                // The event's rectangle is in the widget's own coordinates and is moved into the
                // window's, so that areas of different widgets can be compared. Uniting rectangles
                // gives their bounding box, which can be larger than what was painted.
                const QRect rect = static_cast<QPaintEvent*>(event)->rect();
                painted[widget] |= QRect(widget->mapTo(&window_, rect.topLeft()), rect.size());
            }
        }
        // Returning false lets the paint go ahead; true would swallow it and change what is being
        // watched.
        return false;
    }

private:
    QWidget& window_;
};

// Joins the first three labels of a row into one text, so that rows compare as a whole. It expects
// at least three labels in a row and skips the hidden ones.
QStringList signalTitles(const QWidget& view) {
    QStringList titles;
    for (auto* row : view.findChildren<QWidget*>(QStringLiteral("today-signal-row"))) {
        if (row->isVisibleTo(&view)) {
            const auto labels = row->findChildren<QLabel*>();
            titles << labels.value(0)->text() + " | " + labels.value(1)->text() + " | " + labels.value(2)->text();
        }
    }
    return titles;
}

TEST(TodaySignals, ANewEventRewritesTheShownRowsAndRepaintsNothingElse) {
    TodayFixture fixture;
    const Instant now = fixture.harness.clock->now();
    const auto event = [now](const std::string& id, const std::string& type, int minutesAgo) {
        RawPlayerEvent made;
        made.id = id;
        made.type = type;
        made.rsn = "Zezima";
        made.receivedAt = now - std::chrono::minutes(minutesAgo);
        return made;
    };
    // Newest first, as the page gets them, and four events because the panel shows four rows: the
    // fifth one below has to push the oldest out.
    const std::vector<RawPlayerEvent> before{event("e4", "KILL_COUNT", 4), event("e3", "LOOT", 6),
                                             event("e2", "DEATH", 8), event("e1", "LEVEL", 9)};
    fixture.model->recentEvents.set(before);
    TodayView view(*fixture.page, [](RootDestination) {});
    OrvaneTheme::applyScheme(&view, true);
    view.resize(1200, 900);
    view.show();
    // This view is shown without WA_DontShowOnScreen, unlike those of makeView(), and waited for,
    // because the test is about real paint events. The first full paint is over before the tally
    // starts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    settleToday();
    auto* panel = view.findChild<TodaySignalsPanel*>(QStringLiteral("today-signals-panel"));
    ASSERT_NE(panel, nullptr);
    const QStringList shownBefore = signalTitles(view);
    ASSERT_EQ(shownBefore.size(), 4);

    PaintTally tally(view);
    auto after = before;
    after.insert(after.begin(), event("e5", "SLAYER", 0));
    fixture.model->recentEvents.set(after);
    settleToday();
    // Paints may come after the events settle, so the test waits a little longer for late ones,
    // which would otherwise go unseen.
    QTest::qWait(50);

    // The same pointer as before: the new event is written into the rows that are there and the
    // panel is not made again.
    EXPECT_EQ(view.findChild<TodaySignalsPanel*>(QStringLiteral("today-signals-panel")), panel);
    // The rows show what a page made afresh shows.
    TodayView fresh(*fixture.page, [](RootDestination) {});
    fresh.setAttribute(Qt::WA_DontShowOnScreen);
    fresh.resize(1200, 900);
    fresh.show();
    settleToday();
    const QStringList shownAfter = signalTitles(view);
    EXPECT_EQ(shownAfter, signalTitles(fresh));
    EXPECT_NE(shownAfter, shownBefore);
    // The new event takes the first row and the former first three move down by one, while e1
    // drops off the end.
    EXPECT_EQ(shownAfter.mid(1), shownBefore.mid(0, 3));
    // Only the signal rows repainted: no other panel or card, and the page
    // behind them (they are see-through) only under the panel.
    const QRect panelArea(panel->mapTo(&view, QPoint(0, 0)), panel->size());
    bool rowsPainted = false;
    // Allowed are the panel, what is in it, and the widgets it sits in, which have to paint behind
    // see-through rows. For those the area decides: they too may paint only within the panel's
    // rectangle.
    for (const auto& [widget, area] : tally.painted) {
        const bool inPanel = panel->isAncestorOf(widget);
        rowsPainted = rowsPainted || inPanel;
        EXPECT_TRUE(inPanel || widget == panel || widget->isAncestorOf(panel))
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        EXPECT_TRUE(panelArea.contains(area)) << widget->objectName().toStdString();
    }
    // Without this the loop would also pass if nothing had been painted at all.
    EXPECT_TRUE(rowsPainted);
}

// The session id decides whether a card is updated or made anew, so tests vary it apart from the
// kills and the loot. The duration is a fixed 600 seconds.
SessionTickerStats todayViewTicker(const std::string& sessionID, Instant startedAt, std::int64_t kills,
                                   std::int64_t lootGP) {
    SessionTickerStats stats;
    stats.sessionID = sessionID;
    stats.startedAt = startedAt;
    stats.durationSeconds = 600;
    stats.killTallies = {{"Zulrah", kills}};
    stats.lootValueGP = lootGP;
    return stats;
}

// Changes the id but keeps the event id "e" of todayViewDeath(), so deaths made here differ by id
// and by what the card shows.
DeathRecord todayViewDeathAt(const std::string& id, const std::string& location, const std::string& killer,
                             std::int64_t valueGP, Instant at) {
    auto death = todayViewDeath(at);
    death.id = id;
    death.location = location;
    death.killer = killer;
    death.valueLostGP = valueGP;
    return death;
}

// The texts of the grave and ticker cards a reader sees, the clocks' own
// (countdown, duration) left out.
QStringList todaySessionCardTexts(const QWidget& view) {
    QStringList texts;
    for (const char* name : {"today-grave-headline", "today-grave-cause", "today-grave-fee"}) {
        for (auto* label : shownToday<QLabel>(view, QString::fromLatin1(name))) {
            texts << label->text();
        }
    }
    const auto values = shownToday<QLabel>(view, QStringLiteral("today-session-ticker-value"));
    // Starts at 1 because the first value is the running duration. Two pages are read at different
    // moments, so a clock's text could differ between them with nothing wrong.
    for (qsizetype index = 1; index < values.size(); ++index) {
        texts << values[index]->text();
    }
    return texts;
}

TEST(TodaySessionCards, ANewDeathAndNewKillsAreWrittenIntoTheShownCards) {
    TodayFixture fixture;
    const Instant now = fixture.harness.clock->now();
    const Instant started = std::chrono::system_clock::now() - std::chrono::minutes(10);
    fixture.page->death = todayViewDeathAt("d1", "Lumbridge", "Goblin", 1'000'000, now - std::chrono::minutes(1));
    fixture.page->ticker = todayViewTicker("s1", started, 3, 120'000);
    TodayView view(*fixture.page, [](RootDestination) {});
    OrvaneTheme::applyScheme(&view, true);
    view.resize(1200, 900);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    settleToday();
    auto* top = view.findChild<QWidget*>(QStringLiteral("today-top"));
    auto* grave = view.findChild<QWidget*>(QStringLiteral("today-grave-assistant"));
    auto* ticker = view.findChild<QWidget*>(QStringLiteral("today-session-ticker"));
    ASSERT_NE(grave, nullptr);
    ASSERT_NE(ticker, nullptr);
    const QStringList textsBefore = todaySessionCardTexts(view);
    // Kept to show that longer texts in the cards above do not push the dashboard down.
    const QRect dashboardBefore = view.dashboard()->geometry();

    PaintTally tally(view);
    // A different death but the same session. The page model's fields announce nothing, so the
    // rebuild is asked for by hand.
    fixture.page->death = todayViewDeathAt("d2", "the Wilderness", "a Pker", 25'000'000, now);
    fixture.page->ticker = todayViewTicker("s1", started, 14, 3'400'000);
    view.rebuild();
    settleToday();
    QTest::qWait(50);

    // The same cards, showing what a page made afresh shows.
    EXPECT_EQ(view.findChild<QWidget*>(QStringLiteral("today-top")), top);
    EXPECT_EQ(view.findChild<QWidget*>(QStringLiteral("today-grave-assistant")), grave);
    EXPECT_EQ(view.findChild<QWidget*>(QStringLiteral("today-session-ticker")), ticker);
    TodayView fresh(*fixture.page, [](RootDestination) {});
    fresh.setAttribute(Qt::WA_DontShowOnScreen);
    fresh.resize(1200, 900);
    fresh.show();
    settleToday();
    const QStringList textsAfter = todaySessionCardTexts(view);
    EXPECT_EQ(textsAfter, todaySessionCardTexts(fresh));
    EXPECT_NE(textsAfter, textsBefore);
    // Nothing below the cards moved, and only the two cards repainted.
    EXPECT_EQ(view.dashboard()->geometry(), dashboardBefore);
    // The box around both cards, including any gap between them. A paint outside it would mean
    // that the change had reached another part of the page.
    const QRect cardsArea = QRect(grave->mapTo(&view, QPoint(0, 0)), grave->size()) |
                            QRect(ticker->mapTo(&view, QPoint(0, 0)), ticker->size());
    for (const auto& [widget, area] : tally.painted) {
        const bool inCards = widget == grave || widget == ticker || grave->isAncestorOf(widget) ||
                             ticker->isAncestorOf(widget) || widget->isAncestorOf(grave);
        EXPECT_TRUE(inCards) << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        EXPECT_TRUE(cardsArea.contains(area)) << widget->objectName().toStdString();
    }
    // Closing the card dismisses the death it now shows.
    grave->findChild<QAbstractButton*>()->click();
    EXPECT_EQ(fixture.model->dismissedDeathID(), std::optional<std::string>("d2"));
}

TEST(TodaySessionCards, ACardThatComesGoesOrBelongsToAnotherSessionIsMadeAloneInItsPlace) {
    // The card before and after the change, and whether it has to be a new widget. The grave flag
    // is read just when a death is shown afterwards; without one the test checks that the card is
    // gone.
    struct Case {
        const char* what;
        bool deathBefore;
        bool deathAfter;
        const char* sessionAfter;
        bool graveMadeAfresh;
        bool tickerMadeAfresh;
    };
    const Case cases[] = {
        {"the death dismissed", true, false, "s1", false, false},
        {"a death arrives", false, true, "s1", true, false},
        {"a new session", true, true, "s2", false, true},
        {"the same session and death", true, true, "s1", false, false},
    };
    for (const auto& c : cases) {
        TodayFixture fixture;
        const Instant now = fixture.harness.clock->now();
        const Instant started = std::chrono::system_clock::now() - std::chrono::minutes(10);
        const auto death = todayViewDeathAt("d1", "Lumbridge", "Goblin", 1'000, now);
        if (c.deathBefore) {
            fixture.page->death = death;
        }
        fixture.page->ticker = todayViewTicker("s1", started, 3, 100);
        auto view = fixture.makeView();
        auto* top = view->findChild<QWidget*>(QStringLiteral("today-top"));
        auto* header = top->findChild<TodayHeader*>();
        // With QPointer a deleted card reads as null, so a new card differs from it even if it was
        // given the old one's address.
        const QPointer<QWidget> grave = view->findChild<QWidget*>(QStringLiteral("today-grave-assistant"));
        const QPointer<QWidget> ticker = view->findChild<QWidget*>(QStringLiteral("today-session-ticker"));
        fixture.page->death.reset();
        if (c.deathAfter) {
            fixture.page->death = death;
        }
        // The kills go from 3 to 4 in every case, also where the ticker card is kept, so finding
        // "4" below proves that a kept card was updated.
        fixture.page->ticker = todayViewTicker(c.sessionAfter, started, 4, 200);
        view->rebuild();
        settleToday();

        // The block and its header stay; only the card that needs one anew is made.
        EXPECT_EQ(view->findChild<QWidget*>(QStringLiteral("today-top")), top) << c.what;
        EXPECT_EQ(top->findChild<TodayHeader*>(), header) << c.what;
        const auto graves = shownToday<QWidget>(*view, QStringLiteral("today-grave-assistant"));
        const auto tickers = shownToday<QWidget>(*view, QStringLiteral("today-session-ticker"));
        ASSERT_EQ(graves.size(), c.deathAfter ? 1 : 0) << c.what;
        ASSERT_EQ(tickers.size(), 1) << c.what;
        if (c.deathAfter) {
            EXPECT_EQ(graves.front() != grave.data(), c.graveMadeAfresh) << c.what;
            // A card made afresh takes its own place: the grave card over the ticker.
            EXPECT_LT(graves.front()->geometry().top(), tickers.front()->geometry().top()) << c.what;
        }
        EXPECT_EQ(tickers.front() != ticker.data(), c.tickerMadeAfresh) << c.what;
        EXPECT_TRUE(todaySessionCardTexts(*view).contains(QStringLiteral("4"))) << c.what;

        // What shows is what a page made afresh shows.
        TodayView fresh(*fixture.page, [](RootDestination) {});
        fresh.setAttribute(Qt::WA_DontShowOnScreen);
        fresh.resize(1200, 900);
        fresh.show();
        settleToday();
        EXPECT_EQ(todaySessionCardTexts(*view), todaySessionCardTexts(fresh)) << c.what;
        const auto* freshTop = fresh.findChild<QWidget*>(QStringLiteral("today-top"));
        // The same size hint as a fresh block means that a card taken out leaves no spacing behind
        // and one put in is counted.
        EXPECT_EQ(top->sizeHint(), freshTop->sizeHint()) << c.what;
    }
}

TEST(TodayAccount, PanelControlsFollowSnapshotAndAudit) {
    TodayFixture fixture;
    auto view = fixture.makeView(1200, 800);
    auto* panel = view->findChild<TodayAccountAuditPanel*>(QStringLiteral("today-account-panel"));
    ASSERT_NE(panel, nullptr);
    // With no snapshot there is nothing to audit again, so the rerun button is off, while the
    // audit sheet and the account page can still be opened.
    EXPECT_EQ(panel->header().detail, QStringLiteral("Not connected"));
    EXPECT_FALSE(panel->rerunButton()->isEnabled());
    EXPECT_TRUE(panel->openAuditButton()->isEnabled());
    panel->openAuditButton()->click();
    EXPECT_TRUE(fixture.model->audit().isAccountAuditSheetPresented());
    panel->openAccountAction()->click();
    ASSERT_FALSE(fixture.opened.empty());
    EXPECT_EQ(fixture.opened.back(), RootDestination::profile);

    fixture.model->currentSnapshot.set(todayViewSnapshot("s", fixture.harness.clock->now()));
    fixture.model->audit().isRunningAccountAudit.set(true);
    settleToday();
    // Looked up again, since the rebuild may have replaced the panel. The rerun button is off for
    // another reason now: there is a snapshot, but an audit is already running.
    panel = view->findChild<TodayAccountAuditPanel*>(QStringLiteral("today-account-panel"));
    EXPECT_EQ(panel->header().detail, QStringLiteral("Auditing\u2026"));
    EXPECT_FALSE(panel->rerunButton()->isEnabled());
    for (auto* label : panel->findChildren<QLabel*>()) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
}

TEST(TodayAccount, ProgressStripEmptyTextsAndScrolledForm) {
    for (const bool comparable : {false, true}) {
        // An empty list has two readings. If the snapshots cannot be compared yet, another one is
        // needed; if they can, there was no progress. Exactly one of the two texts may appear.
        TodayRecentProgressPanel panel({}, comparable);
        QStringList texts;
        for (auto* label : panel.findChildren<QLabel*>()) {
            texts << label->text();
        }
        EXPECT_EQ(texts.contains(QStringLiteral("One more snapshot needed")), !comparable);
        EXPECT_EQ(texts.contains(QStringLiteral("No public progress since the previous snapshot")), comparable);
        ASSERT_NE(panel.viewSnapshotsAction(), nullptr);
        EXPECT_EQ(panel.viewSnapshotsAction()->text(), QStringLiteral("View Snapshots"));

        // Beside the button in the narrowest window the state still reads whole.
        OrvaneTheme::applyScheme(&panel, true);
        panel.setAttribute(Qt::WA_DontShowOnScreen);
        panel.resize(320, 240);
        panel.show();
        settleToday();
        const auto* title = panel.findChild<QLabel*>(QStringLiteral("today-progress-empty-title"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), comparable ? QStringLiteral("No public progress since the previous snapshot")
                                            : QStringLiteral("One more snapshot needed"));
        // heightForWidth() is the height the wrapped text needs at the width the label got, so a
        // smaller height would cut off its last line. The next check keeps the label's right edge
        // inside the 320 wide panel.
        EXPECT_GE(title->height(), title->heightForWidth(title->width()));
        EXPECT_LE(title->mapTo(&panel, QPoint(title->width(), 0)).x(), 320);
    }

    std::vector<TodayProgressPreview> items;
    // Five entries with long titles are too wide for a 500 wide panel but fit into 1400, so the
    // same panel has to switch from the scrolled strip to the natural one when it is resized.
    for (int index = 0; index < 5; ++index) {
        items.push_back({.id = std::to_string(index),
                         .title = "A long progress title " + std::to_string(index),
                         .detail = "Level 70 \u2192 71",
                         .reward = "+12,345 XP",
                         .age = "2 hr. ago"});
    }
    TodayRecentProgressPanel panel(items, true);
    OrvaneTheme::applyScheme(&panel, true);
    panel.setAttribute(Qt::WA_DontShowOnScreen);
    panel.resize(500, 200);
    panel.show();
    settleToday();
    EXPECT_EQ(panel.viewSnapshotsAction(), nullptr);
    ASSERT_NE(panel.arrangements(), nullptr);
    EXPECT_EQ(panel.arrangements()->currentArrangement(), panel.scrolledStrip());
    // The content keeps its minimum width inside the narrower strip, so entries scroll sideways
    // and are not squeezed. The bars are off, so nothing else takes up room in the strip.
    EXPECT_GE(panel.scrolledStrip()->widget()->width(), TodayRecentProgressPanel::scrolledMinimumWidth);
    EXPECT_EQ(panel.scrolledStrip()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(panel.scrolledStrip()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    panel.resize(1400, 200);
    settleToday();
    EXPECT_EQ(panel.arrangements()->currentArrangement(), panel.naturalStrip());
}

}  // namespace
}  // namespace orvane
