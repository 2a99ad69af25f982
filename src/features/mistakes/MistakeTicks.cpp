/*
 * Counts game ticks between two instants by reducing each to whole milliseconds and rounding the
 * gap to the nearest tick.
 */
#include "features/mistakes/MistakeTicks.h"

namespace orvane {

std::int64_t MistakeTicks::wholeMilliseconds(Instant instant) {
    return std::chrono::floor<std::chrono::milliseconds>(instant.time_since_epoch()).count();
}

std::optional<std::int64_t> MistakeTicks::between(std::int64_t aMs, std::int64_t bMs) {
    std::int64_t gap = 0;
    if (__builtin_sub_overflow(bMs, aMs, &gap)) {
        return std::nullopt;
    }
    // Division truncates toward zero, so rest carries the sign of the gap. A gap of 900 ms gives 1
    // rest 300 and becomes 2; -900 becomes -2; 899 stays at 1.
    std::int64_t ticks = gap / tickMilliseconds;
    const std::int64_t rest = gap % tickMilliseconds;
    if (rest >= tickMilliseconds / 2) {
        ++ticks;
    } else if (rest <= -tickMilliseconds / 2) {
        --ticks;
    }
    return ticks;
}

std::optional<std::int64_t> MistakeTicks::between(Instant a, Instant b) {
    return between(wholeMilliseconds(a), wholeMilliseconds(b));
}

}  // namespace orvane
