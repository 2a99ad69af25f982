/*
 * Checks how a routine's streak is counted: from the period that contains the given instant, back
 * through completed periods until one is missing. A table varies cadence, reset day, run keys and
 * clock, with completedRuns turning bare keys into finished runs; a second test adds an unfinished
 * run by hand. A key is a date, the day itself for a daily routine and the day the week began for
 * a weekly one.
 */
#include <gtest/gtest.h>

#include "features/goals/GoalTestValues.h"
#include "features/plans/RoutineHistoryCalculator.h"

namespace orvane {
namespace {

using namespace testing;

// All runs share the same start and end instants whatever their key, so an expected streak can
// follow only from the keys and from the end being set.
std::vector<RoutineRunHistory> completedRuns(const std::vector<std::string>& keys) {
    std::vector<RoutineRunHistory> runs;
    for (const auto& key : keys) {
        runs.push_back({"r", key, utc(2024, 1, 1), utc(2024, 1, 1, 1)});
    }
    return runs;
}

TEST(RoutineStreak, CountsConsecutiveCompletedRunsBackFromTheCurrentOne) {
    struct Case {
        const char* name;
        RoutineCadence cadence;
        // Weekdays count from Sunday as 0, so 3 is Wednesday. Read on Tuesday 2024-05-07, the
        // current week began on Wednesday 2024-05-01, and the keys 2024-05-01 and 2024-04-24 make
        // 2.
        std::optional<std::int64_t> resetDay;
        std::vector<std::string> keys;
        Instant now;
        std::int64_t streak;
    };
    const Case cases[] = {
        {"daily, a gap ends it",
         RoutineCadence::daily,
         std::nullopt,
         {"2024-05-03", "2024-05-02", "2024-04-30"},
         utc(2024, 5, 3, 10),
         2},
        {"daily, today not done",
         RoutineCadence::daily,
         std::nullopt,
         {"2024-05-02", "2024-05-01"},
         utc(2024, 5, 3, 10),
         0},
        {"daily, duplicates count once",
         RoutineCadence::daily,
         std::nullopt,
         {"2024-05-03", "2024-05-03"},
         utc(2024, 5, 3, 10),
         1},
        {"weekly on Wednesday, read on a Tuesday",
         RoutineCadence::weekly,
         3,
         {"2024-05-01", "2024-04-24"},
         utc(2024, 5, 7, 10),
         2},
        {"weekly without a reset day counts from Wednesday",
         RoutineCadence::weekly,
         std::nullopt,
         {"2024-05-01", "2024-04-24"},
         utc(2024, 5, 7, 10),
         2},
        {"weekly on Sunday", RoutineCadence::weekly, 0, {"2024-02-25"}, utc(2024, 3, 2, 10), 1},
        {"weekly run under a day that is not the reset day",
         RoutineCadence::weekly,
         3,
         {"2024-05-07"},
         utc(2024, 5, 7, 10),
         0},
        {"manual", RoutineCadence::manual, std::nullopt, {"2024-05-03", "2024-05-02"}, utc(2024, 5, 3, 10), 0},
        {"empty history", RoutineCadence::daily, std::nullopt, {}, utc(2024, 5, 3, 10), 0},
        {"across a leap day",
         RoutineCadence::daily,
         std::nullopt,
         {"2024-03-01", "2024-02-29", "2024-02-28"},
         utc(2024, 3, 1, 23, 59),
         3},
        {"across a year end", RoutineCadence::daily, std::nullopt, {"2025-01-01", "2024-12-31"}, utc(2025, 1, 1), 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoutineHistoryCalculator::streak(c.cadence, c.resetDay, completedRuns(c.keys), c.now), c.streak)
            << c.name;
    }
}

TEST(RoutineStreak, OnlyCompletedRunsCount) {
    auto runs = completedRuns({"2024-05-02"});
    // The run for the current day has no end instant, so the count stops at its first step and the
    // finished run of the day before adds nothing.
    runs.push_back({"r", "2024-05-03", utc(2024, 5, 3, 9), std::nullopt});
    EXPECT_EQ(RoutineHistoryCalculator::streak(RoutineCadence::daily, std::nullopt, runs, utc(2024, 5, 3, 10)), 0);
}

}  // namespace
}  // namespace orvane
