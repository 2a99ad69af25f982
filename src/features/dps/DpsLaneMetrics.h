#pragma once

#include <cstdint>
#include <optional>

#include "features/dps/DpsOutput.h"

namespace orvane {

// The four headline figures of one compare lane.
struct DpsLaneMetrics {
    std::int64_t maxHit = 0;
    double accuracy = 0;  // hit chance, 0 to 1
    double dps = 0;
    std::optional<double> ttkSeconds;  // absent unless the engine gave a positive time

    static DpsLaneMetrics fromOutput(const DpsOutput& output);

    friend bool operator==(const DpsLaneMetrics&, const DpsLaneMetrics&) = default;
};

}  // namespace orvane
