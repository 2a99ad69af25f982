/*
 * Forms the grave card's texts from a death, the grave length and the clock. `remainingSeconds`
 * feeds `countdownText`, which either reports expiry or passes the value to `durationText`. The
 * duration and the fee share one truncation helper, so neither casts an out-of-range double.
 */
#include "features/today/TodayGraveAssistantCardContent.h"

#include <chrono>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "kit/GPFormatter.h"

namespace orvane {

namespace {

// Truncates toward zero into the 64-bit range; NaN reads as 0.
std::int64_t graveClampedTruncation(double value) {
    constexpr double upper = 9223372036854774784.0;  // the largest double below 2^63
    // NaN compares false with both bounds, so it must be caught before them or it would reach the
    // cast, which is undefined for values int64 cannot hold.
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= upper) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -upper) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

}  // namespace

std::string TodayGraveAssistantCardContent::durationText(double seconds) {
    std::int64_t whole = graveClampedTruncation(seconds);
    if (whole < 0) {
        whole = 0;
    }
    // 3725.9 seconds truncate to 3725 and read 62:05, since there is no hour field.
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

double TodayGraveAssistantCardContent::remainingSeconds(Instant diedAt, std::int64_t graveMinutes, Instant now) {
    // In double throughout: a stored grave length cannot overflow the end time.
    return std::chrono::duration<double>(diedAt - now).count() + static_cast<double>(graveMinutes) * 60.0;
}

std::string TodayGraveAssistantCardContent::countdownText(double remainingSeconds) {
    // Half a second left is not expired yet and reads 0:00, while NaN fails the comparison in
    // `isExpired` and reads Expired.
    return isExpired(remainingSeconds) ? std::string("Expired") : durationText(remainingSeconds);
}

std::int64_t TodayGraveAssistantCardContent::reclaimFee(std::int64_t valueLostGP) {
    // 1,234,567 gives 246,913.4 and so 246,913.
    return graveClampedTruncation(static_cast<double>(valueLostGP) * reclaimFeeShare);
}

std::string TodayGraveAssistantCardContent::feeEstimate(std::optional<std::int64_t> valueLostGP) {
    if (!valueLostGP) {
        return "Reclaim fee unknown";
    }
    return "\u2248 " + GPFormatter::string(reclaimFee(*valueLostGP)) + " reclaim fee (estimate)";
}

std::string TodayGraveAssistantCardContent::headline(const std::optional<std::string>& location) {
    return location ? "You died at " + *location : std::string("You died");
}

std::string TodayGraveAssistantCardContent::cause(const std::optional<std::string>& killer) {
    return killer ? "Killed by " + *killer : std::string("Cause not reported");
}

}  // namespace orvane
