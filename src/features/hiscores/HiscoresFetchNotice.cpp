/*
 * Composes the banner line for a failed fetch from the reason, the remaining wait and the time of
 * the attempt.
 */
#include "features/hiscores/HiscoresFetchNotice.h"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "kit/LocalizedFormatter.h"

namespace orvane {

std::string HiscoresFetchNotice::text(Instant now, const LocalizedFormatter& formatter) const {
    std::string line = reason;
    // Some reasons (a transport's own text) end without a full stop.
    if (!line.empty() && line.back() != '.' && line.back() != '!' && line.back() != '?') {
        line += '.';
    }
    if (retryAt) {
        const double left = std::chrono::duration<double>(*retryAt - now).count();
        if (left > 0) {
            // Rounding up keeps the count from reaching 0 while time is left: 0.2 seconds shows as
            // "1 second", 29.4 as "30 seconds".
            const auto seconds = static_cast<std::int64_t>(std::ceil(left));
            line += fmt::format(" Try again in {} second{}.", seconds, seconds == 1 ? "" : "s");
        } else {
            line += " You can try again now.";
        }
    }
    return line + " Last tried at " + formatter.timeWithSeconds(attemptedAt) + ".";
}

}  // namespace orvane
