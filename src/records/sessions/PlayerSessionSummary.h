#pragma once

#include <cstdint>

#include "records/sessions/PlayerSession.h"

namespace orvane {

// A stored session with the number of the profile's events inside its span.
struct PlayerSessionSummary {
    PlayerSession session;
    std::int64_t eventCount = 0;

    // Sessions of a single event (or none left) are hidden unless asked for.
    bool isHiddenByDefault() const { return eventCount < 2; }

    friend bool operator==(const PlayerSessionSummary&, const PlayerSessionSummary&) = default;
};

}  // namespace orvane
