/*
 * Checks the day keys and reset times, all in UTC. An instant maps to the key of its day, to the
 * key of the latest weekly reset day, and to the next daily and weekly reset. Day keys also parse
 * back, to midnight of their day.
 */
#include <gtest/gtest.h>

#include "foundation/DatabaseDateCoding.h"
#include "foundation/GameDay.h"

namespace orvane {
namespace {

// The text must be one the parser accepts, since the result is dereferenced unchecked.
Instant at(const char* text) { return *DatabaseDateCoding::date(text); }

TEST(GameDayTest, KeysAndResets) {
    struct Case {
        const char* instant;
        // Weekdays count from Sunday as 0, so 3 is Wednesday.
        int resetDay;
        const char* key;
        const char* weeklyKey;
        const char* nextDaily;
        const char* nextWeekly;
    };
    // Friday 2024-05-03 with reset day 3 goes back two days to 05-01, and the next reset is seven
    // days after that, 05-08. Saturday 2024-03-02 with reset day 0 goes back six days, across the
    // leap day, to 02-25.
    const Case cases[] = {
        // On the reset weekday itself the key is today and the next reset a week on.
        {"2024-05-01T00:00:00Z", 3, "2024-05-01", "2024-05-01", "2024-05-02T00:00:00Z", "2024-05-08T00:00:00Z"},
        {"2024-05-01T12:00:00Z", 3, "2024-05-01", "2024-05-01", "2024-05-02T00:00:00Z", "2024-05-08T00:00:00Z"},
        {"2024-05-07T23:59:59Z", 3, "2024-05-07", "2024-05-01", "2024-05-08T00:00:00Z", "2024-05-08T00:00:00Z"},
        {"2024-05-03T09:00:00Z", 3, "2024-05-03", "2024-05-01", "2024-05-04T00:00:00Z", "2024-05-08T00:00:00Z"},
        // Month end, leap day, Sunday resets.
        {"2024-03-02T10:00:00Z", 0, "2024-03-02", "2024-02-25", "2024-03-03T00:00:00Z", "2024-03-03T00:00:00Z"},
        {"2024-02-29T23:00:00Z", 3, "2024-02-29", "2024-02-28", "2024-03-01T00:00:00Z", "2024-03-06T00:00:00Z"},
        // Year end.
        {"2024-12-31T23:59:59Z", 3, "2024-12-31", "2024-12-25", "2025-01-01T00:00:00Z", "2025-01-01T00:00:00Z"},
        {"2025-01-01T00:00:00Z", 3, "2025-01-01", "2025-01-01", "2025-01-02T00:00:00Z", "2025-01-08T00:00:00Z"},
    };
    for (const auto& c : cases) {
        const auto instant = at(c.instant);
        EXPECT_EQ(GameDay::key(instant), c.key) << c.instant;
        EXPECT_EQ(GameDay::weeklyResetKey(instant, c.resetDay), c.weeklyKey) << c.instant;
        EXPECT_EQ(GameDay::nextDailyReset(instant), at(c.nextDaily)) << c.instant;
        EXPECT_EQ(GameDay::nextWeeklyReset(instant, c.resetDay), at(c.nextWeekly)) << c.instant;
    }
}

TEST(GameDayTest, ParsesOnlyDayKeys) {
    EXPECT_EQ(GameDay::date("2024-05-01"), at("2024-05-01T00:00:00Z"));
    EXPECT_EQ(GameDay::key(*GameDay::date("2024-05-01")), "2024-05-01");
    // "+024-05-01" has the right length and dashes, so the year must be checked for digits too.
    for (const char* text : {"", "today", "2024-5-1", "2024-02-30", "2024-05-01T00:00:00Z", "+024-05-01"}) {
        EXPECT_EQ(GameDay::date(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace orvane
