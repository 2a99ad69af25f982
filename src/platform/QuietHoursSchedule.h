#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/Instant.h"
#include "foundation/LocalCalendar.h"
#include "records/routines/RoutineCadence.h"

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

    // The start minute belongs to the window, the end minute does not.
    bool contains(std::int64_t minuteOfDay) const;

    // The instant, or the window's end (seconds 0) when its local clock time
    // lies inside the window: the same day for the morning part, the next
    // calendar day for the evening part. An end the day lacks (a
    // daylight-saving gap) leaves the instant unchanged.
    Instant nextAllowedDate(Instant instant, const LocalCalendar& calendar) const;

    // Whether the routine's next reset moment from `reference` (a reference
    // exactly at a reset is that reset) reads as a clock time inside the
    // window. Manual routines test the reference itself. A reset day outside
    // 0–6 is clamped; none means Wednesday.
    bool blocksResetNotification(RoutineCadence cadence, std::optional<std::int64_t> weeklyResetDay, Instant reference,
                                 const LocalCalendar& calendar) const;

    friend bool operator==(const QuietHoursSchedule&, const QuietHoursSchedule&) = default;
};

}  // namespace orvane
