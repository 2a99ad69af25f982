#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Instant.h"

namespace orvane {

// Game days turn over at 00:00 UTC whatever the player's time zone; weekly
// content resets at 00:00 UTC of a reset weekday (0 = Sunday … 6 = Saturday).
class GameDay {
public:
    static constexpr int defaultWeeklyResetDay = 3;  // Wednesday

    // The UTC date as "yyyy-MM-dd".
    static std::string key(Instant instant);
    // 00:00 UTC of the day the text names, or nothing when it is no "yyyy-MM-dd" date.
    static std::optional<Instant> date(std::string_view key);
    // The key of the latest reset weekday on or before the instant's UTC day.
    static std::string weeklyResetKey(Instant instant, int resetDay);
    static Instant nextDailyReset(Instant after);
    // 00:00 UTC of the next reset weekday strictly after the instant's UTC day.
    static Instant nextWeeklyReset(Instant after, int resetDay);
};

}  // namespace orvane
