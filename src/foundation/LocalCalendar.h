#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Instant.h"

namespace date {
class time_zone;
}

namespace orvane {

// The player's wall-clock calendar: day arithmetic in one IANA time zone, so
// "seven days earlier" is 167 or 169 hours across a clock change. Game days
// stay in UTC (GameDay); this is only for what the player reads as local dates.
class LocalCalendar {
public:
    // Throws LocalCalendarError when the zone database has no such zone.
    explicit LocalCalendar(std::string_view zoneName);
    // The system's zone; UTC when it cannot be determined.
    static LocalCalendar system();

    // The same local clock time `days` calendar days later (earlier when
    // negative). A time that falls into a skipped hour becomes the moment the
    // clocks moved; a repeated hour takes its earlier occurrence. Nothing
    // when the date lies outside what the zone database can convert.
    std::optional<Instant> addingDays(Instant instant, std::int64_t days) const;

    // Hour × 60 + minute of the instant's local clock time; seconds ignored.
    int minuteOfDay(Instant instant) const;
    // hour:minute:00 local time on the instant's local calendar day; nothing
    // when that day has no such clock time (a daylight-saving gap) or the
    // date lies outside what the zone database can convert.
    std::optional<Instant> atClockTime(Instant sameDay, int hour, int minute) const;

    std::string zoneName() const;

private:
    explicit LocalCalendar(const date::time_zone* zone) : zone_(zone) {}

    const date::time_zone* zone_;
};

}  // namespace orvane
