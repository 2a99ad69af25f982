/*
 * Checks the conversion between instants and the UTC text stored for them, in both directions.
 * Writing gives one fixed form with three fraction digits, and reading accepts that form or one
 * without a fraction. Text that is malformed, names no real date or lies outside the range of an
 * instant yields no value instead of a wrong one.
 */
#include "foundation/DatabaseDateCoding.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace std::chrono;

TEST(DatabaseDateCoding, ParsesStoredForms) {
    struct Case {
        const char* text;
        bool accepted;
        std::int64_t millisSinceEpoch;
    };
    // The final "Z" is required and offsets are refused. A dot needs digits after it, and day and
    // hour must exist: 30 February and hour 24 are refused.
    const Case cases[] = {
        {"2025-01-31T14:03:07.123Z", true, 1738332187123},
        {"2025-01-31T14:03:07Z", true, 1738332187000},
        {"2024-02-29T00:00:00.000Z", true, 1709164800000},
        {"2025-01-31", false, 0},
        {"2025-01-31T14:03:07", false, 0},
        {"2025-01-31T14:03:07.123+01:00", false, 0},
        {"2025-02-30T00:00:00Z", false, 0},
        {"2025-01-31T24:00:00Z", false, 0},
        {"2025-01-31T14:03:07.Z", false, 0},
        {" 2025-01-31T14:03:07Z", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        const auto parsed = DatabaseDateCoding::date(c.text);
        EXPECT_EQ(parsed.has_value(), c.accepted) << c.text;
        // Compares the value only when there is one and the row expects it.
        if (parsed && c.accepted) {
            EXPECT_EQ(duration_cast<milliseconds>(parsed->time_since_epoch()).count(), c.millisSinceEpoch) << c.text;
        }
    }
}

TEST(DatabaseDateCoding, FormatsWithThreeFractionDigitsAndRoundTrips) {
    // The extra 999 microseconds are cut off, not rounded: the text ends in .123 and reads back
    // without them.
    const Instant instant = Instant(milliseconds(1738332187123)) + microseconds(999);
    const std::string text = DatabaseDateCoding::string(instant);
    EXPECT_EQ(text, "2025-01-31T14:03:07.123Z");
    EXPECT_EQ(DatabaseDateCoding::string(Instant(seconds(0))), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(DatabaseDateCoding::date(text), Instant(milliseconds(1738332187123)));
}

// Before the epoch, time has to round down: -1 ms is second -1 plus 999 ms, which gives
// 23:59:59.999 on the day before.
TEST(DatabaseDateCoding, FormatsEveryInstantAsTheParserReadsIt) {
    // Before the epoch, leap days and the ends of what an instant holds: the
    // text must read back as the same millisecond.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-1, "1969-12-31T23:59:59.999Z"},
        {951782400000, "2000-02-29T00:00:00.000Z"},
        {1709251199999, "2024-02-29T23:59:59.999Z"},
        {9223372036854, "2262-04-11T23:47:16.854Z"},
        {-9223372036854, "1677-09-21T00:12:43.146Z"},
    };
    // The outermost rows are the limits of a signed 64-bit nanosecond count, 9223372036854775807,
    // cut to milliseconds.
    for (const auto& [millis, text] : cases) {
        const Instant instant{milliseconds(millis)};
        EXPECT_EQ(DatabaseDateCoding::string(instant), text) << millis;
    }
    EXPECT_EQ(DatabaseDateCoding::date("1969-12-31T23:59:59.999Z"), Instant(milliseconds(-1)));
}

// Holds because the fraction is always written. Without it, "00Z" would sort after "00.999Z", as
// "Z" follows the dot in ASCII.
TEST(DatabaseDateCoding, TextOrderIsTimeOrder) {
    const Instant early = Instant(milliseconds(999));
    const Instant late = Instant(milliseconds(1000));
    EXPECT_LT(DatabaseDateCoding::string(early), DatabaseDateCoding::string(late));
}

TEST(DatabaseDateCoding, DatesAnInstantCannotHoldAreUnreadable) {
    struct Case {
        const char* text;
        bool readable;
    };
    // Dates beyond the limits are well formed, so the range needs its own check; a plain
    // conversion would overflow.
    const Case cases[] = {
        {"2262-04-11T23:47:15Z", true},  {"2262-04-11T23:47:15.999Z", true},  {"2262-04-12T00:00:00Z", false},
        {"8786-01-31T18:04:05Z", false}, {"9999-12-31T23:59:59.999Z", false}, {"1677-09-22T00:00:00Z", true},
        {"1677-09-20T00:00:00Z", false}, {"0000-01-01T00:00:00Z", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DatabaseDateCoding::date(c.text).has_value(), c.readable) << c.text;
    }
}

}  // namespace
}  // namespace orvane
