#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/dps/DpsOutput.h"

namespace orvane {

// The four headline figures of one compare lane.
struct DpsLaneMetrics {
    std::int64_t maxHit = 0;
    double accuracy = 0;  // hit chance, 0 to 1
    double dps = 0;
    std::optional<double> ttkSeconds;  // absent unless the engine gave a positive time
    std::optional<std::string> zeroReason = std::nullopt;  // the game's rule behind a result of 0, when one decided it

    static DpsLaneMetrics fromOutput(const DpsOutput& output);

    friend bool operator==(const DpsLaneMetrics&, const DpsLaneMetrics&) = default;
};

}  // namespace orvane
