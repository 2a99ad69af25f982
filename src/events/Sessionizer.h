#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/Instant.h"

namespace orvane {

// Cuts event receive times into play sessions wherever two consecutive
// events lie more than the gap threshold apart.
class Sessionizer {
public:
    static constexpr double defaultGapThreshold = 1800.0;  // seconds

    // One session cut from event times, before the store gives it an id.
    struct Boundary {
        Instant startedAt;
        Instant lastEventAt;
        std::optional<Instant> endedAt;  // lastEventAt once closed; absent while open
        std::int64_t eventCount = 0;

        bool isHiddenByDefault() const { return eventCount < 2; }

        friend bool operator==(const Boundary&, const Boundary&) = default;
    };

    // Oldest first. The timestamps need not be sorted; equal ones each count.
    // The newest run stays open while now is at most gapThreshold seconds
    // after its last event.
    static std::vector<Boundary> sessionize(std::vector<Instant> receivedAtTimestamps, Instant now,
                                            double gapThreshold);
};

}  // namespace orvane
