#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/OrvaneNotificationPermission.h"

namespace orvane {

// One choice of a quiet-hours picker.
struct QuietHourChoice {
    std::int64_t minutes = 0;
    std::string text;

    friend bool operator==(const QuietHourChoice&, const QuietHourChoice&) = default;
};

// What the Settings notifications panel shows: the quarter-hour choices,
// the pickers' starting values, the hint and the note about the desktop's
// notification service.
struct NotificationSettingsContent {
    static constexpr std::int64_t fallbackStartMinutes = 1320;  // 22:00
    static constexpr std::int64_t fallbackEndMinutes = 420;     // 07:00

    static constexpr const char* subtitle = "Master switch and quiet hours apply to timer and routine reset pings.";
    // Only a running process posts notifications here; what falls due while
    // the application is closed is caught up at the next start.
    static constexpr const char* masterCaption =
        "Notifications are shown while Orvane RS is running, in its window or tray.";
    static constexpr const char* quietHoursCaption =
        "Local time. Notifications scheduled during this window are deferred or skipped.";
    static constexpr const char* equalTimesHint = "Set different start and end times to enable quiet hours.";
    static constexpr const char* noServiceNote = "No desktop notification service is running. In-app timers still run.";

    // 00:00, 00:15, … 23:45.
    static std::vector<QuietHourChoice> quarterHours();
    // "%02d:%02d" of the whole hours and the remaining minutes.
    static std::string timeText(std::int64_t minutes);
    // The stored texts as the pickers start: unparsable ones fall back.
    static std::int64_t startMinutes(std::string_view stored);
    static std::int64_t endMinutes(std::string_view stored);
    // The picker row of a value; none off the quarter hours.
    static std::optional<int> choiceIndex(std::int64_t minutes);
    static bool showsEqualTimesHint(std::int64_t start, std::int64_t end) { return start == end; }
    // Only a missing service has something to say; a service that answers
    // needs no permission asked for.
    static std::optional<std::string> permissionNote(OrvaneNotificationPermission permission);
};

}  // namespace orvane
