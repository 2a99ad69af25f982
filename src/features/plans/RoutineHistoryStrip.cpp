/*
 * Builds the row of day cells and the streak text for one routine. The cells come from matching
 * recent day keys against completed runs, while the streak is left to RoutineHistoryCalculator.
 */
#include "features/plans/RoutineHistoryStrip.h"

#include <chrono>
#include <set>

#include "features/plans/RoutineHistoryCalculator.h"
#include "foundation/GameDay.h"

namespace orvane {

std::vector<std::string> RoutineHistoryStrip::recentDayKeys(std::size_t count, Instant now) {
    std::vector<std::string> keys;
    keys.reserve(count);
    // Midnight UTC of today's game day; the instant is read once.
    const auto today = std::chrono::floor<std::chrono::days>(now);
    for (std::size_t index = 0; index < count; ++index) {
        // For a count of 28, index 0 lies 27 days back and index 27 is today. The index stays
        // below count, so the unsigned subtraction cannot wrap.
        const auto back = static_cast<int>(count - 1 - index);
        keys.push_back(GameDay::key(Instant(today - std::chrono::days(back))));
    }
    return keys;
}

RoutineHistoryStrip RoutineHistoryStrip::make(const PlayerRoutine& routine,
                                              const std::vector<RoutineRunHistory>& history, Instant now) {
    std::set<std::string> completed;
    for (const auto& run : history) {
        if (run.completedAt) {
            completed.insert(run.runDate);
        }
    }
    RoutineHistoryStrip strip;
    for (auto& key : recentDayKeys(dayCount, now)) {
        // Looked up before the key is moved into the cell on the next line.
        const bool done = completed.contains(key);
        strip.cells.push_back({std::move(key), done});
    }
    // Gets the full history, not the cells, so a streak can be longer than the strip.
    const auto streak = RoutineHistoryCalculator::streak(routine.cadence, routine.weeklyResetDay, history, now);
    if (streak >= 1) {
        strip.streakText =
            std::to_string(streak) + (routine.cadence == RoutineCadence::weekly ? " week streak" : " day streak");
    }
    return strip;
}

}  // namespace orvane
