/*
 * Formats a number of seconds as a short duration, in minutes and seconds or in hours and minutes.
 */
#include "features/hiscores/ToolDurationText.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

namespace orvane::ToolDurationText {

std::string format(double seconds) {
    if (!std::isfinite(seconds)) {
        return "\u2014";
    }
    // Rounding comes before the unit is chosen, so 3599.6 becomes 3600 and reads "1h 0m", not "60m
    // 0s".
    const double rounded = std::round(seconds);
    constexpr double limit = 9223372036854775808.0;
    // Converting a double outside the integer range is undefined, so such values saturate first.
    const std::int64_t whole = rounded >= limit    ? std::numeric_limits<std::int64_t>::max()
                               : rounded <= -limit ? std::numeric_limits<std::int64_t>::min()
                                                   : static_cast<std::int64_t>(rounded);
    const std::int64_t minutes = whole / 60;
    if (whole < 3600) {
        return fmt::format("{}m {}s", minutes, whole - 60 * minutes);
    }
    return fmt::format("{}h {}m", minutes / 60, minutes % 60);
}

}  // namespace orvane::ToolDurationText
