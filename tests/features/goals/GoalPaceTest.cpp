#include <gtest/gtest.h>

#include "features/goals/GoalPaceCalculator.h"
#include "features/goals/GoalTestValues.h"

namespace orvane {
namespace {

using namespace testing;

// Level 10 needs 1,000 XP in this table.
const std::vector<XPTableEntry> table = {{1, 0}, {10, 1'000}};

struct Point {
    double daysAgo;
    std::int64_t xp;
};

std::vector<HiscoreSnapshot> history(Instant now, const std::vector<Point>& points) {
    std::vector<HiscoreSnapshot> snapshots;
    for (const auto& point : points) {
        snapshots.push_back(snapshotAt(daysBefore(now, point.daysAgo), point.xp));
    }
    return snapshots;
}

TEST(GoalPace, CasesFromTheWindowAndTheRate) {
    const Instant now = utc(2024, 6, 1, 12);
    const LocalCalendar london("Europe/London");
    struct Case {
        const char* name;
        std::vector<Point> points;
        GoalPaceState expected;
    };
    const Case cases[] = {
        {"no snapshots", {}, GoalPaceState::collecting(7)},
        {"one snapshot", {{3, 100}}, GoalPaceState::collecting(7)},
        {"all at one instant", {{3, 100}, {3, 200}}, GoalPaceState::collecting(7)},
        {"3.5 days of history", {{3.5, 100}, {0, 200}}, GoalPaceState::collecting(4)},
        {"6.9 days of history", {{6.9, 100}, {0, 200}}, GoalPaceState::collecting(1)},
        {"30 days, 10 XP a day", {{0, 600}, {30, 300}}, GoalPaceState::eta(utc(2024, 7, 11, 12), 30)},
        // The newest snapshot at least 25 days old is the baseline.
        {"40, 26 and 0 days", {{40, 0}, {26, 340}, {0, 600}}, GoalPaceState::eta(utc(2024, 7, 11, 12), 26)},
        {"flat", {{30, 300}, {0, 300}}, GoalPaceState::noRecentProgress()},
        {"falling", {{30, 300}, {0, 200}}, GoalPaceState::noRecentProgress()},
        {"already reached and rising", {{30, 900}, {0, 1'200}}, GoalPaceState::eta(now, 30)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GoalPaceCalculator::pace(skillGoal("Attack", 10), history(now, c.points), now, table, london),
                  c.expected)
            << c.name;
    }
}

TEST(GoalPace, TwoYearLimit) {
    const Instant now = utc(2024, 6, 1, 12);
    const LocalCalendar utcCalendar("Etc/UTC");
    // 10 days of history with 100 XP gained: 10 XP a day.
    const auto exactly730 = std::vector<XPTableEntry>{{1, 0}, {10, 100 + 7'300}};
    const auto needs731 = std::vector<XPTableEntry>{{1, 0}, {10, 100 + 7'301}};
    const auto points = history(now, {{10, 0}, {0, 100}});
    EXPECT_EQ(GoalPaceCalculator::pace(skillGoal("Attack", 10), points, now, exactly730, utcCalendar),
              GoalPaceState::eta(now + std::chrono::hours{24 * 730}, 10));
    EXPECT_EQ(GoalPaceCalculator::pace(skillGoal("Attack", 10), points, now, needs731, utcCalendar),
              GoalPaceState::overTwoYears());
}

TEST(GoalPace, GoalsThatCannotProject) {
    const Instant now = utc(2024, 6, 1, 12);
    const LocalCalendar london("Europe/London");
    const auto points = history(now, {{30, 0}, {0, 600}});
    // A custom goal has the same value in every snapshot.
    EXPECT_EQ(GoalPaceCalculator::pace(customGoal(1, 3), points, now, table, london),
              GoalPaceState::noRecentProgress());
    // No table row for the target level: never an ETA of "now".
    EXPECT_EQ(GoalPaceCalculator::pace(skillGoal("Attack", 10), points, now, {}, london), GoalPaceState::collecting(7));
    EXPECT_EQ(GoalPaceCalculator::pace(skillGoal("Attack", 99), points, now, table, london),
              GoalPaceState::collecting(7));
    // An unranked (-1) XP reads as 0, so going from unranked to 0 XP is no gain.
    const auto unranked = history(now, {{30, -1}, {0, 0}});
    EXPECT_EQ(GoalPaceCalculator::pace(skillGoal("Attack", 10), unranked, now, table, london),
              GoalPaceState::noRecentProgress());
}

TEST(GoalPace, TheEtaIsCountedInLocalCalendarDays) {
    // 23:30 in London on the eve of the spring clock change; one day to go.
    const Instant now = utc(2024, 3, 30, 23, 30);
    const auto points = history(now, {{10, 0}, {0, 950}});  // 95 XP a day, 50 left
    const auto eta =
        GoalPaceCalculator::pace(skillGoal("Attack", 10), points, now, table, LocalCalendar("Europe/London"));
    // 23:30 BST on 31 March, one hour less than 24 h later; plain hours would land on 1 April.
    EXPECT_EQ(eta, GoalPaceState::eta(utc(2024, 3, 31, 22, 30), 10));
    const auto utcEta = GoalPaceCalculator::pace(skillGoal("Attack", 10), points, now, table, LocalCalendar("Etc/UTC"));
    EXPECT_EQ(utcEta, GoalPaceState::eta(utc(2024, 3, 31, 23, 30), 10));
}

TEST(GoalPace, ValueOfAGoalInOneSnapshot) {
    const auto snapshot = snapshotAt(utc(2024, 6, 1), 1'234, 12, 40);
    EXPECT_EQ(GoalPaceCalculator::value(skillGoal("Attack", 10), snapshot), 1'234);
    EXPECT_EQ(GoalPaceCalculator::value(skillGoal("Strength", 10), snapshot), 0);
    EXPECT_EQ(GoalPaceCalculator::value(killCountGoal("Zulrah", 10), snapshot), 40);
    EXPECT_EQ(GoalPaceCalculator::value(killCountGoal("Zulrah", 10), snapshotAt(utc(2024, 6, 1), 0, 1, -1)), 0);
    EXPECT_EQ(GoalPaceCalculator::value(customGoal(2, 3), snapshot), 2);
}

}  // namespace
}  // namespace orvane
