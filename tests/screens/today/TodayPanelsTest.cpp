/*
 * Checks the Today panels for due routines, timers, resets, goals and signals, each in its empty
 * state and with rows. The panels are built from plain preview values passed to the constructor,
 * so a test sets up its data, builds the panel and reads labels, dividers and actions by type or
 * object name. User actions are tested through signals that carry the id of the row, which is why
 * the builders give each row an id of its own. Panels that receive mouse clicks are laid out
 * first.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "foundation/DatabaseDateCoding.h"
#include "screens/today/TodayCompletionMark.h"
#include "screens/today/TodayDisclosureAction.h"
#include "screens/today/TodayDuePanel.h"
#include "screens/today/TodayGoalRing.h"
#include "screens/today/TodayGoalsPanel.h"
#include "screens/today/TodayPanelEmptyMessage.h"
#include "screens/today/TodayResetsPanel.h"
#include "screens/today/TodaySignalsPanel.h"
#include "screens/today/TodaySymbolLabel.h"
#include "screens/today/TodayTimersPanel.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/TodayDivider.h"

namespace orvane {
namespace {

QStringList labelTexts(const QWidget& widget) {
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        texts << label->text();
    }
    return texts;
}

// The result of findChild() is used unchecked, so the panel must have a detail label in its
// header.
QString detailOf(const QWidget& panel) {
    return panel.findChild<QLabel*>(QStringLiteral("today-panel-detail"))->text();
}

// Lists the actions in child order. Tests compare the whole list, so an unexpected extra action
// fails as well.
QStringList actionTitles(const QWidget& panel) {
    QStringList titles;
    for (const TodayDisclosureAction* action : panel.findChildren<TodayDisclosureAction*>()) {
        titles << action->text();
    }
    return titles;
}

// Dividers stand between rows, so a list of n rows is expected to have n - 1 of them.
qsizetype dividers(const QWidget& panel) { return panel.findChildren<TodayDivider*>().size(); }

// QTest::mouseClick() aims at the middle of a widget, so rows need their real geometry before they
// are clicked. The dark scheme matches the colours the timer test looks up.
void layOut(QWidget& widget) {
    OrvaneTheme::applyScheme(&widget, true);
    widget.resize(420, 420);
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.show();
    QApplication::processEvents();
}

// The id also goes into the title, which keeps rows apart. The progress text is fixed and does not
// follow the done flag.
TodayRoutinePreview routine(std::string id, bool done) {
    return {id, "Routine " + id, "1 / 3 steps", TodaySoftIconKind::routineHerbRun, done};
}

// Builds a routine with steps "step-0", "step-1" and so on, of which only the first is done. A
// count of 0 gives a routine with a title and no steps.
PlayerRoutine expanded(std::size_t stepCount) {
    PlayerRoutine routine;
    routine.id = "unfolded";
    routine.title = "Birdhouse run";
    for (std::size_t index = 0; index < stepCount; ++index) {
        RoutineStep step;
        step.id = "step-" + std::to_string(index);
        step.title = "Step " + std::to_string(index);
        step.isDone = index == 0;
        routine.steps.push_back(step);
    }
    return routine;
}

// The second argument tells the two empty states apart: false means that no routine exists, so the
// panel offers to add one, and true means that routines exist but none is due, so it offers to
// edit them.
TEST(TodayPanelsTest, DuePanelWithoutRowsOffersToAddOrSaysAllCaughtUp) {
    const TodayDuePanel none({}, false, std::nullopt);
    EXPECT_EQ(detailOf(none), "None due");
    EXPECT_TRUE(labelTexts(none).contains("No routines yet"));
    const auto* saved = none.findChild<TodaySymbolLabel*>();
    EXPECT_EQ(saved->text(), "0 saved");
    EXPECT_EQ(saved->symbol(), "tray");
    EXPECT_EQ(actionTitles(none), QStringList{"Add Routine"});

    const TodayDuePanel caughtUp({}, true, std::nullopt);
    EXPECT_TRUE(labelTexts(caughtUp).contains("All caught up"));
    EXPECT_EQ(caughtUp.findChild<TodaySymbolLabel*>()->text(), "Saved routines");
    EXPECT_EQ(actionTitles(caughtUp), QStringList{"Edit"});
}

// Done routines still count as due: two finished rows read "2 due", with one divider between them.
TEST(TodayPanelsTest, DuePanelCountsDoneRowsAndLeavesNoDividerUnderTheLast) {
    const TodayDuePanel panel({routine("a", true), routine("b", true)}, true, std::nullopt);
    EXPECT_EQ(detailOf(panel), "2 due");
    EXPECT_EQ(dividers(panel), 1);
    const auto marks = panel.findChildren<TodayCompletionMark*>();
    // Stops the test here if a row is missing, since the marks are read by index next.
    ASSERT_EQ(marks.size(), 2);
    EXPECT_TRUE(marks[0]->isDone() && marks[1]->isDone());
    const auto rows = panel.findChildren<QAbstractButton*>(QStringLiteral("today-routine-row"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->accessibleDescription(), "Complete");
    EXPECT_EQ(TodayDuePanel({routine("solo", false)}, true, std::nullopt)
                  .findChild<QAbstractButton*>(QStringLiteral("today-routine-row"))
                  ->accessibleDescription(),
              "Due");
    EXPECT_EQ(dividers(TodayDuePanel({routine("solo", false)}, true, std::nullopt)), 0);
}

// At most three steps are shown. Three fit without a link, four give three rows and a link for the
// one left over, and none gives the title alone. A null link in a case means that no link may
// exist.
TEST(TodayPanelsTest, UnfoldedRoutineShowsThreeStepsAndALinkToTheRest) {
    struct Case {
        std::size_t steps;
        qsizetype rows;
        const char* link;
    };
    for (const Case& c : {Case{3, 3, nullptr}, Case{4, 3, "1 more steps\u2026"}, Case{0, 0, nullptr}}) {
        const TodayDuePanel panel({routine("a", false)}, true, expanded(c.steps));
        EXPECT_EQ(panel.findChildren<QAbstractButton*>(QStringLiteral("today-step-row")).size(), c.rows) << c.steps;
        const auto* link = panel.findChild<QAbstractButton*>(QStringLiteral("today-more-steps"));
        EXPECT_EQ(link != nullptr, c.link != nullptr) << c.steps;
        if (link != nullptr) {
            // The ellipsis is not ASCII, so the expected text is decoded explicitly as UTF-8.
            EXPECT_EQ(link->accessibleName(), QString::fromUtf8(c.link));
        }
        EXPECT_TRUE(labelTexts(panel).contains("Birdhouse run"));
    }
}

// The empty message and the unfolded routine are independent, so both appear when nothing is due.
// The click on the second step reports the id of the unfolded routine along with "step-1", so a
// listener needs no other lookup.
TEST(TodayPanelsTest, UnfoldedRoutineShowsUnderTheEmptyStateAndReportsItsOwnId) {
    TodayDuePanel panel({}, true, expanded(2));
    layOut(panel);
    EXPECT_NE(panel.findChild<TodayPanelEmptyMessage*>(), nullptr);
    EXPECT_NE(panel.findChild<QLabel*>(QStringLiteral("today-expanded-title")), nullptr);
    QSignalSpy steps(&panel, &TodayDuePanel::stepToggled);
    QTest::mouseClick(panel.findChildren<QAbstractButton*>(QStringLiteral("today-step-row"))[1], Qt::LeftButton);
    ASSERT_EQ(steps.count(), 1);
    EXPECT_EQ(steps[0][0].toString(), "unfolded");
    EXPECT_EQ(steps[0][1].toString(), "step-1");
}

// With five steps, two are left over and the link exists. The link and the footer action both ask
// for the routines page, hence 2 on one spy, while the second row reports its own id "b".
TEST(TodayPanelsTest, DuePanelRowsAndLinksReportTheirActions) {
    TodayDuePanel panel({routine("a", false), routine("b", false)}, true, expanded(5));
    layOut(panel);
    QSignalSpy toggled(&panel, &TodayDuePanel::routineToggled);
    QSignalSpy open(&panel, &TodayDuePanel::openRoutinesRequested);
    QTest::mouseClick(panel.findChildren<QAbstractButton*>(QStringLiteral("today-routine-row"))[1], Qt::LeftButton);
    QTest::mouseClick(panel.findChild<QAbstractButton*>(QStringLiteral("today-more-steps")), Qt::LeftButton);
    QTest::mouseClick(panel.findChild<TodayDisclosureAction*>(), Qt::LeftButton);
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_EQ(toggled[0][0].toString(), "b");
    EXPECT_EQ(open.count(), 2);
}

// The ready flag also picks the value text, so flag and text cannot disagree in these tests.
TodayTimerPreview timer(std::string id, bool ready) {
    return {id, "Ranarr", "Falador patch", ready ? "Ready" : "1h 05m", TodaySoftIconKind::skillFarming, ready};
}

TEST(TodayPanelsTest, TimersPanelWithoutTimersStillOffersToManageThem) {
    const TodayTimersPanel panel({});
    EXPECT_EQ(detailOf(panel), "None active");
    EXPECT_TRUE(labelTexts(panel).contains("No active timers"));
    EXPECT_EQ(actionTitles(panel), QStringList{"Manage timers"});
}

// Only a ready timer can be dismissed from the panel, so two timers give a single Done button. Its
// signal must carry the id of the ready row.
TEST(TodayPanelsTest, ReadyTimerIsAmberWithDoneAndARunningOneMossWithout) {
    TodayTimersPanel panel({timer("ready", true), timer("running", false)});
    layOut(panel);
    EXPECT_EQ(detailOf(panel), "2 active");
    EXPECT_EQ(dividers(panel), 1);
    const auto values = panel.findChildren<QLabel*>(QStringLiteral("today-timer-value"));
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[0]->palette().color(QPalette::WindowText), OrvaneTheme::color(ColorToken::accentAmber, true));
    EXPECT_EQ(values[1]->palette().color(QPalette::WindowText), OrvaneTheme::color(ColorToken::accentMoss, true));
    const auto done = panel.findChildren<OrvaneButton*>(QStringLiteral("today-timer-done"));
    ASSERT_EQ(done.size(), 1);
    QSignalSpy dismissed(&panel, &TodayTimersPanel::timerDismissed);
    QTest::mouseClick(done[0], Qt::LeftButton);
    ASSERT_EQ(dismissed.count(), 1);
    EXPECT_EQ(dismissed[0][0].toString(), "ready");
}

// Returns the countdowns in child order, daily before weekly.
QStringList countdowns(const QWidget& panel) {
    QStringList texts;
    for (const QLabel* label : panel.findChildren<QLabel*>(QStringLiteral("today-reset-countdown"))) {
        texts << label->text();
    }
    return texts;
}

TEST(TodayPanelsTest, ResetsPanelShowsTheWeeklyLineOnlyForWeeklyRoutines) {
    // Midnight UTC on a Wednesday, the very moment of both resets. The countdowns already point at
    // the next ones, a full 24 hours and 7 times 24 = 168 hours away, rather than showing zero.
    const Instant wednesday = *DatabaseDateCoding::date("2025-01-08T00:00:00Z");
    const TodayResetsPanel weekly(wednesday, true);
    EXPECT_EQ(countdowns(weekly), (QStringList{"24h 00m", "168h 00m"}));
    EXPECT_TRUE(labelTexts(weekly).contains("Wednesday reset"));
    EXPECT_EQ(dividers(weekly), 1);
    const TodayResetsPanel daily(wednesday, false);
    EXPECT_EQ(countdowns(daily), QStringList{"24h 00m"});
    EXPECT_EQ(dividers(daily), 0);
}

// Progress is a fraction where 1.0 means 100 percent. It is passed on unclamped, and the progress
// text does not follow it.
TodayGoalPreview goal(std::string id, double progress) {
    return {
        id, "Goal " + id, "1,000 / 2,000 XP", progress, TodaySoftIconKind::skillHerblore, OrvaneProgressTone::positive};
}

// The panel keeps one divider even without goals, unlike the reset and routine lists, where a
// single row has none.
TEST(TodayPanelsTest, GoalsPanelWithoutGoalsOffersToCreateOne) {
    const TodayGoalsPanel panel({}, true);
    EXPECT_EQ(detailOf(panel), "None yet");
    EXPECT_TRUE(labelTexts(panel).contains("No active goals"));
    EXPECT_EQ(dividers(panel), 1);
    EXPECT_EQ(actionTitles(panel), QStringList{"Create a Goal"});
}

// A progress of 1.3 fills the ring completely but still reads "130%", also for screen readers. A
// negative one gives an empty arc instead of one drawn backwards.
TEST(TodayPanelsTest, GoalRingsClampTheArcButShowTheWholePercentage) {
    const TodayGoalsPanel panel({goal("over", 1.3), goal("under", -0.2), goal("half", 0.5)}, true);
    EXPECT_EQ(detailOf(panel), "3 Active");
    EXPECT_EQ(actionTitles(panel), QStringList{"View all goals"});
    const auto rings = panel.findChildren<TodayGoalRing*>();
    ASSERT_EQ(rings.size(), 3);
    EXPECT_DOUBLE_EQ(rings[0]->arcFraction(), 1.0);
    EXPECT_DOUBLE_EQ(rings[1]->arcFraction(), 0.0);
    EXPECT_DOUBLE_EQ(rings[2]->arcFraction(), 0.5);
    EXPECT_EQ(rings[0]->findChild<QLabel*>(QStringLiteral("today-goal-percent"))->text(), "130%");
    EXPECT_EQ(panel.findChildren<QWidget*>(QStringLiteral("today-goal-cell"))[0]->accessibleDescription(), "130%");
}

// No signals is read as no connection: the detail says "Offline", and there is no link because
// there is nothing to view.
TEST(TodayPanelsTest, SignalsPanelWithoutSignalsIsOfflineAndWaits) {
    const TodaySignalsPanel panel({});
    EXPECT_EQ(detailOf(panel), "Offline");
    EXPECT_TRUE(labelTexts(panel).contains("No live signals yet"));
    EXPECT_EQ(panel.findChild<TodaySymbolLabel*>(QStringLiteral("today-signals-waiting"))->text(),
              "Waiting for RuneLite activity");
    EXPECT_TRUE(actionTitles(panel).isEmpty());
}

// 25 signals must give 25 rows and 24 dividers, so the panel does not cut the list. The tags in
// the titles have to stay visible as typed.
TEST(TodayPanelsTest, SignalsPanelCountsEveryRowAndShowsTitlesVerbatim) {
    std::vector<TodaySignalPreview> many;
    for (int index = 0; index < 25; ++index) {
        many.push_back({"s" + std::to_string(index), "<b>x</b>", "Loot", "5 min. ago", TodaySoftIconKind::sessionLoot});
    }
    const TodaySignalsPanel panel(many);
    EXPECT_EQ(detailOf(panel), "25");
    EXPECT_EQ(dividers(panel), 24);
    EXPECT_EQ(actionTitles(panel), QStringList{"View all signals"});
    for (const QLabel* label : panel.findChildren<QLabel*>()) {
        if (label->text() == "<b>x</b>") {
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    }
    // The loop above passes when no label matches, so this line makes sure that the literal title
    // was there to be checked.
    EXPECT_TRUE(labelTexts(panel).contains("<b>x</b>"));
}

}  // namespace
}  // namespace orvane
