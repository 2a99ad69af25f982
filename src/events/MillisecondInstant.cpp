/*
 * Converts epoch milliseconds to the clock's own ticks, clamping at both ends.
 */
#include "events/MillisecondInstant.h"

#include <limits>

namespace orvane {

Instant instantFromMilliseconds(std::int64_t milliseconds) {
    using Ticks = Instant::duration;
    constexpr auto ticksPerMillisecond = std::chrono::duration_cast<Ticks>(std::chrono::milliseconds(1)).count();
    constexpr auto limit = std::numeric_limits<Ticks::rep>::max() / ticksPerMillisecond;
    // The range is tested before multiplying, because signed overflow is undefined; limit itself
    // still fits, as the division rounds down.
    if (milliseconds > limit) {
        return Instant::max();
    }
    if (milliseconds < -limit) {
        return Instant::min();
    }
    return Instant(Ticks(milliseconds * ticksPerMillisecond));
}

}  // namespace orvane
