#pragma once

#include <vector>

#include "records/attempts/CombatAttempt.h"

namespace orvane {

// What the coach rules are tested against.
struct TodaySuggestionContext {
    std::vector<CombatAttempt> attempts;  // the active profile's recorded attempts
    bool hasGearSnapshot = false;

    friend bool operator==(const TodaySuggestionContext&, const TodaySuggestionContext&) = default;
};

}  // namespace orvane
