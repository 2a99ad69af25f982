#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/NotificationPreferences.h"
#include "platform/OrvaneNotificationPermission.h"
#include "records/routines/RoutineCadence.h"
#include "records/timers/GrowTimer.h"

namespace orvane {

// The notification scheduler as the application model sees it. Every call
// carries the current preferences; none throws.
class TimerNotificationScheduling {
public:
    virtual ~TimerNotificationScheduling() = default;

    // The current authorisation; never asks the user. May wait for the
    // notification service, so callers keep it off the GUI thread.
    virtual OrvaneNotificationPermission permission() = 0;

    // Replaces the timer's notification (pending or shown) with one at its
    // ready time, moved out of quiet hours. Returns the last known
    // permission; nothing is scheduled while notifications are switched off.
    virtual OrvaneNotificationPermission schedule(const GrowTimer& timer,
                                                  const NotificationPreferences& preferences) = 0;

    // Removes the timer's pending request and the notification it showed.
    virtual void cancelTimer(const std::string& timerID) = 0;

    // Arms (or, when `enabled` is false, for a manual routine or with
    // notifications off, only removes) the routine's repeating reset notice at
    // 00:00 UTC each day or each reset weekday.
    virtual void setResetNotification(const std::string& routineID, const std::string& title, RoutineCadence cadence,
                                      std::optional<std::int64_t> weeklyResetDay, bool enabled,
                                      const NotificationPreferences& preferences) = 0;

    // One reset notice for a reset that passed while the application was
    // closed: now, or at the end of quiet hours. The repeating one stays armed.
    virtual void postMissedResetNotification(const std::string& routineID, const std::string& title,
                                             RoutineCadence cadence, const NotificationPreferences& preferences) = 0;

    // Posts a notice at once. Nothing is shown while the preferences switch
    // notifications off or the user refused them; quiet hours do not apply.
    // Never fails: the scheduler keeps its own errors.
    virtual void postImmediateNotification(const std::string& title, const std::string& body,
                                           const NotificationPreferences& preferences) = 0;

    // Told the timer's id each time a timer's notice is delivered while the
    // application runs, so the mark can be stored; a scheduler that delivers
    // nothing itself never calls it.
    virtual void setTimerDeliveredHandler(std::function<void(const std::string& timerID)> handler) { (void)handler; }
};

}  // namespace orvane
