#pragma once

#include <cstdint>
#include <optional>

namespace orvane {

// One lane's figures minus another's; no TTK difference unless both have a TTK.
struct DpsMetricDelta {
    std::int64_t maxHit = 0;
    double accuracy = 0;
    double dps = 0;
    std::optional<double> ttkSeconds;

    friend bool operator==(const DpsMetricDelta&, const DpsMetricDelta&) = default;
};

}  // namespace orvane
