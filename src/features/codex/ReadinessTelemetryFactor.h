#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// Recorded attempt evidence shown as one factor worth up to ten points.
struct ReadinessTelemetryFactor {
    static constexpr std::int64_t maximum = 10;

    std::string label = "Recent attempt evidence";
    std::int64_t earnedWeight = 0;
    std::int64_t maximumWeight = maximum;
    std::string detail;

    bool operator==(const ReadinessTelemetryFactor&) const = default;
};

}  // namespace orvane
