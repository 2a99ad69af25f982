/*
 * Keeps the newest durations in a fixed ring and summarises them on request. record() overwrites
 * the oldest slot once the ring is full and also advances totals that outlive the window.
 * summary() sorts a copy, so that cost falls on the reader and not on the recording of a frame.
 */
#include "arena/scene/ArenaFrameStatsBuffer.h"

#include <algorithm>
#include <cmath>

namespace orvane {

ArenaFrameStatsBuffer::ArenaFrameStatsBuffer(std::int64_t capacity)
    : storage_(static_cast<std::size_t>(std::max<std::int64_t>(capacity, 1)), 0.0) {}

bool ArenaFrameStatsBuffer::record(double milliseconds) {
    if (!std::isfinite(milliseconds) || !(milliseconds > 0.0)) {
        return false;
    }
    storage_[static_cast<std::size_t>(writeIndex_)] = milliseconds;
    // With capacity 4, index 3 wraps to 0.
    writeIndex_ = (writeIndex_ + 1) % capacity();
    // Stops growing at the capacity; from then on writeIndex_ points at the oldest sample.
    filled_ = std::min(capacity(), filled_ + 1);
    ++totalSampleCount_;
    lastSampleMilliseconds_ = milliseconds;
    if (milliseconds > droppedFrameThresholdMilliseconds) {
        ++totalDroppedFrames_;
    }
    return true;
}

std::vector<double> ArenaFrameStatsBuffer::windowSamples() const {
    if (filled_ < 1) {
        return {};
    }
    if (filled_ < capacity()) {
        return {storage_.begin(), storage_.begin() + filled_};
    }
    // A full ring is read from its oldest slot round to its newest: capacity 4 with writeIndex_ 1
    // yields slots 1, 2, 3, 0.
    std::vector<double> samples(storage_.begin() + writeIndex_, storage_.end());
    samples.insert(samples.end(), storage_.begin(), storage_.begin() + writeIndex_);
    return samples;
}

ArenaFrameStatsSummary ArenaFrameStatsBuffer::summary() const {
    ArenaFrameStatsSummary result;
    result.totalSampleCount = totalSampleCount_;
    result.totalDroppedFrames = totalDroppedFrames_;
    const std::vector<double> samples = windowSamples();
    if (samples.empty()) {
        return result;
    }
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0.0;
    // Counts within the window only, so it can fall below the lifetime total once slow samples
    // have been overwritten.
    std::int64_t dropped = 0;
    for (const double sample : samples) {
        sum += sample;
        if (sample > droppedFrameThresholdMilliseconds) {
            ++dropped;
        }
    }
    result.sampleCount = static_cast<std::int64_t>(samples.size());
    result.currentMilliseconds = lastSampleMilliseconds_;
    result.averageMilliseconds = sum / static_cast<double>(samples.size());
    result.p95Milliseconds = percentile(sorted, 0.95);
    result.worstMilliseconds = sorted.back();
    result.bestMilliseconds = sorted.front();
    result.droppedFrames = dropped;
    return result;
}

// The samples must already be in ascending order; this is not checked.
double ArenaFrameStatsBuffer::percentile(std::span<const double> sorted, double fraction) {
    if (sorted.empty()) {
        return 0.0;
    }
    // The comparison is false for a value that is not a number, which therefore becomes 0.
    const double clamped = fraction > 0.0 ? std::min(fraction, 1.0) : 0.0;
    const auto count = static_cast<std::int64_t>(sorted.size());
    const auto rank = static_cast<std::int64_t>(std::ceil(clamped * static_cast<double>(count)));
    // Ten samples at 0.95 give rank ceil(9.5) = 10 and index 9, the largest. Fraction 0 gives rank
    // 0, and the clamp lifts index -1 to 0.
    const std::int64_t index = std::clamp<std::int64_t>(rank - 1, 0, count - 1);
    return sorted[static_cast<std::size_t>(index)];
}

}  // namespace orvane
