#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "foundation/Published.h"
#include "foundation/Task.h"
#include "model/companion/CompanionModel.h"
#include "model/context/ModelContext.h"
#include "platform/OrvaneNotificationPermission.h"
#include "platform/TimerNotificationScheduling.h"

namespace orvane {

// The notification settings, the scheduler's permission, the routines'
// reset-notice switches and the death notice.
class NotificationsModel {
public:
    NotificationsModel(ModelContext& context, const CompanionModel& companion,
                       std::shared_ptr<TimerNotificationScheduling> scheduler)
        : context_(context), companion_(companion), scheduler_(std::move(scheduler)) {}
    NotificationsModel(const NotificationsModel&) = delete;
    NotificationsModel& operator=(const NotificationsModel&) = delete;

    Published<OrvaneNotificationPermission> notificationPermission{OrvaneNotificationPermission::notRequested};
    Published<bool> notificationsEnabled{true};
    Published<std::string> quietHoursStart{"22:00"};
    Published<std::string> quietHoursEnd{"07:00"};
    Published<std::set<std::string>> resetNotificationRoutineIDs;

    TimerNotificationScheduling& scheduler() { return *scheduler_; }
    // What every notification is told, built from the notification settings.
    NotificationPreferences preferences() const;

    // Asks the scheduler on the worker.
    Task<void> loadPermission();
    Task<void> loadSettings(std::shared_ptr<PlayerDatabase> database);

    // Reload steps; neither ends the reload.
    // Only a change of the newest death of the profile seen last time posts
    // the notice: the first reload and a profile switch just remember it.
    void noteNewDeathIfNeeded(const std::string& profileID);
    Task<void> reloadResetNotificationSettings();

private:
    Task<void> rescheduleResetNotifications();

    struct SeenDeath {
        std::string profileID;
        std::string deathID;
    };

    ModelContext& context_;
    const CompanionModel& companion_;
    std::shared_ptr<TimerNotificationScheduling> scheduler_;
    // The newest death of the previous reload; kept for this launch only.
    std::optional<SeenDeath> lastSeenDeath_;
};

}  // namespace orvane
