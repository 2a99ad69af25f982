#pragma once

#include <optional>
#include <string_view>

#include "platform/QuietHoursSchedule.h"

namespace orvane {

// What every notification call is told about the player's choices.
struct NotificationPreferences {
    bool enabled = true;
    // None when either text does not parse or both name the same minute.
    std::optional<QuietHoursSchedule> quietHours;

    static NotificationPreferences make(bool enabled, std::string_view quietHoursStart, std::string_view quietHoursEnd);

    friend bool operator==(const NotificationPreferences&, const NotificationPreferences&) = default;
};

}  // namespace orvane
