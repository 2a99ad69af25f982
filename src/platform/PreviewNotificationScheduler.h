#pragma once

#include "platform/TimerNotificationScheduling.h"

namespace orvane {

// The fake scheduler of tests and previews: nothing was ever asked of the
// user, and nothing is posted. The application runs on it too until a
// desktop notification scheduler is wired.
class PreviewNotificationScheduler final : public TimerNotificationScheduling {
public:
    OrvaneNotificationPermission permission() override { return OrvaneNotificationPermission::notRequested; }
    void postImmediateNotification(const std::string&, const std::string&, const NotificationPreferences&) override {}
};

}  // namespace orvane
