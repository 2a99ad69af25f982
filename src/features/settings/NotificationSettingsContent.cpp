/*
 * Converts between stored quiet-hour texts, minutes since midnight and picker rows. `quarterHours`
 * and `choiceIndex` share the same step and day length, which keeps a row number and its choice in
 * agreement.
 */
#include "features/settings/NotificationSettingsContent.h"

#include <fmt/format.h>

#include "platform/QuietHoursSchedule.h"

namespace orvane {

namespace {

constexpr std::int64_t quietChoiceStepMinutes = 15;
constexpr std::int64_t quietChoiceDayMinutes = 24 * 60;

}  // namespace

std::vector<QuietHourChoice> NotificationSettingsContent::quarterHours() {
    std::vector<QuietHourChoice> choices;
    // 1440 / 15 gives 96 choices, the last one at minute 1425.
    choices.reserve(quietChoiceDayMinutes / quietChoiceStepMinutes);
    for (std::int64_t minutes = 0; minutes < quietChoiceDayMinutes; minutes += quietChoiceStepMinutes) {
        choices.push_back({minutes, timeText(minutes)});
    }
    return choices;
}

std::string NotificationSettingsContent::timeText(std::int64_t minutes) {
    // Nothing wraps at midnight: 1320 gives "22:00", but 1440 would give "24:00".
    return fmt::format("{:02d}:{:02d}", minutes / 60, minutes % 60);
}

std::int64_t NotificationSettingsContent::startMinutes(std::string_view stored) {
    return QuietHoursSchedule::parseMinutes(stored).value_or(fallbackStartMinutes);
}

std::int64_t NotificationSettingsContent::endMinutes(std::string_view stored) {
    return QuietHoursSchedule::parseMinutes(stored).value_or(fallbackEndMinutes);
}

std::optional<int> NotificationSettingsContent::choiceIndex(std::int64_t minutes) {
    // The range is checked as well as the step, since 1440 divides evenly by 15 yet has no row.
    // 435 gives row 29, while 421 gives none.
    if (minutes < 0 || minutes >= quietChoiceDayMinutes || minutes % quietChoiceStepMinutes != 0) {
        return std::nullopt;
    }
    return static_cast<int>(minutes / quietChoiceStepMinutes);
}

std::optional<std::string> NotificationSettingsContent::permissionNote(OrvaneNotificationPermission permission) {
    if (permission == OrvaneNotificationPermission::denied) {
        return std::string(noServiceNote);
    }
    return std::nullopt;
}

}  // namespace orvane
