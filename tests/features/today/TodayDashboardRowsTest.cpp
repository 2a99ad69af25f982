/*
 * Checks how stored routines, goals, timers and events are turned into dashboard rows, and how the
 * page size is turned into strip, panel and column sizes. Small builders make records with only
 * the fields a test cares about; TodayDashboardRows then filters, orders and cuts them, and the
 * tests read the resulting ids, texts and icons. The current time is passed in and the formatter
 * is fixed to en_US and UTC, which keeps countdowns and clock times repeatable. Row counts are
 * mostly asserted before indexing, since reading past the end of a vector is undefined.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "features/today/TodayDashboardRows.h"
#include "features/today/TodayLayoutMetrics.h"
#include "foundation/DatabaseDateCoding.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {
namespace {

// The result is dereferenced without a check, so the text must be a date the decoder accepts.
Instant rowsAt(const char* text) { return *DatabaseDateCoding::date(text); }

// The first stepsDone steps are marked done, so 2 of 5 marks steps 0 and 1. Completion is set only
// from the last argument: a routine with 3 of 3 steps done still counts as incomplete unless true
// is passed.
PlayerRoutine rowsRoutine(const std::string& id, RoutineCadence cadence, int stepsDone, int steps,
                          bool complete = false) {
    PlayerRoutine routine;
    routine.id = id;
    routine.title = "Routine " + id;
    routine.cadence = cadence;
    routine.isCompleteForRun = complete;
    for (int index = 0; index < steps; ++index) {
        RoutineStep step;
        step.id = id + "-" + std::to_string(index);
        step.title = "Step";
        step.sort = index;
        step.isDone = index < stepsDone;
        routine.steps.push_back(step);
    }
    return routine;
}

// Without a skill the target keeps only its level, which leaves the icon choice nothing to match
// on.
PlayerGoal rowsGoal(const std::string& id, GoalState state, std::optional<std::string> skill = std::nullopt) {
    PlayerGoal goal;
    goal.id = id;
    goal.title = "Goal " + id;
    goal.state = state;
    goal.target.skill = std::move(skill);
    goal.target.level = 80;
    return goal;
}

GrowTimer rowsTimer(const std::string& id, Instant readyAt) {
    GrowTimer timer;
    timer.id = id;
    timer.label = "Timer " + id;
    timer.readyAt = readyAt;
    return timer;
}

TEST(TodayRows, DueRoutinesLeaveOutManualAndCompletedOnesAndCountSteps) {
    // Manual and completed routines drop out, and the other two keep their order. The weekly one
    // has no steps at all, yet it is still due and reads "0 / 0 steps", so an empty step list must
    // not be mistaken for a finished routine.
    const std::vector<PlayerRoutine> routines{
        rowsRoutine("manual", RoutineCadence::manual, 0, 2),
        rowsRoutine("daily", RoutineCadence::daily, 2, 5),
        rowsRoutine("done", RoutineCadence::daily, 3, 3, true),
        rowsRoutine("weekly", RoutineCadence::weekly, 0, 0),
    };
    const auto rows = TodayDashboardRows::routineRows(routines);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "daily");
    EXPECT_EQ(rows[0].detail, "2 / 5 steps");
    EXPECT_FALSE(rows[0].isDone);
    EXPECT_EQ(rows[1].id, "weekly");
    EXPECT_EQ(rows[1].detail, "0 / 0 steps");
}

// Matching ignores case, and the bird house test comes before the herb one, so a title holding
// both words gets the bird house icon. A title with neither word falls back to the dailies icon.
TEST(TodayRows, RoutineIconsFollowTheTitle) {
    const struct {
        const char* title;
        TodaySoftIconKind icon;
    } cases[] = {
        {"Bird House Run", TodaySoftIconKind::routineBirdhouseRun},
        {"Herb run", TodaySoftIconKind::routineHerbRun},
        {"Tears of Guthix", TodaySoftIconKind::routineDailies},
        {"HERB and BIRD", TodaySoftIconKind::routineBirdhouseRun},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(TodayDashboardRows::routineIcon(entry.title), entry.icon) << entry.title;
    }
}

TEST(TodayRows, ClickingRoutinesOpensClosesAndSwitches) {
    auto expanded = TodayDashboardRows::toggledExpansion(std::nullopt, "a");
    EXPECT_EQ(expanded, "a");
    expanded = TodayDashboardRows::toggledExpansion(expanded, "a");
    EXPECT_EQ(expanded, std::nullopt);
    // Opening "b" while "a" is open replaces it, so a single optional id is enough to hold the
    // state and at most one routine is unfolded.
    expanded = TodayDashboardRows::toggledExpansion(TodayDashboardRows::toggledExpansion(std::nullopt, "a"), "b");
    EXPECT_EQ(expanded, "b");

    const std::vector<PlayerRoutine> routines{rowsRoutine("a", RoutineCadence::daily, 0, 1)};
    EXPECT_EQ(TodayDashboardRows::expandedRoutine(routines, std::string("a"))->id, "a");
    // An expanded id can outlive its routine; the lookup then finds nothing instead of failing.
    EXPECT_FALSE(TodayDashboardRows::expandedRoutine(routines, std::string("gone")));

    auto preview = TodayDashboardRows::previewRoutines();
    ASSERT_EQ(preview.size(), 4u);
    EXPECT_FALSE(preview[3].isDone);
    TodayDashboardRows::togglePreviewRoutine(preview, "battlestaves");
    EXPECT_TRUE(preview[3].isDone);
    const auto before = preview;
    // An unknown id must leave the list alone: no row is added and no done mark changes.
    TodayDashboardRows::togglePreviewRoutine(preview, "unknown");
    EXPECT_EQ(preview.size(), before.size());
    for (std::size_t index = 0; index < preview.size(); ++index) {
        EXPECT_EQ(preview[index].isDone, before[index].isDone);
    }
}

TEST(TodayRows, TimerCountdownsTruncateAndReadyFromTheReadyTime) {
    const LocalizedFormatter formatter("en_US", "UTC");
    const Instant now = rowsAt("2026-03-02T12:00:00Z");
    using std::chrono::milliseconds;
    // The text is truncated to whole seconds, but readiness follows the exact time left. 3'599'500
    // ms is 3599.5 seconds and shows "59:59", the hour format starts at exactly 3600 seconds, and
    // 400 ms shows "00:00" without being ready. Zero and overdue timers are both ready.
    const struct {
        milliseconds left;
        const char* value;
        bool ready;
    } cases[] = {
        {milliseconds(3'599'500), "59:59", false}, {milliseconds(3'600'000), "1h 00m", false},
        {milliseconds(400), "00:00", false},       {milliseconds(0), "Ready", true},
        {milliseconds(-90'000), "Ready", true},
    };
    for (const auto& entry : cases) {
        const auto rows = TodayDashboardRows::timerRows({rowsTimer("t", now + entry.left)}, now, formatter);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].value, entry.value) << entry.left.count();
        EXPECT_EQ(rows[0].isReady, entry.ready) << entry.left.count();
        EXPECT_EQ(rows[0].iconKind, TodaySoftIconKind::sessionHourglass);
    }
    const auto rows = TodayDashboardRows::timerRows({rowsTimer("t", rowsAt("2026-03-02T15:04:00Z"))}, now, formatter);
    EXPECT_EQ(rows[0].detail.rfind("Ready at 3:04", 0), 0u) << rows[0].detail;
}

TEST(TodayRows, GoalsShowTheFirstThreeActiveOnesWithSkillIcons) {
    // Filtering comes before the cut to three: taking the first three goals as they stand would
    // leave only "farm". Skill names match whatever their case, and a skill without an icon of its
    // own here, such as Attack, gets the general goals icon.
    const std::vector<PlayerGoal> goals{
        rowsGoal("paused", GoalState::paused),
        rowsGoal("farm", GoalState::active, "farming"),
        rowsGoal("done", GoalState::completed),
        rowsGoal("attack", GoalState::active, "Attack"),
        rowsGoal("herb", GoalState::active, "HERBLORE"),
        rowsGoal("fourth", GoalState::active),
        rowsGoal("fifth", GoalState::active),
    };
    // A null snapshot is accepted, so goals still get rows when no levels are known.
    const auto rows = TodayDashboardRows::liveGoals(goals, nullptr, {});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "farm");
    EXPECT_EQ(rows[0].iconKind, TodaySoftIconKind::skillFarming);
    EXPECT_EQ(rows[1].id, "attack");
    EXPECT_EQ(rows[1].iconKind, TodaySoftIconKind::navigationGoals);
    EXPECT_EQ(rows[2].iconKind, TodaySoftIconKind::skillHerblore);
    EXPECT_EQ(rows[0].tone, OrvaneProgressTone::primary);
}

TEST(TodayRows, SignalsListTimersThenEventsCutToFour) {
    const LocalizedFormatter formatter("en_US", "UTC");
    const Instant now = rowsAt("2026-03-02T12:00:00Z");
    RawPlayerEvent kill;
    kill.id = "e1";
    kill.type = "KILL_COUNT";
    kill.rsn = "Zezima";
    kill.receivedAt = now;
    RawPlayerEvent other;
    other.id = "e2";
    const std::vector<GrowTimer> timers{rowsTimer("t1", now - std::chrono::minutes(1)),
                                        rowsTimer("t2", now + std::chrono::minutes(5)),
                                        rowsTimer("t3", now + std::chrono::minutes(9))};
    // Three timers and two events make five rows. Timers go first and the cut falls at four, so
    // the second event is lost. The kill event carries its own rsn, which is used in place of the
    // "Main" passed in.
    const auto rows = TodayDashboardRows::liveSignals(timers, {kill, other}, "Main", now, formatter);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].detail, "Ready now");
    EXPECT_EQ(rows[0].age, "Ready");
    EXPECT_EQ(rows[1].detail, "Timer running");
    EXPECT_EQ(rows[3].id, "e1");
    EXPECT_EQ(rows[3].title, "Kill Count");
    EXPECT_EQ(rows[3].detail, "Dink \u00b7 Zezima");

    // Events alone: no type, journal source, no RSN.
    RawPlayerEvent journal;
    journal.id = "j";
    journal.source = PlayerEventSource::runeLiteJournal;
    // With no type the title falls back to a general one, and with no rsn the detail falls back to
    // the name passed in.
    const auto events = TodayDashboardRows::liveSignals({}, {journal}, "Main", now, formatter);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].title, "RuneLite event");
    EXPECT_EQ(events[0].detail, "Orvane Connect \u00b7 Main");
    EXPECT_EQ(events[0].iconKind, TodaySoftIconKind::navigationActivities);
    EXPECT_EQ(TodayDashboardRows::eventTitle(std::string("level_up")), "Level Up");
    // Words are split at underscores and capitalised, but XP stays in capitals instead of becoming
    // "Xp".
    EXPECT_EQ(TodayDashboardRows::eventTitle(std::string("XP_MILESTONE")), "XP Milestone");
}

TEST(TodayRows, PreviewGoalsTakeTheSnapshotLevelOfTheirSkill) {
    HiscoreSnapshot snapshot;
    HiscoreSkill herblore;
    herblore.name = "herblore";
    herblore.level = 90;
    snapshot.skills = {herblore};
    const auto rows = TodayDashboardRows::previewGoals(&snapshot);
    ASSERT_EQ(rows.size(), 3u);
    // The snapshot's level 90 replaces the sample level for the matching skill, in both the text
    // and the fraction 90 / 99. The next row's skill is not in the snapshot, so it keeps its
    // sample level of 78.
    EXPECT_EQ(rows[0].detail, "90 / 99");
    EXPECT_DOUBLE_EQ(rows[0].progress, 90.0 / 99.0);
    EXPECT_EQ(rows[1].detail, "78 / 99");
    EXPECT_EQ(TodayDashboardRows::previewSignals().size(), 4u);
    EXPECT_EQ(TodayDashboardRows::previewProgress().size(), 5u);
}

// In these cases the strip stays between 88 and 110, and the panel gets the page height less the
// strip and 162: 800 - 110 - 162 = 528 and 610 - 92 - 162 = 356. A height of 530 lands exactly on
// the panel's minimum of 280; 500 would give 250 and is raised to it.
TEST(TodayLayout, MetricsFollowThePageHeight) {
    const struct {
        double height;
        double strip;
        double panel;
    } cases[] = {{500, 88, 280}, {530, 88, 280}, {800, 110, 528}, {1000, 110, 728}, {610, 92, 356}};
    for (const auto& entry : cases) {
        const auto metrics = TodayLayoutMetrics::forPageHeight(entry.height);
        EXPECT_DOUBLE_EQ(metrics.stripHeight, entry.strip) << entry.height;
        EXPECT_DOUBLE_EQ(metrics.panelHeight, entry.panel) << entry.height;
        EXPECT_EQ(metrics.panelSpacing, 12);
        EXPECT_EQ(metrics.sectionSpacing, 12);
    }
}

TEST(TodayLayout, GridColumnsAndStackedPanels) {
    const auto columns = TodayLayoutMetrics::columns(1000, 12);
    // Two gaps of 12 leave 976 of the 1000. The left column takes 0.328 of that and a side column
    // 0.336, so one left and two side columns fill the width exactly.
    EXPECT_NEAR(columns.left, 320.128, 1e-9);
    EXPECT_NEAR(columns.side, 327.936, 1e-9);
    // The two gaps alone need 24, so the remaining width would be -1; it is held at zero.
    const auto narrow = TodayLayoutMetrics::columns(23, 12);
    EXPECT_EQ(narrow.left, 0);
    EXPECT_EQ(narrow.side, 0);
    const auto stack = TodayLayoutMetrics::stack(280, 12);
    // One gap leaves 268, split 0.56 to 0.44.
    EXPECT_NEAR(stack.top, 150.08, 1e-9);
    EXPECT_NEAR(stack.bottom, 117.92, 1e-9);
    // Panels whose content fits keep the proportional split; one that needs
    // more gets it, taken from the other panel while that one still fits,
    // and else the column grows.
    const struct {
        double topMinimum;
        double bottomMinimum;
        double top;
        double bottom;
    } needs[] = {{100, 100, 150.08, 117.92}, {160, 100, 160, 108}, {100, 130, 138, 130}, {170, 130, 170, 130}};
    // With 268 to share, a top minimum of 160 leaves 108 for the bottom, still above its 100.
    // Minimums of 170 and 130 add up to 300, so both are granted and the stack exceeds its given
    // height.
    for (const auto& entry : needs) {
        const auto fitted = TodayLayoutMetrics::stack(280, 12, entry.topMinimum, entry.bottomMinimum);
        EXPECT_NEAR(fitted.top, entry.top, 1e-9) << entry.topMinimum << " " << entry.bottomMinimum;
        EXPECT_NEAR(fitted.bottom, entry.bottom, 1e-9) << entry.topMinimum << " " << entry.bottomMinimum;
    }
    EXPECT_FALSE(TodayLayoutMetrics::isWide(999));
    EXPECT_TRUE(TodayLayoutMetrics::isWide(1000));
}

}  // namespace
}  // namespace orvane
