#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// One attempt's deepest wave with the median of the last five attempts.
struct AttemptWaveTrendPoint {
    std::string id;  // the attempt id
    std::int64_t attemptNumber = 0;
    std::int64_t wave = 0;
    double rollingMedian = 0;

    friend bool operator==(const AttemptWaveTrendPoint&, const AttemptWaveTrendPoint&) = default;
};

}  // namespace orvane
