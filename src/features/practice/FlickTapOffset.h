#pragma once

#include <cstdint>

#include "sim/MonotonicClock.h"

namespace orvane {

// How early or late a flick press lands: measured from the last beat, and a
// press past half a tick counts as early for the next beat.
class FlickTapOffset {
public:
    static constexpr std::int64_t beatMs = 600;
    static constexpr std::int64_t earlyAfterMs = 300;

    // Whole milliseconds from the beat (truncated, never below 0); above 300
    // it becomes that minus 600, so on-time clocks give -299 to 300.
    static std::int64_t offsetMilliseconds(MonotonicInstant beatAt, MonotonicInstant pressedAt);
};

}  // namespace orvane
