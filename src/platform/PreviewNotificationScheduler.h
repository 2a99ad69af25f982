#pragma once

#include "platform/TimerNotificationScheduling.h"

namespace orvane {

// The scheduler of previews, the test host and headless runs: nothing was
// ever asked of the user, and nothing is posted.
class PreviewNotificationScheduler final : public TimerNotificationScheduling {
public:
    OrvaneNotificationPermission permission() override { return OrvaneNotificationPermission::notRequested; }
    OrvaneNotificationPermission schedule(const GrowTimer&, const NotificationPreferences&) override {
        return OrvaneNotificationPermission::notRequested;
    }
    void cancelTimer(const std::string&) override {}
    void setResetNotification(const std::string&, const std::string&, RoutineCadence, std::optional<std::int64_t>, bool,
                              const NotificationPreferences&) override {}
    void postMissedResetNotification(const std::string&, const std::string&, RoutineCadence,
                                     const NotificationPreferences&) override {}
    void postImmediateNotification(const std::string&, const std::string&, const NotificationPreferences&) override {}
};

}  // namespace orvane
