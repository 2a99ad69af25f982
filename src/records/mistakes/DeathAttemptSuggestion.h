#pragma once

#include <cstdint>
#include <string>

#include "foundation/Instant.h"

namespace orvane {

// A recorded death offered to the player as an attempt at an encounter.
struct DeathAttemptSuggestion {
    std::string deathEventID;
    std::string encounterSlug;
    std::string encounterTitle;
    std::int64_t regionID = 0;
    Instant occurredAt;

    // "Log this as an <title> attempt?"
    std::string prompt() const;

    friend bool operator==(const DeathAttemptSuggestion&, const DeathAttemptSuggestion&) = default;
};

}  // namespace orvane
