#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Instant.h"
#include "records/sessions/PlayerSession.h"

namespace orvane {

// What the player finds after more than two weeks away.
struct ReentryBriefSummary {
    Instant awaySince;  // the last recorded activity
    std::optional<PlayerSession> lastSession;
    std::int64_t activeTimerCount = 0;
    std::int64_t readyTimerCount = 0;
    std::int64_t activeGoalCount = 0;
    std::string suggestedFirstAction;

    friend bool operator==(const ReentryBriefSummary&, const ReentryBriefSummary&) = default;
};

}  // namespace orvane
