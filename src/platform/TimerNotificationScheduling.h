#pragma once

#include <string>

#include "platform/NotificationPreferences.h"
#include "platform/OrvaneNotificationPermission.h"

namespace orvane {

// The notification scheduler as the application model sees it. Timer and
// reset scheduling join this interface with the timers feature.
class TimerNotificationScheduling {
public:
    virtual ~TimerNotificationScheduling() = default;

    // The current authorisation; never asks the user.
    virtual OrvaneNotificationPermission permission() = 0;

    // Posts a notice at once. Nothing is shown while the preferences switch
    // notifications off or the user refused them; quiet hours do not apply.
    // Never fails: the scheduler keeps its own errors.
    virtual void postImmediateNotification(const std::string& title, const std::string& body,
                                           const NotificationPreferences& preferences) = 0;
};

}  // namespace orvane
