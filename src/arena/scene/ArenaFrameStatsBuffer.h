#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "arena/scene/ArenaFrameStatsSummary.h"

namespace orvane {

// A ring of the latest durations in milliseconds. The slots are allocated once;
// recording a sample never allocates.
class ArenaFrameStatsBuffer {
public:
    // A frame longer than one 60 Hz refresh plus 1 ms counts as dropped.
    static constexpr double droppedFrameThresholdMilliseconds = 1000.0 / 60.0 + 1.0;
    static constexpr std::int64_t defaultCapacity = 4096;

    // A capacity below 1 counts as 1.
    explicit ArenaFrameStatsBuffer(std::int64_t capacity = defaultCapacity);

    // False, changing nothing, for a value that is not finite or not above 0.
    bool record(double milliseconds);

    std::int64_t capacity() const { return static_cast<std::int64_t>(storage_.size()); }
    std::int64_t writeIndex() const { return writeIndex_; }
    std::int64_t filled() const { return filled_; }
    std::int64_t totalSampleCount() const { return totalSampleCount_; }
    std::int64_t totalDroppedFrames() const { return totalDroppedFrames_; }
    double lastSampleMilliseconds() const { return lastSampleMilliseconds_; }

    // The samples held, oldest first.
    std::vector<double> windowSamples() const;
    ArenaFrameStatsSummary summary() const;

    // Nearest rank: 0 for no samples; a fraction at or below 0, or not a number, reads the smallest.
    static double percentile(std::span<const double> sorted, double fraction);

    bool operator==(const ArenaFrameStatsBuffer&) const = default;

private:
    std::vector<double> storage_;
    std::int64_t writeIndex_ = 0;
    std::int64_t filled_ = 0;
    std::int64_t totalSampleCount_ = 0;
    std::int64_t totalDroppedFrames_ = 0;
    double lastSampleMilliseconds_ = 0.0;
};

}  // namespace orvane
