/*
 * Words the gap between two instants in fixed English, choosing minutes, hours or days by size.
 */
#include "kit/RelativeTime.h"

#include <fmt/format.h>

namespace orvane {

std::string relativeTimeText(Instant then, Instant now) {
    using namespace std::chrono;
    const bool future = then > now;
    // Subtracting the earlier from the later keeps the count non-negative, so one set of limits
    // serves both directions. The divisions below round down, so 7,199 seconds is "1 hr".
    const auto seconds = duration_cast<std::chrono::seconds>(future ? then - now : now - then).count();
    std::string amount;
    if (seconds < 60) {
        return future ? "in under a minute" : "now";
    }
    if (seconds < 3600) {
        amount = fmt::format("{} min", seconds / 60);
    } else if (seconds < 86400) {
        amount = fmt::format("{} hr", seconds / 3600);
    } else {
        const auto days = seconds / 86400;
        amount = fmt::format("{} {}", days, days == 1 ? "day" : "days");
    }
    return future ? "in " + amount : amount + " ago";
}

}  // namespace orvane
