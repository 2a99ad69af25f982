/*
 * Checks how clock texts become minutes after midnight and how two such texts become a quiet hours
 * window. A text that does not parse gives no value, and a window needs two values that differ.
 */
#include <gtest/gtest.h>

#include "platform/NotificationPreferences.h"

namespace orvane {
namespace {

TEST(QuietHoursSchedule, ParsesClockTexts) {
    // A full text gives hour times 60 plus minute, so "22:00" is 22 * 60 = 1320, and a bare hour
    // means the full hour. Outer blanks are dropped, inner ones are refused. "-0:30" passes
    // because its hour is still 0.
    const struct {
        std::optional<std::string_view> text;
        std::optional<std::int64_t> minutes;
    } cases[] = {
        {"22:00", 1320},
        {"07:00", 420},
        {" 7:05\n", 425},
        {"7:5", 425},
        {"7", 420},
        {"23", 1380},
        {"0:00", 0},
        {"23:59", 1439},
        {"+7:05", 425},
        {"-0:30", 30},
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"24", std::nullopt},
        {"-1", std::nullopt},
        {"24:00", std::nullopt},
        {"23:60", std::nullopt},
        {"7:", std::nullopt},
        {":30", std::nullopt},
        {"7::30", std::nullopt},
        {"1:2:3", std::nullopt},
        {"7 :30", std::nullopt},
        {"07:-5", std::nullopt},
        {"ab:cd", std::nullopt},
        {"7.5", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuietHoursSchedule::parseMinutes(c.text), c.minutes) << c.text.value_or("(none)");
    }
}

TEST(NotificationPreferences, QuietHoursOnlyWhenBothTimesParseAndDiffer) {
    // The start may be later than the end, as in 1320 to 420, which runs over midnight. "7" and
    // "07:00" both give 420, so they form no window although the texts differ.
    const struct {
        const char* start;
        const char* end;
        std::optional<QuietHoursSchedule> quietHours;
    } cases[] = {
        {"22:00", "07:00", QuietHoursSchedule{.startMinutes = 1320, .endMinutes = 420}},
        {"1", "6:00", QuietHoursSchedule{.startMinutes = 60, .endMinutes = 360}},
        {"22:00", "", std::nullopt},
        {"late", "07:00", std::nullopt},
        {"7", "07:00", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto preferences = NotificationPreferences::make(false, c.start, c.end);
        EXPECT_FALSE(preferences.enabled);
        EXPECT_EQ(preferences.quietHours, c.quietHours) << c.start << " to " << c.end;
    }
    EXPECT_TRUE(NotificationPreferences::make(true, "22:00", "07:00").enabled);
}

}  // namespace
}  // namespace orvane
