/*
 * Parses clock texts into minutes after midnight and tests moments against the window they span.
 * Both nextAllowedDate and blocksResetNotification convert an instant to a local minute through
 * the calendar and then rely on contains for the verdict. Failures yield an empty optional or the
 * unchanged instant.
 */
#include "platform/QuietHoursSchedule.h"

#include <algorithm>
#include <chrono>

#include "foundation/GameDay.h"
#include "foundation/StrictInteger.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

std::optional<std::int64_t> QuietHoursSchedule::parseMinutes(std::optional<std::string_view> text) {
    if (!text) {
        return std::nullopt;
    }
    const auto trimmed = whitespace::trim(*text);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    const auto colon = trimmed.find(':');
    // Without a colon the text is a bare hour: "7" gives 420, "24" gives none.
    if (colon == std::string_view::npos) {
        const auto hour = StrictInteger::parse(trimmed);
        if (!hour || *hour < 0 || *hour > 23) {
            return std::nullopt;
        }
        return *hour * 60;
    }
    const auto hourText = trimmed.substr(0, colon);
    const auto minuteText = trimmed.substr(colon + 1);
    // Rejects a second colon ("7:30:00") and a missing side ("7:" or ":30").
    if (minuteText.find(':') != std::string_view::npos || hourText.empty() || minuteText.empty()) {
        return std::nullopt;
    }
    const auto hour = StrictInteger::parse(hourText);
    const auto minute = StrictInteger::parse(minuteText);
    if (!hour || !minute || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59) {
        return std::nullopt;
    }
    return *hour * 60 + *minute;
}

bool QuietHoursSchedule::contains(std::int64_t minuteOfDay) const {
    if (startMinutes == endMinutes) {
        return false;
    }
    if (startMinutes < endMinutes) {
        return minuteOfDay >= startMinutes && minuteOfDay < endMinutes;
    }
    // For 1320 to 420, minute 1380 passes the first test, 60 passes the second, and 420 fails
    // both.
    return minuteOfDay >= startMinutes || minuteOfDay < endMinutes;
}

Instant QuietHoursSchedule::nextAllowedDate(Instant instant, const LocalCalendar& calendar) const {
    const auto minute = calendar.minuteOfDay(instant);
    if (!contains(minute)) {
        return instant;
    }
    // The evening part of a window past midnight ends on the next calendar day.
    const bool endsNextDay = startMinutes > endMinutes && minute >= startMinutes;
    // With 22:00 to 07:00, 23:00 must move to tomorrow's 07:00, while 03:00 ends at 07:00 the same
    // day.
    const auto day = endsNextDay ? calendar.addingDays(instant, 1) : std::optional<Instant>(instant);
    if (!day) {
        return instant;
    }
    // An end of 450 minutes splits into 7 and 30.
    const auto end = calendar.atClockTime(*day, static_cast<int>(endMinutes / 60), static_cast<int>(endMinutes % 60));
    return end.value_or(instant);
}

bool QuietHoursSchedule::blocksResetNotification(RoutineCadence cadence, std::optional<std::int64_t> weeklyResetDay,
                                                 Instant reference, const LocalCalendar& calendar) const {
    if (startMinutes == endMinutes) {
        return false;
    }
    // Stepping back one second lets a reference exactly at a reset find that reset instead of the
    // following one.
    const auto justBefore = reference - std::chrono::seconds(1);
    Instant moment = reference;
    switch (cadence) {
        case RoutineCadence::daily:
            moment = GameDay::nextDailyReset(justBefore);
            break;
        case RoutineCadence::weekly:
            moment = GameDay::nextWeeklyReset(justBefore,
                                              static_cast<int>(std::clamp<std::int64_t>(
                                                  weeklyResetDay.value_or(GameDay::defaultWeeklyResetDay), 0, 6)));
            break;
        case RoutineCadence::manual:
            break;
    }
    return contains(calendar.minuteOfDay(moment));
}

}  // namespace orvane
