/*
 * Checks two questions asked of a quiet hours window: when a notice may next be shown, and whether
 * a routine's reset falls inside it. Window bounds are minutes of the local day, while instants
 * are UTC, so the answers depend on the calendar's zone. The cases therefore use zones on both
 * sides of Greenwich and the day London's clocks change.
 */
#include <chrono>
#include <string>

#include <date/tz.h>
#include <gtest/gtest.h>

#include "foundation/LocalCalendar.h"
#include "platform/QuietHoursSchedule.h"

namespace orvane {
namespace {

using namespace std::chrono;

// A local clock time in a zone, to the second.
Instant localTime(const char* zone, year_month_day day, int hour, int minute, int second = 0) {
    // The date library has calendar types of its own, so the std::chrono day is rebuilt from its
    // plain numbers before the time of day is added.
    const auto local = date::local_days{date::year{static_cast<int>(day.year())} / static_cast<unsigned>(day.month()) /
                                        static_cast<unsigned>(day.day())} +
                       hours(hour) + minutes(minute) + seconds(second);
    // When clocks go back, a local time can occur twice; choose::earliest takes the first instead
    // of throwing.
    return date::locate_zone(zone)->to_sys(local, date::choose::earliest);
}

Instant utc(year_month_day day, int hour, int minute = 0) { return sys_days{day} + hours(hour) + minutes(minute); }

// 22:00 to 07:00. The start is greater than the end, so the window runs over midnight.
constexpr QuietHoursSchedule overnight{.startMinutes = 1320, .endMinutes = 420};
// 01:00 to 06:00, a window whose start and end fall on the same day.
constexpr QuietHoursSchedule earlyMorning{.startMinutes = 60, .endMinutes = 360};
constexpr auto july15 = year{2026} / 7 / 15;  // London is an hour ahead of UTC
constexpr auto july16 = year{2026} / 7 / 16;

// The window includes its start minute and excludes its end minute. An instant outside comes back
// unchanged. One inside moves to the end on the clock, dropping its seconds: 23:30:45 on the 15th
// becomes 07:00:00 on the 16th, while 06:59 on the 15th only moves to 07:00 that same day.
TEST(QuietHoursWindow, MovesLocalTimesInsideTheWindowToItsEnd) {
    const char* london = "Europe/London";
    const LocalCalendar calendar(london);
    const struct {
        const char* name;
        QuietHoursSchedule window;
        Instant instant;
        Instant expected;
    } cases[] = {
        {"late evening goes to the next morning", overnight, localTime(london, july15, 23, 30, 45),
         localTime(london, july16, 7, 0)},
        {"the start minute is inside", overnight, localTime(london, july15, 22, 0), localTime(london, july16, 7, 0)},
        {"early morning goes to the same morning", overnight, localTime(london, july15, 6, 59),
         localTime(london, july15, 7, 0)},
        {"the end minute is outside", overnight, localTime(london, july15, 7, 0), localTime(london, july15, 7, 0)},
        {"the minute before the start", overnight, localTime(london, july15, 21, 59),
         localTime(london, july15, 21, 59)},
        {"a window within one day", earlyMorning, localTime(london, july15, 3, 15), localTime(london, july15, 6, 0)},
        {"before a window within one day", earlyMorning, localTime(london, july15, 0, 59),
         localTime(london, july15, 0, 59)},
        {"at the end of a window within one day", earlyMorning, localTime(london, july15, 6, 0),
         localTime(london, july15, 6, 0)},
        {"equal bounds are no window", QuietHoursSchedule{.startMinutes = 420, .endMinutes = 420},
         localTime(london, july15, 7, 0), localTime(london, july15, 7, 0)},
        // The clocks jump from 01:00 to 02:00 on 29 March: 01:30 never happens.
        {"an end the day lacks leaves the instant", QuietHoursSchedule{.startMinutes = 0, .endMinutes = 90},
         localTime(london, year{2026} / 3 / 29, 0, 30), localTime(london, year{2026} / 3 / 29, 0, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.window.nextAllowedDate(c.instant, calendar), c.expected);
    }
}

// Daily and weekly cadences test the local time of the reset at midnight UTC, not of the
// reference. From noon UTC on 15 July the next daily reset is 00:00 UTC on the 16th; an hour east
// that reads 01:00, inside 22:00 to 07:00, so it is blocked. Five hours west it reads 19:00 and is
// not.
TEST(QuietHoursWindow, BlocksResetsWhoseLocalClockTimeIsInsideTheWindow) {
    const struct {
        const char* name;
        // Etc zone names carry the reversed POSIX sign: "Etc/GMT-1" is one hour ahead of UTC,
        // "Etc/GMT+5" five hours behind.
        const char* zone;
        QuietHoursSchedule window;
        RoutineCadence cadence;
        std::optional<std::int64_t> resetDay;
        Instant reference;
        bool blocked;
    } cases[] = {
        // Midnight UTC is 01:00 an hour east of Greenwich and 19:00 five hours west.
        {"daily, UTC+1", "Etc/GMT-1", overnight, RoutineCadence::daily, std::nullopt, utc(july15, 12), true},
        {"daily, UTC-5", "Etc/GMT+5", overnight, RoutineCadence::daily, std::nullopt, utc(july15, 12), false},
        {"weekly, UTC+1", "Etc/GMT-1", overnight, RoutineCadence::weekly, 9, utc(july15, 12), true},
        {"weekly, UTC-5", "Etc/GMT+5", overnight, RoutineCadence::weekly, std::nullopt, utc(july15, 12), false},
        // London changes to summer time at 01:00 UTC on 29 March: midnight
        // UTC reads 00:00 on the 29th and 01:00 on the 30th. A reference at
        // the reset itself tests that reset, not the next day's.
        {"a reference at a reset is that reset", "Europe/London",
         QuietHoursSchedule{.startMinutes = 0, .endMinutes = 30}, RoutineCadence::daily, std::nullopt,
         utc(year{2026} / 3 / 29, 0), true},
        {"a second later the next reset counts", "Europe/London",
         QuietHoursSchedule{.startMinutes = 0, .endMinutes = 30}, RoutineCadence::daily, std::nullopt,
         utc(year{2026} / 3 / 29, 0) + seconds(1), false},
        {"manual tests the reference's own minute", "Etc/UTC", overnight, RoutineCadence::manual, std::nullopt,
         utc(july15, 23), true},
        {"manual outside the window", "Etc/UTC", overnight, RoutineCadence::manual, std::nullopt, utc(july15, 12),
         false},
        {"equal bounds never block", "Etc/GMT-1", QuietHoursSchedule{.startMinutes = 60, .endMinutes = 60},
         RoutineCadence::daily, std::nullopt, utc(july15, 12), false},
    };
    // In the last case the reset reads 01:00, minute 60, which equals both bounds. Equal bounds
    // mean no window, so even the start minute does not block.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.window.blocksResetNotification(c.cadence, c.resetDay, c.reference, LocalCalendar(c.zone)),
                  c.blocked);
    }
}

}  // namespace
}  // namespace orvane
