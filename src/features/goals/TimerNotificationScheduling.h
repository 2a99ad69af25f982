#pragma once

#include "features/goals/OrvaneNotificationPermission.h"

namespace orvane {

// The notification scheduler as the application model sees it. Timer and
// reset scheduling join this interface with the timers feature.
class TimerNotificationScheduling {
public:
    virtual ~TimerNotificationScheduling() = default;

    // The current authorisation; never asks the user.
    virtual OrvaneNotificationPermission permission() = 0;
};

}  // namespace orvane
