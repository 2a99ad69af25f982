/*
 * Keeps the notification settings and drives the scheduler with them, passing the current
 * preferences along with each notice it schedules or posts. At start-up the settings must be
 * loaded before the restore, which reads them once and then arms, delivers and marks from a
 * snapshot taken on the worker. Reloads afterwards compare the newest death with the remembered
 * one and re-issue the routines' reset notices. The time of last activity, written at the end of
 * the restore and by the heartbeat, tells the next start which resets were missed.
 */
#include "model/notifications/NotificationsModel.h"

#include <exception>
#include <utility>

#include "features/plans/TimerEngine.h"
#include "foundation/AppLog.h"
#include "foundation/GameDay.h"
#include "model/notifications/DeathNotice.h"
#include "model/preferences/SettingTextParsing.h"
#include "records/settings/AppSettingsKey.h"

namespace orvane {

NotificationsModel::NotificationsModel(ModelContext& context, const CompanionModel& companion,
                                       std::shared_ptr<TimerNotificationScheduling> scheduler,
                                       std::shared_ptr<PollingScheduler> heartbeat)
    : context_(context), companion_(companion), scheduler_(std::move(scheduler)), heartbeat_(std::move(heartbeat)) {
    if (scheduler_) {
        // The handler holds only a weak reference to `alive_`, so a delivery reported after the
        // model is destroyed finds it expired and never touches `this`.
        scheduler_->setTimerDeliveredHandler([this, alive = std::weak_ptr(alive_)](const std::string& timerID) {
            if (alive.lock()) {
                startDetached(storeDeliveredMark(timerID));
            }
        });
    }
}

// Takes the ID by value because the task is started detached and may outlive the handler's
// reference.
Task<void> NotificationsModel::storeDeliveredMark(std::string timerID) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    auto mark = context_.tryOnWorker([database, timerID] { database->markGrowTimerNotified(timerID); });
    co_await mark;
}

// Built afresh on each call, so a changed setting reaches the next scheduler call without being
// pushed there.
NotificationPreferences NotificationsModel::preferences() const {
    return NotificationPreferences::make(notificationsEnabled(), quietHoursStart(), quietHoursEnd());
}

Task<void> NotificationsModel::loadPermission() {
    auto askPermission = context_.onWorker([scheduler = scheduler_] { return scheduler->permission(); });
    notificationPermission.set(co_await askPermission);
}

Task<void> NotificationsModel::loadSettings(std::shared_ptr<PlayerDatabase> database) {
    const std::vector<std::string> keys = {std::string(AppSettingsKey::notificationsEnabled),
                                           std::string(AppSettingsKey::quietHoursStart),
                                           std::string(AppSettingsKey::quietHoursEnd)};
    auto read = context_.readSettings(database, keys);
    const auto values = co_await read;
    // A setting with no stored text leaves the published value alone, which at first is on, with
    // quiet hours from 22:00 to 07:00.
    if (const auto& text = values.at(keys[0])) {
        notificationsEnabled.set(SettingTextParsing::onUnlessFalse(*text));
    }
    // Times are kept as typed; only an empty value or "null" is ignored.
    if (const auto& text = values.at(keys[1]); text && !text->empty() && *text != "null") {
        quietHoursStart.set(*text);
    }
    if (const auto& text = values.at(keys[2]); text && !text->empty() && *text != "null") {
        quietHoursEnd.set(*text);
    }
}

void NotificationsModel::noteNewDeathIfNeeded(const std::string& profileID) {
    const auto& list = companion_.deaths();
    // Returning before the exchange keeps the remembered death, so an empty list between two
    // reloads does not make the next death look like the first one seen.
    if (list.empty()) {
        return;
    }
    const DeathRecord newest = list.front();
    // The newest death is remembered before any comparison. With d1 remembered for a profile, d2
    // posts once and the next reload finds d2 already seen, even if posting failed. Several deaths
    // between two reloads give one notice, for the newest.
    const auto previous = std::exchange(lastSeenDeath_, SeenDeath{profileID, newest.id});
    if (!previous || previous->profileID != profileID || previous->deathID == newest.id) {
        return;
    }
    try {
        scheduler_->postImmediateNotification(std::string(DeathNotice::title), DeathNotice::body(newest.location),
                                              preferences());
    } catch (const std::exception& error) {
        // A notice that cannot be shown is not worth stopping the reload.
        AppLog::warning("Notifications", std::string("Death notice not shown: ") + error.what());
    }
}

Task<void> NotificationsModel::reloadResetNotificationSettings() {
    // A copy, so that `list[i]` and `keys[i]` still name the same routine after the await, even if
    // the companion's list has changed meanwhile.
    const auto list = companion_.routines();
    std::vector<std::string> keys;
    for (const auto& routine : list) {
        keys.push_back(AppSettingsKey::routineResetNotification(routine.id));
    }
    std::set<std::string> enabled;
    if (!keys.empty()) {
        auto read = context_.readSettings(context_.playerDatabase, keys);
        const auto values = co_await read;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (values.at(keys[i]) == "true") {
                enabled.insert(list[i].id);
            }
        }
    }
    // Must be published before the call below, which reads the enabled routines back from it.
    resetNotificationRoutineIDs.set(std::move(enabled));
    co_await rescheduleResetNotifications();
}

Task<void> NotificationsModel::rescheduleResetNotifications() {
    const auto enabled = resetNotificationRoutineIDs();
    const auto current = preferences();
    for (const auto& routine : companion_.routines()) {
        // Routines that are switched off are passed too, with false, so that the scheduler hears
        // of a switch turned off since the last call.
        scheduler_->setResetNotification(routine.id, routine.title, routine.cadence, routine.weeklyResetDay,
                                         enabled.contains(routine.id), current);
    }
    // Nothing here awaits, so this statement is what makes the function a coroutine.
    co_return;
}

namespace {

// What the worker reads for one profile; `resetRoutineIDs` holds those of its routines whose reset
// switch is stored as "true".
struct ProfileNotificationState {
    std::vector<GrowTimer> timers;
    std::vector<PlayerRoutine> routines;
    std::set<std::string> resetRoutineIDs;
};

// The latest reset at or before `now`.
Instant latestResetAtOrBefore(const PlayerRoutine& routine, Instant now) {
    using namespace std::chrono;
    // Found by stepping one period back from the next reset: a weekly reset due in 2 days last
    // happened 5 days ago. The stored day is clamped first, so 9 counts as 6 and -1 as 0.
    if (routine.cadence == RoutineCadence::weekly) {
        const auto day =
            std::clamp<std::int64_t>(routine.weeklyResetDay.value_or(GameDay::defaultWeeklyResetDay), 0, 6);
        return GameDay::nextWeeklyReset(now, static_cast<int>(day)) - hours(24 * 7);
    }
    // Taken for every cadence but weekly; the caller has already skipped manual routines.
    return GameDay::nextDailyReset(now) - hours(24);
}

}  // namespace

Task<void> NotificationsModel::restoreScheduledNotifications(std::shared_ptr<PlayerDatabase> database,
                                                             std::shared_ptr<UserDefaults> defaults) {
    // Read before `recordActivity` below overwrites it; otherwise no reset would ever look missed.
    // It stays empty when nothing was stored, and then no missed notice is posted.
    std::optional<Instant> lastActive;
    if (defaults) {
        if (const auto seconds = defaults->intValue(lastActiveKey)) {
            lastActive = Instant(std::chrono::seconds(*seconds));
        }
    }
    // Set even with notifications off, since `recordActivity` writes nothing without it.
    activityDefaults_ = defaults;
    const auto current = preferences();
    if (current.enabled && database) {
        // One instant serves the whole restore, so a timer falling due during the read is still
        // judged against the same moment as the others.
        const auto now = context_.now();
        auto read = context_.tryOnWorker([database, now] {
            std::vector<ProfileNotificationState> states;
            for (const auto& profile : database->fetchProfiles()) {
                if (profile.isArchived) {
                    continue;
                }
                ProfileNotificationState state;
                state.timers = database->fetchActiveGrowTimers(profile.id);
                state.routines = database->fetchRoutines(profile.id, GameDay::key(now));
                for (const auto& routine : state.routines) {
                    const auto value = database->settingValue(AppSettingsKey::routineResetNotification(routine.id));
                    if (value == "true") {
                        state.resetRoutineIDs.insert(routine.id);
                    }
                }
                states.push_back(std::move(state));
            }
            return states;
        });
        const auto states = co_await read;
        std::vector<std::string> delivered;
        // If the read gave no result, there is nothing to arm or deliver, and the restore still
        // goes on to record activity.
        for (const auto& state : states.value_or(std::vector<ProfileNotificationState>{})) {
            for (const auto& timer : state.timers) {
                // Timers still running are only armed, and not added to `delivered`; their mark is
                // stored once the scheduler reports delivery.
                if (!timer.isDismissed && timer.readyAt > now) {
                    scheduler_->schedule(timer, current);
                }
            }
            // Ready while the application was closed: each is shown now (or
            // when quiet hours end) and not again at the next start.
            for (const auto& timer : TimerEngine::notificationCandidates(state.timers, now)) {
                scheduler_->schedule(timer, current);
                delivered.push_back(timer.id);
            }
            for (const auto& routine : state.routines) {
                if (!state.resetRoutineIDs.contains(routine.id) || routine.cadence == RoutineCadence::manual) {
                    continue;
                }
                scheduler_->setResetNotification(routine.id, routine.title, routine.cadence, routine.weeklyResetDay,
                                                 true, current);
                // Last active at 20:00, started at 08:00 with a daily reset at midnight: the reset
                // is later than the last activity, so a notice is posted. Last active at 00:30,
                // none is. However many resets passed, each routine gets one notice at most.
                if (lastActive && latestResetAtOrBefore(routine, now) > *lastActive) {
                    scheduler_->postMissedResetNotification(routine.id, routine.title, routine.cadence, current);
                }
            }
        }
        if (!delivered.empty()) {
            auto mark = context_.tryOnWorker([database, delivered] {
                for (const auto& id : delivered) {
                    database->markGrowTimerNotified(id);
                }
            });
            co_await mark;
        }
    }
    // Runs whether or not notifications are enabled, so that resets passing while the application
    // is open do not count as missed later.
    recordActivity();
    // The handle check keeps a second restore from starting a second heartbeat.
    if (heartbeat_ && !heartbeatHandle_) {
        heartbeatHandle_ = heartbeat_->repeat(std::chrono::minutes(1), [this] { recordActivity(); });
    }
}

void NotificationsModel::recordActivity() {
    if (!activityDefaults_) {
        return;
    }
    // Stored as whole seconds since the epoch, the form the restore converts back into an
    // `Instant`.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(context_.now().time_since_epoch()).count();
    activityDefaults_->setValue(lastActiveKey, seconds);
}

}  // namespace orvane
