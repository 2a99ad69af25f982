/*
 * Table checks for the parsers that turn stored setting texts into values, and for the text of the
 * menu bar countdown.
 */
#include "model/preferences/SettingTextParsing.h"

#include <gtest/gtest.h>

#include "features/tray/MenuBarCountdown.h"

namespace orvane {
namespace {

TEST(SettingTextParsing, ListenerPort) {
    // A port is decimal digits with an optional leading plus, from 1 to 65535. Spaces on either
    // side are not trimmed, and the long row of nines exceeds 64 bits, so overflow must be refused
    // and not wrapped.
    const std::pair<const char*, std::optional<std::uint16_t>> cases[] = {
        {"48631", 48631},        {"+5000", 5000},       {"65535", 65535},        {"0", std::nullopt},
        {"70000", std::nullopt}, {"abc", std::nullopt}, {" 5000", std::nullopt}, {"5000 ", std::nullopt},
        {"-1", std::nullopt},    {"", std::nullopt},    {"+", std::nullopt},     {"99999999999999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(SettingTextParsing::listenerPort(text), expected) << "'" << text << "'";
    }
}

TEST(SettingTextParsing, SwitchesAreCaseSensitive) {
    // Each function knows one exact word, and other spellings give its default: False counts as
    // on, TRUE as off.
    EXPECT_TRUE(SettingTextParsing::onUnlessFalse("False"));
    EXPECT_FALSE(SettingTextParsing::onUnlessFalse("false"));
    EXPECT_FALSE(SettingTextParsing::onOnlyIfTrue("TRUE"));
    EXPECT_TRUE(SettingTextParsing::onOnlyIfTrue("true"));
}

TEST(SettingTextParsing, WholeSecondDates) {
    EXPECT_TRUE(SettingTextParsing::wholeSecondInternetDate("2025-01-31T14:03:07Z").has_value());
    // Fractional seconds are refused, and so is a missing zone.
    EXPECT_FALSE(SettingTextParsing::wholeSecondInternetDate("2025-01-31T14:03:07.000Z").has_value());
    EXPECT_FALSE(SettingTextParsing::wholeSecondInternetDate("2025-01-31T14:03:07").has_value());
}

TEST(MenuBarCountdown, Formats) {
    // Seconds are rounded up and negative values become zero: 59.5 counts as 60 and gives 01:00,
    // and 3599.2 counts as 3600 and moves to the hour form. That form drops the seconds and never
    // rolls over into days, so 90061 gives 25h 01m.
    const std::pair<double, const char*> cases[] = {
        {0.2, "00:01"},   {59.5, "01:00"},    {3599.2, "1h 00m"}, {3661, "1h 01m"},
        {7199, "1h 59m"}, {90061, "25h 01m"}, {-4, "00:00"},      {0, "00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(formatMenuBarCountdown(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace orvane
