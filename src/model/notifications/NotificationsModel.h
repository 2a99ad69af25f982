#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "foundation/Published.h"
#include "foundation/Task.h"
#include "foundation/UserDefaults.h"
#include "ingest/PollingScheduler.h"
#include "model/companion/CompanionModel.h"
#include "model/context/ModelContext.h"
#include "platform/OrvaneNotificationPermission.h"
#include "platform/TimerNotificationScheduling.h"

namespace orvane {

// The notification settings, the scheduler's permission, the routines'
// reset-notice switches and the death notice.
class NotificationsModel {
public:
    // When the application last ran, for the reset notices missed while closed.
    static constexpr std::string_view lastActiveKey = "orvane.notifications.lastActiveAt";

    NotificationsModel(ModelContext& context, const CompanionModel& companion,
                       std::shared_ptr<TimerNotificationScheduling> scheduler,
                       std::shared_ptr<PollingScheduler> heartbeat = nullptr);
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

    // Start-up, after the settings and before the first reload: arms the
    // timers and resets of every profile not archived, delivers what fell due
    // while the application was closed (marking those timers notified) and
    // then keeps `lastActiveKey` current every minute. With notifications
    // switched off nothing is delivered or marked.
    Task<void> restoreScheduledNotifications(std::shared_ptr<PlayerDatabase> database,
                                             std::shared_ptr<UserDefaults> defaults);
    // Whether start-up restores anything: only a run whose notices reach the
    // desktop keeps the "last active" note.
    bool restoresAtStartup() const { return heartbeat_ != nullptr; }
    // Writes "now" under `lastActiveKey`; also called as the application quits.
    void recordActivity();

    // Reload steps; neither ends the reload.
    // Only a change of the newest death of the profile seen last time posts
    // the notice: the first reload and a profile switch just remember it.
    void noteNewDeathIfNeeded(const std::string& profileID);
    Task<void> reloadResetNotificationSettings();
    // Re-issues every loaded routine's reset notice, on or off as its switch
    // says; no scheduler call without routines.
    Task<void> rescheduleResetNotifications();

private:
    struct SeenDeath {
        std::string profileID;
        std::string deathID;
    };

    // A timer's notice was delivered while running: its mark is stored, so
    // the next start does not deliver it again.
    Task<void> storeDeliveredMark(std::string timerID);

    ModelContext& context_;
    const CompanionModel& companion_;
    std::shared_ptr<TimerNotificationScheduling> scheduler_;
    std::shared_ptr<PollingScheduler> heartbeat_;
    std::shared_ptr<UserDefaults> activityDefaults_;
    std::unique_ptr<PollingScheduler::Handle> heartbeatHandle_;
    // The newest death of the previous reload; kept for this launch only.
    std::optional<SeenDeath> lastSeenDeath_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace orvane
