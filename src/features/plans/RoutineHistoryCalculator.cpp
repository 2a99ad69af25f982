/*
 * Counts a streak by walking back from the current run's key, one day or one week at a time, until
 * a key has no completed run. Keys are compared as text, so a run counts only when its runDate is
 * spelled as GameDay::key writes it.
 */
#include "features/plans/RoutineHistoryCalculator.h"

#include <chrono>
#include <set>
#include <string>

#include "foundation/GameDay.h"

namespace orvane {

std::int64_t RoutineHistoryCalculator::streak(RoutineCadence cadence, std::optional<std::int64_t> weeklyResetDay,
                                              const std::vector<RoutineRunHistory>& history, Instant now) {
    std::string startKey;
    std::chrono::hours step{0};
    switch (cadence) {
        case RoutineCadence::daily:
            startKey = GameDay::key(now);
            step = std::chrono::hours{24};
            break;
        case RoutineCadence::weekly:
            startKey =
                GameDay::weeklyResetKey(now, static_cast<int>(weeklyResetDay.value_or(GameDay::defaultWeeklyResetDay)));
            step = std::chrono::hours{24 * 7};
            break;
        case RoutineCadence::manual:
            return 0;
    }
    // A set, so two completed runs with the same date count once.
    std::set<std::string, std::less<>> completed;
    for (const auto& run : history) {
        if (run.completedAt) {
            completed.insert(run.runDate);
        }
    }
    auto cursor = GameDay::date(startKey);
    if (!cursor) {
        return 0;
    }
    // With today and yesterday completed but not the day before, the count is 2. With today still
    // open it is 0, whatever came earlier.
    std::int64_t count = 0;
    // Game days are whole UTC days, so stepping back is plain subtraction.
    for (auto key = startKey; completed.contains(key); key = GameDay::key(*cursor)) {
        ++count;
        *cursor -= step;
    }
    return count;
}

}  // namespace orvane
