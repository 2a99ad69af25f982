/*
 * Checks a goal's progress as a value, a target, a fraction and a label, and checks how long a
 * finished goal counts as worth celebrating. Each progress row builds a goal and a snapshot with
 * the shared helpers and compares the whole result, so one wrong field fails the row and its name
 * is printed. The celebration rows keep the completion time fixed and move only the moment of
 * asking.
 */
#include <gtest/gtest.h>

#include "features/goals/GoalCelebration.h"
#include "features/goals/GoalProgressCalculator.h"
#include "features/goals/GoalTestValues.h"

namespace orvane {
namespace {

using namespace testing;

const std::vector<XPTableEntry> smallTable = {{2, 100}, {4, 300}};

TEST(GoalProgress, SkillGoalsMeasureFromTheCurrentLevelToTheTarget) {
    struct Case {
        const char* name;
        std::optional<HiscoreSnapshot> snapshot;
        std::vector<XPTableEntry> table;
        std::int64_t targetLevel;
        GoalProgress expected;
    };
    const Instant now = utc(2024, 5, 1);
    // The bar measures the span from the current level's row to the target's: 150 XP at level 2
    // gives (150 - 100) / (300 - 100) = 0.25, not 150 / 300. The fraction stays within 0 and 1, so
    // 900 XP gives 1 and 0 XP at level 2, which lies below that level's 100, gives 0.
    const Case cases[] = {
        {"level 2 with 150 XP toward 4", snapshotAt(now, 150, 2), smallTable, 4, {150, 300, 0.25, "Level 2 / 4"}},
        {"no snapshot reads level 1", std::nullopt, smallTable, 4, {0, 300, 0, "Level 1 / 4"}},
        {"target reached", snapshotAt(now, 300, 4), smallTable, 4, {300, 300, 1, "Level 4 / 4"}},
        {"beyond the target", snapshotAt(now, 900, 6), smallTable, 4, {900, 300, 1, "Level 6 / 4"}},
        {"unranked XP counts as none", snapshotAt(now, -1, 2), smallTable, 4, {0, 300, 0, "Level 2 / 4"}},
        // No table row for the target: never a full bar that would complete the goal.
        {"empty table below the target", snapshotAt(now, 101'333, 50), {}, 99, {101'333, 101'333, 0, "Level 50 / 99"}},
        {"target above the table", snapshotAt(now, 150, 2), smallTable, 120, {150, 150, 0, "Level 2 / 120"}},
        {"empty table at the target", snapshotAt(now, 150, 4), {}, 4, {150, 150, 1, "Level 4 / 4"}},
    };
    for (const auto& c : cases) {
        // The calculator takes a pointer, with null for no snapshot. It points into the case
        // itself, which outlives the call.
        const auto* snapshot = c.snapshot ? &*c.snapshot : nullptr;
        EXPECT_EQ(GoalProgressCalculator::progress(skillGoal("Attack", c.targetLevel), snapshot, c.table), c.expected)
            << c.name;
    }
    // The snapshot's only skill line is "Attack", so "attack" finds nothing and reads as level 1
    // despite the stored level 2.
    const auto other = snapshotAt(now, 150, 2);
    EXPECT_EQ(GoalProgressCalculator::progress(skillGoal("attack", 4), &other, smallTable).detail, "Level 1 / 4")
        << "names match exactly";
}

TEST(GoalProgress, KillCountAndCustomGoals) {
    struct Case {
        const char* name;
        PlayerGoal goal;
        std::optional<std::int64_t> score;
        GoalProgress expected;
    };
    // The fraction is capped but the value is not: 75 of 50 shows 75 with a full bar. Custom goals
    // ignore the score and count done steps, 2 / 5 = 0.4. Without milestones the target is 1 while
    // the label still says 0, so the fraction stays 0.
    const Case cases[] = {
        {"over the target", killCountGoal("Zulrah", 50), 75, {75, 50, 1, "75 / 50 KC"}},
        {"part way", killCountGoal("Zulrah", 50), 10, {10, 50, 0.2, "10 / 50 KC"}},
        {"absent score", killCountGoal("Zulrah", 50), std::nullopt, {0, 50, 0, "0 / 50 KC"}},
        {"unranked score", killCountGoal("Zulrah", 50), -1, {0, 50, 0, "0 / 50 KC"}},
        {"other activity", killCountGoal("Vorkath", 50), 75, {0, 50, 0, "0 / 50 KC"}},
        {"custom 2 of 5", customGoal(2, 5), 75, {2, 5, 0.4, "2 / 5 steps"}},
        {"custom without milestones", customGoal(0, 0), 75, {0, 1, 0, "0 / 0 steps"}},
    };
    for (const auto& c : cases) {
        const auto snapshot = snapshotAt(utc(2024, 5, 1), 0, 1, c.score);
        EXPECT_EQ(GoalProgressCalculator::progress(c.goal, &snapshot, {}), c.expected) << c.name;
    }
}

TEST(GoalCelebration, VisibleForTwoDaysAfterCompletion) {
    const Instant completed = utc(2024, 5, 1, 12);
    struct Case {
        const char* name;
        GoalState state;
        std::chrono::seconds since;
        bool visible;
    };
    using namespace std::chrono;
    // The window includes the moment of completion and excludes the 48th hour; a negative elapsed
    // time is outside it too.
    const Case cases[] = {
        {"at completion", GoalState::completed, 0s, true},
        {"47 h 59 min later", GoalState::completed, hours{47} + minutes{59}, true},
        {"48 h later", GoalState::completed, hours{48}, false},
        {"completion in the future", GoalState::completed, -1s, false},
        {"active goal", GoalState::active, 1s, false},
        {"archived goal", GoalState::archived, 1s, false},
    };
    for (const auto& c : cases) {
        PlayerGoal goal = customGoal(1, 1);
        goal.state = c.state;
        goal.completedAt = completed;
        EXPECT_EQ(GoalCelebration::isVisible(goal, completed + c.since), c.visible) << c.name;
    }
    // A completed state alone is not enough, because without a completion time there is no window
    // to measure.
    PlayerGoal withoutTime = customGoal(1, 1);
    withoutTime.state = GoalState::completed;
    EXPECT_FALSE(GoalCelebration::isVisible(withoutTime, completed));
}

}  // namespace
}  // namespace orvane
