#include "model/notifications/NotificationsModel.h"

#include <exception>
#include <utility>

#include "foundation/AppLog.h"
#include "model/notifications/DeathNotice.h"
#include "model/preferences/SettingTextParsing.h"
#include "records/settings/AppSettingsKey.h"

namespace orvane {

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
    if (list.empty()) {
        return;
    }
    const DeathRecord newest = list.front();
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
    resetNotificationRoutineIDs.set(std::move(enabled));
    co_await rescheduleResetNotifications();
}

Task<void> NotificationsModel::rescheduleResetNotifications() {
    // Each routine's repeating reset notice is set or cleared from
    // `resetNotificationRoutineIDs` once the scheduler can repeat notices.
    co_return;
}

}  // namespace orvane
