/*
 * Rounds a number of seconds up to whole ones and formats them as a short countdown.
 */
#include "features/tray/MenuBarCountdown.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace orvane {

std::string formatMenuBarCountdown(double seconds) {
    // Rounding up keeps 0.4 seconds at "00:01" rather than showing zero early, and negative input
    // becomes 0.
    const auto total = std::max<std::int64_t>(static_cast<std::int64_t>(std::ceil(seconds)), 0);
    // The test uses the rounded total, so 3599.5 gives "1h 00m"; 3725 gives "1h 02m" with the
    // seconds dropped.
    if (total >= 3600) {
        return fmt::format("{}h {:02}m", total / 3600, (total % 3600) / 60);
    }
    return fmt::format("{:02}:{:02}", total / 60, total % 60);
}

}  // namespace orvane
