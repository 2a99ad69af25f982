/*
 * Builds the countdown lines by taking the next reset times from GameDay and formatting the
 * distance to each. Both lines of a call are measured from the same `now`, so they agree with each
 * other.
 */
#include "features/today/TodayResetsPanelContent.h"

#include <chrono>

#include <fmt/format.h>

#include "foundation/GameDay.h"

namespace orvane {

std::vector<TodayResetsPanelContent::Line> TodayResetsPanelContent::lines(Instant now, bool showsWeekly) {
    std::vector<Line> lines{{"Daily reset", countdown(now, GameDay::nextDailyReset(now))}};
    if (showsWeekly) {
        // Always Wednesday, whatever day single routines reset on.
        lines.push_back({"Wednesday reset", countdown(now, GameDay::nextWeeklyReset(now, 3))});
    }
    return lines;
}

std::string TodayResetsPanelContent::countdown(Instant now, Instant target) {
    long long seconds = std::chrono::duration_cast<std::chrono::seconds>(target - now).count();
    // A target already passed reads "0h 00m".
    if (seconds < 0) {
        seconds = 0;
    }
    // 93784 seconds give 26 hours with 184 left over, which is 3 whole minutes: "26h 03m".
    return fmt::format("{}h {:02}m", seconds / 3600, (seconds % 3600) / 60);
}

}  // namespace orvane
