#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// One bar of the prayer-switch latency histogram: a regular bar covers
// [lowerBoundMs, upperBoundMs); the overflow bar has both bounds at the
// maximum and a label ending in "+".
struct PracticeLatencyBucket {
    std::string label;
    std::int64_t sampleCount = 0;
    std::int64_t lowerBoundMs = 0;
    std::int64_t upperBoundMs = 0;

    bool isOverflow() const { return lowerBoundMs == upperBoundMs; }

    friend bool operator==(const PracticeLatencyBucket&, const PracticeLatencyBucket&) = default;
};

}  // namespace orvane
