#pragma once

#include <chrono>
#include <cstdint>

namespace orvane {

// Real time of a running drill, never wall-clock time.
using MonotonicInstant = std::chrono::steady_clock::time_point;
using MonotonicDuration = std::chrono::steady_clock::duration;

// Where a drill reads the current instant; tests pass a clock they control.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual MonotonicInstant now() const = 0;
};

// Counts only time the machine is awake, so a drill left running over a
// suspend does not replay the missed ticks at once on wake-up.
class AwakeMonotonicClock final : public MonotonicClock {
public:
    MonotonicInstant now() const override { return std::chrono::steady_clock::now(); }
};

// Whole milliseconds of a duration, truncated toward zero; never negative.
inline std::int64_t wholeMilliseconds(MonotonicDuration duration) {
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
    return milliseconds < 0 ? 0 : static_cast<std::int64_t>(milliseconds);
}

}  // namespace orvane
