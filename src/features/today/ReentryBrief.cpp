/*
 * Decides whether the player has been away long enough for a welcome-back summary, and builds that
 * summary. The two are separate: build does not check the absence itself, so a caller that wants
 * the threshold applied asks isAway first.
 */
#include "features/today/ReentryBrief.h"

#include <chrono>

namespace orvane {

bool ReentryBrief::isAway(std::optional<Instant> lastActivityAt, Instant now) {
    // Without a recorded activity there is nothing to measure from, so the player does not count
    // as away.
    if (!lastActivityAt) {
        return false;
    }
    // Measured in seconds with fractions; an absence of exactly the threshold does not count yet.
    return std::chrono::duration<double>(now - *lastActivityAt).count() > absenceThreshold;
}

ReentryBriefSummary ReentryBrief::build(Instant lastActivityAt, std::optional<PlayerSession> lastSession,
                                        std::int64_t readyTimerCount, std::int64_t activeTimerCount,
                                        std::int64_t activeGoalCount) {
    // Both timer counts have the same type, so swapping them would still compile; here ready comes
    // before active in the parameters but after it in the summary.
    return ReentryBriefSummary{.awaySince = lastActivityAt,
                               .lastSession = std::move(lastSession),
                               .activeTimerCount = activeTimerCount,
                               .readyTimerCount = readyTimerCount,
                               .activeGoalCount = activeGoalCount,
                               .suggestedFirstAction = suggestedFirstAction(readyTimerCount, activeGoalCount)};
}

std::string ReentryBrief::suggestedFirstAction(std::int64_t readyTimerCount, std::int64_t activeGoalCount) {
    // Finished timers win over goals: 2 ready timers and 3 goals give "Collect 2 timers", and 1
    // drops the "s".
    if (readyTimerCount >= 1) {
        return "Collect " + std::to_string(readyTimerCount) + " timer" + (readyTimerCount == 1 ? "" : "s") +
               " that finished while you were away.";
    }
    if (activeGoalCount >= 1) {
        return "Check progress on your active goals \u2014 pace resets after a long break.";
    }
    return "Refresh your Hiscores snapshot to see what changed.";
}

}  // namespace orvane
