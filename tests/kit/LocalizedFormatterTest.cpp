/*
 * Checks LocalizedFormatter, which is built from a locale name and a time zone and then formats
 * numbers, dates and relative times. The same instant is written under different locales and zones
 * to show that each setting takes effect by itself. Some tests look for fragments, while others
 * pin the full text, including the special spaces, and so depend on the locale data in use.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "foundation/DatabaseDateCoding.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {
namespace {

TEST(LocalizedFormatterTest, GroupsLargeIntegersAsTheLocaleWrites) {
    EXPECT_EQ(LocalizedFormatter("en_US", "UTC").grouped(1'234'567), "1,234,567");
    EXPECT_EQ(LocalizedFormatter("de_DE", "UTC").grouped(1'234'567), "1.234.567");
    EXPECT_EQ(LocalizedFormatter("en_US", "UTC").grouped(999), "999");
}

TEST(LocalizedFormatterTest, WritesAbbreviatedDateAndStandardTimeInTheGivenZone) {
    const Instant at = *DatabaseDateCoding::date("2025-01-05T15:04:05Z");
    // Searching for the date and time separately leaves the joining words and the space before the
    // day period open.
    const std::string utc = LocalizedFormatter("en_US", "UTC").dateTime(at);
    EXPECT_NE(utc.find("Jan 5, 2025"), std::string::npos) << utc;
    EXPECT_NE(utc.find("3:04:05"), std::string::npos) << utc;
    const std::string tokyo = LocalizedFormatter("en_US", "Asia/Tokyo").dateTime(at);
    // Tokyo is nine hours ahead of UTC, so 15:04:05 on 5 January is already 00:04:05 on the 6th.
    // Ignoring the zone would leave the date at the 5th.
    EXPECT_NE(tokyo.find("Jan 6, 2025"), std::string::npos) << tokyo;
}

TEST(LocalizedFormatterTest, ShortTimeDropsTheSecondsAndKeepsTheZone) {
    const Instant at = *DatabaseDateCoding::date("2025-01-05T15:04:05Z");
    const std::string utc = LocalizedFormatter("en_US", "UTC").abbreviatedDateShortTime(at);
    EXPECT_NE(utc.find("Jan 5, 2025"), std::string::npos) << utc;
    EXPECT_NE(utc.find("3:04"), std::string::npos) << utc;
    // "3:04" is also found inside "3:04:05", so the check above alone would accept text with
    // seconds. This one rules them out.
    EXPECT_EQ(utc.find("3:04:05"), std::string::npos) << utc;
    EXPECT_NE(LocalizedFormatter("en_US", "Asia/Tokyo").abbreviatedDateShortTime(at).find("Jan 6, 2025"),
              std::string::npos);
}

TEST(LocalizedFormatterTest, WritesPercentTimeAndDateFormsAsTheLocaleDoes) {
    const Instant at = *DatabaseDateCoding::date("2025-01-05T20:04:05Z");  // 3:04 PM in New York
    const LocalizedFormatter english("en_US", "America/New_York");
    // ICU separates the day period with a narrow no-break space.
    const std::string pm = "\u202FPM";
    // The input is a fraction, so 0.5 means 50%. Values above 1 are not clamped, and 0.4% rounds
    // down to 0%.
    EXPECT_EQ(english.percent(0.5), "50%");
    EXPECT_EQ(english.percent(1.3), "130%");
    EXPECT_EQ(english.percent(0.004), "0%");
    EXPECT_EQ(english.shortTime(at), "3:04" + pm);
    EXPECT_EQ(english.abbreviatedDate(at), "Jan 5, 2025");
    EXPECT_EQ(english.abbreviatedMonthDay(at), "Jan 5");
    EXPECT_EQ(english.abbreviatedDateShortTime(at), "Jan 5, 2025, 3:04" + pm);

    const LocalizedFormatter german("de_DE", "America/New_York");
    // German puts a no-break space before the percent sign, uses the 24-hour clock and writes the
    // abbreviated date in digits, yet the month-and-day form still names the month.
    EXPECT_EQ(german.percent(0.5), "50\u00A0%");
    EXPECT_EQ(german.shortTime(at), "15:04");
    EXPECT_EQ(german.abbreviatedDate(at), "05.01.2025");
    EXPECT_EQ(german.abbreviatedMonthDay(at), "5. Jan.");
    EXPECT_EQ(german.abbreviatedDateShortTime(at), "05.01.2025, 15:04");
}

TEST(LocalizedFormatterTest, RelativeTimeUsesTheLargestWholeUnitInTheShortNumericForm) {
    const Instant now = *DatabaseDateCoding::date("2025-01-05T20:04:05Z");
    const LocalizedFormatter english("en_US", "UTC");
    using std::chrono::seconds;
    struct Case {
        long long offset;
        const char* text;
    };
    // Offsets are seconds from now, negative for the past. Partial units are cut off and not
    // rounded: 359 seconds are 5.98 minutes and read as 5. At 59 seconds no whole minute exists,
    // so seconds are used. A zero offset takes the future form.
    for (const Case& c :
         {Case{-300, "5 min. ago"}, Case{-359, "5 min. ago"}, Case{-59, "59 sec. ago"}, Case{-7'200, "2 hr. ago"},
          Case{-3 * 86'400, "3 days ago"}, Case{600, "in 10 min."}, Case{0, "in 0 sec."}}) {
        EXPECT_EQ(english.relative(now + seconds(c.offset), now), c.text) << c.offset;
    }
    EXPECT_EQ(LocalizedFormatter("de_DE", "UTC").relative(now - seconds(300), now), "vor 5 Min.");
}

}  // namespace
}  // namespace orvane
