/*
 * Turns the raw settings texts into preferences, keeping a quiet window only when both clock texts
 * are usable.
 */
#include "platform/NotificationPreferences.h"

namespace orvane {

NotificationPreferences NotificationPreferences::make(bool enabled, std::string_view quietHoursStart,
                                                      std::string_view quietHoursEnd) {
    NotificationPreferences preferences{.enabled = enabled, .quietHours = std::nullopt};
    const auto start = QuietHoursSchedule::parseMinutes(quietHoursStart);
    const auto end = QuietHoursSchedule::parseMinutes(quietHoursEnd);
    // Midnight parses to 0, so presence is tested, not the value. "7" and "07:00" both give 420
    // and leave no window.
    if (start && end && *start != *end) {
        preferences.quietHours = QuietHoursSchedule{.startMinutes = *start, .endMinutes = *end};
    }
    return preferences;
}

}  // namespace orvane
