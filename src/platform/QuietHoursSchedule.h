#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvane {

// A daily window of local clock time in which no scheduled notification is
// posted. Equal start and end mean no window; a start after the end runs
// past midnight (22:00 to 07:00 is 1320 to 420).
struct QuietHoursSchedule {
    std::int64_t startMinutes = 0;  // minutes after local midnight
    std::int64_t endMinutes = 0;    // exclusive

    // "H", "HH:mm" or "H:m" after trimming white space, hour 0–23, minute
    // 0–59, each an optional sign and ASCII digits; anything else is none.
    static std::optional<std::int64_t> parseMinutes(std::optional<std::string_view> text);

    friend bool operator==(const QuietHoursSchedule&, const QuietHoursSchedule&) = default;
};

}  // namespace orvane
