/*
 * Formats the seconds left on a timer and picks the matching colour.
 */
#include "features/plans/TimerCountdown.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace orvane {

std::string TimerCountdown::text(double remainingSeconds) {
    // NaN and both infinities count as 0, since converting them to an integer is undefined.
    const double whole = std::isfinite(remainingSeconds) ? std::trunc(remainingSeconds) : 0.0;
    // Beyond any real timer, but keeps the conversion defined.
    const auto n = static_cast<std::int64_t>(std::fmin(whole, 9.0e15));
    const std::int64_t t = n < 0 ? 0 : n;
    // 3599.9 gives "59:59", 3600 gives "1h 00m" and 3725 gives "1h 02m".
    if (n >= 3600) {
        return fmt::format("{}h {:02}m", t / 3600, (t % 3600) / 60);
    }
    return fmt::format("{:02}:{:02}", (t % 3600) / 60, t % 60);
}

TimerCountdown::Display TimerCountdown::display(double remainingSeconds) {
    // Written as a negation so that NaN also reads "Ready". At 0.4 the row still shows "00:00".
    if (!(remainingSeconds > 0)) {
        return {"Ready", ColorToken::accentAmber, true};
    }
    return {text(remainingSeconds), ColorToken::accentMoss, false};
}

}  // namespace orvane
