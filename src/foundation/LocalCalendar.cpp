/*
 * Converts between instants and wall-clock time in one time zone through the date library.
 * Construction looks the zone up once and keeps a pointer to the library's own entry, so a
 * calendar frees nothing. The conversions go through that pointer, and those that return an
 * optional turn a library exception into no value.
 */
#include "foundation/LocalCalendar.h"

#include <exception>

#include <date/tz.h>

#include "foundation/AppLog.h"
#include "foundation/LocalCalendarError.h"

namespace orvane {

namespace {

const date::time_zone* locate(std::string_view zoneName) {
    try {
        return date::locate_zone(zoneName);
    } catch (const std::exception&) {
        throw LocalCalendarError::unknownZone(std::string(zoneName));
    }
}

}  // namespace

LocalCalendar::LocalCalendar(std::string_view zoneName) : zone_(locate(zoneName)) {}

LocalCalendar LocalCalendar::system() {
    try {
        return LocalCalendar(date::current_zone());
    } catch (const std::exception& error) {
        AppLog::warning("calendar", std::string("The system time zone is unknown, using UTC: ") + error.what());
        return LocalCalendar("Etc/UTC");
    }
}

std::optional<Instant> LocalCalendar::addingDays(Instant instant, std::int64_t days) const {
    try {
        // Days are added to the local clock reading, not to the instant, so 09:00 plus one day is
        // 09:00 again even when only 23 hours pass.
        const auto local = zone_->to_local(instant) + date::days{days};
        return zone_->to_sys(local, date::choose::earliest);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

int LocalCalendar::minuteOfDay(Instant instant) const {
    const auto local = zone_->to_local(std::chrono::time_point_cast<std::chrono::seconds>(instant));
    // floor rounds to the earlier midnight before 1970 too, so the difference is never negative;
    // 13:45:30 gives 825.
    const auto sinceMidnight = local - date::floor<date::days>(local);
    return static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(sinceMidnight).count());
}

std::optional<Instant> LocalCalendar::atClockTime(Instant sameDay, int hour, int minute) const {
    try {
        const auto local = zone_->to_local(std::chrono::time_point_cast<std::chrono::seconds>(sameDay));
        const auto wanted = date::floor<date::days>(local) + std::chrono::hours(hour) + std::chrono::minutes(minute);
        const auto info = zone_->get_info(wanted);
        // to_sys with a choice would map a skipped time to the moment of the change, so the gap is
        // tested first.
        if (info.result == date::local_info::nonexistent) {
            return std::nullopt;
        }
        return zone_->to_sys(wanted, date::choose::earliest);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string LocalCalendar::zoneName() const { return std::string(zone_->name()); }

}  // namespace orvane
