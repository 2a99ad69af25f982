/*
 * Turns loot amounts, durations and median waves into short text. Each function settles the values
 * its number type makes awkward, such as the lowest integer, infinities and doubles too large for
 * 64 bits, before it prints.
 */
#include "features/sessions/ShareCardFormatting.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace orvane {

std::string ShareCardFormatting::roundedWealth(std::int64_t amountGP) {
    const bool negative = amountGP < 0;
    // Unsigned, so the most negative amount has a magnitude too.
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(amountGP) : static_cast<std::uint64_t>(amountGP);
    // Scales the magnitude and puts the sign back last: -2,300,000 is divided as 2,300,000 and
    // reads "-2.3M".
    const auto scaled = [&](double divisor, char suffix) {
        const double quotient = static_cast<double>(magnitude) / divisor;
        return fmt::format("{:.1f}{}", negative ? -quotient : quotient, suffix);
    };
    // Largest unit first, since each test checks only a lower bound.
    if (magnitude >= 1'000'000'000) {
        return scaled(1e9, 'B');
    }
    if (magnitude >= 1'000'000) {
        return scaled(1e6, 'M');
    }
    if (magnitude >= 1'000) {
        return scaled(1e3, 'K');
    }
    return fmt::format("{}", amountGP);
}

std::string ShareCardFormatting::personalBestTime(double seconds) {
    // 2^63: the first double past the 64-bit range.
    constexpr double beyondInt64 = 9223372036854775808.0;
    std::int64_t total = 0;
    if (!std::isnan(seconds)) {
        const double rounded = std::round(seconds);
        // Converting a double outside the integer's range is undefined, so huge values and
        // infinity stop at the maximum.
        if (rounded >= beyondInt64) {
            total = std::numeric_limits<std::int64_t>::max();
        } else if (rounded > 0) {
            total = static_cast<std::int64_t>(rounded);
        }
    }
    // 3723 seconds split into 1, 2 and 3 and read "1:02:03"; 83 seconds stay under an hour and
    // read "1:23".
    const std::int64_t hours = total / 3600;
    const std::int64_t minutes = total % 3600 / 60;
    const std::int64_t secs = total % 60;
    if (total >= 3600) {
        return fmt::format("{}:{:02}:{:02}", hours, minutes, secs);
    }
    return fmt::format("{}:{:02}", minutes, secs);
}

std::string ShareCardFormatting::attemptTrendMedian(double wave) {
    if (!std::isfinite(wave)) {
        return fmt::format("{}", wave);  // "nan", "inf", "-inf"
    }
    // 12.5 rounds to 13 and so keeps its decimal; 12.04 is not whole either and reads "12.0".
    if (std::round(wave) != wave) {
        return fmt::format("{:.1f}", wave);
    }
    constexpr double beyondInt64 = 9223372036854775808.0;
    // The lower bound is included because -2^63 fits the integer type, while 2^63 does not.
    if (wave >= -beyondInt64 && wave < beyondInt64) {
        return fmt::format("{}", static_cast<std::int64_t>(wave));
    }
    return fmt::format("{:.0f}", wave);
}

}  // namespace orvane
