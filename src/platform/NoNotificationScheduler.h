#pragma once

#include "platform/TimerNotificationScheduling.h"

namespace orvane {

// Stands in where no desktop notification service is wired: nothing was ever
// asked of the user, and nothing is posted.
class NoNotificationScheduler final : public TimerNotificationScheduling {
public:
    OrvaneNotificationPermission permission() override { return OrvaneNotificationPermission::notRequested; }
    void postImmediateNotification(const std::string&, const std::string&, const NotificationPreferences&) override {}
};

}  // namespace orvane
