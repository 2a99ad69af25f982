#include <gtest/gtest.h>

#include "kit/LocalizedFormatter.h"
#include "foundation/DatabaseDateCoding.h"

namespace orvane {
namespace {

TEST(LocalizedFormatterTest, GroupsLargeIntegersAsTheLocaleWrites) {
    EXPECT_EQ(LocalizedFormatter("en_US", "UTC").grouped(1'234'567), "1,234,567");
    EXPECT_EQ(LocalizedFormatter("de_DE", "UTC").grouped(1'234'567), "1.234.567");
    EXPECT_EQ(LocalizedFormatter("en_US", "UTC").grouped(999), "999");
}

TEST(LocalizedFormatterTest, WritesAbbreviatedDateAndStandardTimeInTheGivenZone) {
    const Instant at = *DatabaseDateCoding::date("2025-01-05T15:04:05Z");
    const std::string utc = LocalizedFormatter("en_US", "UTC").dateTime(at);
    EXPECT_NE(utc.find("Jan 5, 2025"), std::string::npos) << utc;
    EXPECT_NE(utc.find("3:04:05"), std::string::npos) << utc;
    const std::string tokyo = LocalizedFormatter("en_US", "Asia/Tokyo").dateTime(at);
    EXPECT_NE(tokyo.find("Jan 6, 2025"), std::string::npos) << tokyo;
}

TEST(LocalizedFormatterTest, ShortTimeDropsTheSecondsAndKeepsTheZone) {
    const Instant at = *DatabaseDateCoding::date("2025-01-05T15:04:05Z");
    const std::string utc = LocalizedFormatter("en_US", "UTC").dateShortTime(at);
    EXPECT_NE(utc.find("Jan 5, 2025"), std::string::npos) << utc;
    EXPECT_NE(utc.find("3:04"), std::string::npos) << utc;
    EXPECT_EQ(utc.find("3:04:05"), std::string::npos) << utc;
    EXPECT_NE(LocalizedFormatter("en_US", "Asia/Tokyo").dateShortTime(at).find("Jan 6, 2025"), std::string::npos);
}

}  // namespace
}  // namespace orvane
