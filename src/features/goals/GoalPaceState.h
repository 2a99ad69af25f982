#pragma once

#include <cstdint>

#include "foundation/Instant.h"

namespace orvane {

// When a goal will be reached at its recent rate. Only the payload of the
// case is filled, so states compare by case and payload.
struct GoalPaceState {
    enum class Kind {
        collecting,        // about `daysNeeded` more days of snapshots are needed
        eta,               // expected on `date`, measured over `windowDays`
        noRecentProgress,  // the value did not rise over the window
        overTwoYears,      // more than 730 days away at the measured rate
    };

    Kind kind = Kind::collecting;
    std::int64_t daysNeeded = 0;
    Instant date{};
    std::int64_t windowDays = 0;

    static GoalPaceState collecting(std::int64_t daysNeeded) { return {Kind::collecting, daysNeeded, {}, 0}; }
    static GoalPaceState eta(Instant date, std::int64_t windowDays) { return {Kind::eta, 0, date, windowDays}; }
    static GoalPaceState noRecentProgress() { return {Kind::noRecentProgress, 0, {}, 0}; }
    static GoalPaceState overTwoYears() { return {Kind::overTwoYears, 0, {}, 0}; }

    bool operator==(const GoalPaceState&) const = default;
};

}  // namespace orvane
