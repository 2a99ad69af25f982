/*
 * Converts instants to fixed-form UTC text and back. Writing keeps milliseconds and drops anything
 * finer; reading accepts a fraction down to nanoseconds, or none at all. The parser walks the text
 * with one position that its helpers advance on success, checks the field values and the
 * representable range, and only then builds the instant. Unreadable text gives nothing instead of
 * an exception.
 */
#include "foundation/DatabaseDateCoding.h"

#include <date/date.h>
#include <fmt/format.h>

#include <cctype>

namespace orvane {

namespace {

// Needs exactly count digits and changes pos and out only on success: "2024-05" at 0 with count 4
// gives 2024 and moves pos to 4.
bool readDigits(std::string_view text, std::size_t& pos, std::size_t count, int& out) {
    if (pos + count > text.size()) {
        return false;
    }
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    pos += count;
    out = value;
    return true;
}

bool expect(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// Parses "yyyy-MM-ddTHH:mm:ss" then, when allowed, ".f+" and then "Z".
std::optional<Instant> parse(std::string_view text, bool withFraction) {
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!readDigits(text, pos, 4, year) || !expect(text, pos, '-') || !readDigits(text, pos, 2, month) ||
        !expect(text, pos, '-') || !readDigits(text, pos, 2, day) || !expect(text, pos, 'T') ||
        !readDigits(text, pos, 2, hour) || !expect(text, pos, ':') || !readDigits(text, pos, 2, minute) ||
        !expect(text, pos, ':') || !readDigits(text, pos, 2, second)) {
        return std::nullopt;
    }
    std::chrono::nanoseconds fraction{0};
    if (withFraction) {
        if (!expect(text, pos, '.')) {
            return std::nullopt;
        }
        std::int64_t nanos = 0;
        int digits = 0;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
            // Digits past the ninth are consumed but dropped, being finer than a nanosecond.
            if (digits < 9) {
                nanos = nanos * 10 + (text[pos] - '0');
            }
            ++digits;
            ++pos;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        // Scales to nanoseconds: ".25" leaves 25 with 2 digits, and seven multiplications by ten
        // make 250000000.
        for (int i = digits; i < 9; ++i) {
            nanos *= 10;
        }
        fraction = std::chrono::nanoseconds{nanos};
    }
    // Anything after the Z makes the whole text unreadable.
    if (!expect(text, pos, 'Z') || pos != text.size()) {
        return std::nullopt;
    }
    const date::year_month_day ymd{date::year{year}, date::month{static_cast<unsigned>(month)},
                                   date::day{static_cast<unsigned>(day)}};
    // Refuses impossible dates such as 30 February, and also a leap second written as 60.
    if (!ymd.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const auto days = date::sys_days{ymd};
    const auto time = days + std::chrono::hours{hour} + std::chrono::minutes{minute} + std::chrono::seconds{second};
    // An instant counts nanoseconds in 64 bits: about 1678 to 2262. A date
    // outside that is unreadable rather than an overflow.
    const auto limit = std::chrono::floor<std::chrono::seconds>(Instant::duration::max()) - std::chrono::seconds{1};
    if (time.time_since_epoch() > limit || time.time_since_epoch() < -limit) {
        return std::nullopt;
    }
    return std::chrono::time_point_cast<Instant::duration>(time + fraction);
}

}  // namespace

std::string DatabaseDateCoding::string(Instant instant) {
    // Written field by field: the store writes one of these for nearly every
    // row, and a stream-based format costs several times as much.
    const auto millis = std::chrono::floor<std::chrono::milliseconds>(instant);
    // Rounding down, not towards zero, keeps instants before 1970 right: one nanosecond before it
    // becomes 1969-12-31T23:59:59.999Z.
    const auto days = std::chrono::floor<date::days>(millis);
    const date::year_month_day ymd{days};
    const date::hh_mm_ss<std::chrono::milliseconds> time{millis - days};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

// Tries the form that string writes first. "2024-05-01T10:00:00Z" fails there for lack of a dot
// and is read by the second attempt.
std::optional<Instant> DatabaseDateCoding::date(std::string_view text) {
    if (auto withFraction = parse(text, true)) {
        return withFraction;
    }
    return parse(text, false);
}

}  // namespace orvane
