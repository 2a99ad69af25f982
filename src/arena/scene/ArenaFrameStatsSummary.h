#pragma once

#include <cstdint>

namespace orvane {

// What a frame-statistics buffer held when it was summarised; milliseconds.
struct ArenaFrameStatsSummary {
    std::int64_t sampleCount = 0;
    std::int64_t totalSampleCount = 0;
    double currentMilliseconds = 0.0;
    double averageMilliseconds = 0.0;
    double p95Milliseconds = 0.0;
    double worstMilliseconds = 0.0;
    double bestMilliseconds = 0.0;
    std::int64_t droppedFrames = 0;
    std::int64_t totalDroppedFrames = 0;

    bool operator==(const ArenaFrameStatsSummary&) const = default;
};

}  // namespace orvane
