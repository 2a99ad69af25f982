#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// The number forms of share cards. Locale-independent: a full stop is the
// decimal separator whatever the process locale says.
struct ShareCardFormatting {
    // "999", "1.5K", "2.3M", "1.0B"; the suffix follows the unrounded
    // magnitude, so 999,999 reads "1000.0K". No unit.
    static std::string roundedWealth(std::int64_t amountGP);
    // "1:23", "1:02:03" from seconds rounded half away from zero; negative
    // and not-a-number read "0:00".
    static std::string personalBestTime(double seconds);
    // A whole wave as an integer ("12"), anything else with one decimal ("12.5").
    static std::string attemptTrendMedian(double wave);
};

}  // namespace orvane
