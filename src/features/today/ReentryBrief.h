#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/today/ReentryBriefSummary.h"
#include "foundation/Instant.h"
#include "records/sessions/PlayerSession.h"

namespace orvane {

// The absence rule and the brief shown after it.
class ReentryBrief {
public:
    ReentryBrief() = delete;

    // Fourteen days, in seconds.
    static constexpr double absenceThreshold = 1'209'600.0;

    // Strictly more than the threshold since the last activity; never without
    // one, and never for an activity dated in the future.
    static bool isAway(std::optional<Instant> lastActivityAt, Instant now);
    // The brief as passed, with its first action; the absence is not checked.
    static ReentryBriefSummary build(Instant lastActivityAt, std::optional<PlayerSession> lastSession,
                                     std::int64_t readyTimerCount, std::int64_t activeTimerCount,
                                     std::int64_t activeGoalCount);
    // Ready timers first, then active goals, else a hiscores refresh.
    static std::string suggestedFirstAction(std::int64_t readyTimerCount, std::int64_t activeGoalCount);
};

}  // namespace orvane
