/*
 * Turns instants into UTC calendar days and back. Calculations on an instant first floor it to its
 * day and then count whole days, so the time of day never affects the result.
 */
#include "foundation/GameDay.h"

#include <date/date.h>
#include <fmt/format.h>

namespace orvane {

namespace {

// Floor rather than truncation: an instant before 1970 still falls in the day that contains it.
date::sys_days dayOf(Instant instant) { return date::floor<date::days>(instant); }

// 0 = Sunday … 6 = Saturday.
int weekdayIndex(date::sys_days day) { return static_cast<int>(date::weekday{day}.c_encoding()); }

Instant startOf(date::sys_days day) { return Instant{day.time_since_epoch()}; }

bool isDigits(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string GameDay::key(Instant instant) {
    const date::year_month_day ymd{dayOf(instant)};
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day()));
}

std::optional<Instant> GameDay::date(std::string_view key) {
    // The length test comes first because the indexing after it relies on ten characters.
    // Requiring digits keeps out signs and spaces that stoi would accept.
    if (key.size() != 10 || key[4] != '-' || key[7] != '-' || !isDigits(key.substr(0, 4)) ||
        !isDigits(key.substr(5, 2)) || !isDigits(key.substr(8, 2))) {
        return std::nullopt;
    }
    const auto number = [&](std::size_t at, std::size_t length) {
        return std::stoi(std::string(key.substr(at, length)));
    };
    const date::year_month_day ymd{date::year{number(0, 4)}, date::month{static_cast<unsigned>(number(5, 2))},
                                   date::day{static_cast<unsigned>(number(8, 2))}};
    // Rejects well-formed text that names no real day, such as 2025-02-30.
    if (!ymd.ok()) {
        return std::nullopt;
    }
    return startOf(date::sys_days{ymd});
}

std::string GameDay::weeklyResetKey(Instant instant, int resetDay) {
    const auto day = dayOf(instant);
    // For a resetDay of 0 to 6, adding 7 keeps the remainder from going negative: Monday (1) with
    // reset day 3 gives (1 - 3 + 7) % 7 = 5 days back, to Wednesday.
    const int back = (weekdayIndex(day) - resetDay + 7) % 7;
    return key(startOf(day - date::days{back}));
}

Instant GameDay::nextDailyReset(Instant after) { return startOf(dayOf(after) + date::days{1}); }

Instant GameDay::nextWeeklyReset(Instant after, int resetDay) {
    const auto day = dayOf(after);
    int ahead = (resetDay - weekdayIndex(day) + 7) % 7;
    // On the reset day itself the next reset is a full week away.
    if (ahead == 0) {
        ahead = 7;
    }
    return startOf(day + date::days{ahead});
}

}  // namespace orvane
