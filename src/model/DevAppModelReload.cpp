#include <exception>
#include <utility>

#include "foundation/GameDay.h"
#include "foundation/Json.h"
#include "model/DeathNotice.h"
#include "model/DevAppModel.h"
#include "model/FactMapFolding.h"
#include "model/PinnedNotesOrdering.h"
#include "records/settings/AppSettingsKey.h"

namespace orvane {
namespace {

constexpr std::int64_t kListLimit = 300;
// The week in review runs Monday to Sunday; its key is that Monday's UTC day.
constexpr int kMonday = 1;

// The nine lists of one profile, read in a fixed order. A list is present
// only when its read, and every read before it, succeeded.
struct CompanionLists {
    std::optional<std::vector<PlayerGoal>> goals;
    std::optional<std::vector<PlayerRoutine>> routines;
    std::optional<std::vector<GrowTimer>> growTimers;
    std::optional<std::vector<RawPlayerEvent>> recentEvents;
    std::optional<std::vector<PlayerNote>> notes;
    std::optional<std::vector<PlayerSessionSummary>> sessions;
    std::optional<std::vector<LootRecord>> loot;
    std::optional<std::vector<DeathRecord>> deaths;
    std::optional<std::vector<PersonalBestRecord>> personalBests;
    std::optional<std::string> failure;
};

CompanionLists readCompanionLists(PlayerDatabase& database, const std::string& profileID,
                                  const std::string& runDate) {
    CompanionLists lists;
    try {
        lists.goals = database.fetchGoals(profileID);
        lists.routines = database.fetchRoutines(profileID, runDate);
        lists.growTimers = database.fetchActiveGrowTimers(profileID);
        lists.recentEvents = database.fetchRecentEvents(profileID, kListLimit);
        lists.notes = database.fetchNotes(profileID);
        lists.sessions = database.fetchSessions(profileID);
        lists.loot = database.fetchLoot(profileID, kListLimit);
        lists.deaths = database.fetchDeaths(profileID, kListLimit);
        lists.personalBests = database.fetchPersonalBests(profileID, std::nullopt);
    } catch (const std::exception& error) {
        lists.failure = error.what();
    }
    return lists;
}

template <typename T>
void publishIfRead(Published<T>& field, std::optional<T>& value) {
    if (value) {
        field.set(std::move(*value));
    }
}

struct CompletionMaps {
    std::optional<std::map<std::string, ResolvedFact>> quests;
    std::optional<std::map<std::string, ResolvedFact>> diaryTasks;
    std::optional<std::map<std::string, ResolvedFact>> caTasks;
    std::optional<std::map<std::string, ResolvedFact>> caTaskNames;
    std::optional<std::optional<StoredAuditReport>> latestReport;
    std::optional<std::string> failure;
};

CompletionMaps readCompletionMaps(PlayerDatabase& database, const std::string& profileID) {
    CompletionMaps maps;
    try {
        maps.quests = database.fetchResolvedCompletionFacts(profileID, "quest");
        maps.diaryTasks = database.fetchResolvedCompletionFacts(profileID, "diary_task");
        maps.caTasks = database.fetchResolvedCompletionFacts(profileID, "ca_task");
        maps.caTaskNames = database.fetchResolvedCompletionFacts(profileID, "ca_task_name");
        maps.latestReport = database.fetchLatestAuditReport(profileID);
    } catch (const std::exception& error) {
        maps.failure = error.what();
    }
    return maps;
}

// A saved order is a JSON array of strings; anything else counts as none.
std::vector<std::string> decodeSavedOrder(const std::optional<std::string>& text) {
    if (!text) {
        return {};
    }
    const auto value = Json::parse(*text, nullptr, false);
    if (!value.is_array()) {
        return {};
    }
    std::vector<std::string> order;
    for (const auto& element : value) {
        if (!element.is_string()) {
            return {};
        }
        order.push_back(element.get<std::string>());
    }
    return order;
}

}  // namespace

Task<void> DevAppModel::reloadCompanionData(std::string profileID) {
    const auto database = playerDatabase_;
    if (!database) {
        co_return;
    }
    // The store serves one call at a time, so the nine reads go in one hop;
    // each list is still published in order and a failure keeps the rest.
    const auto runDate = GameDay::key(now());
    auto readLists = onWorker([database, profileID, runDate] { return readCompanionLists(*database, profileID, runDate); });
    auto lists = co_await readLists;
    publishIfRead(goals, lists.goals);
    publishIfRead(routines, lists.routines);
    publishIfRead(growTimers, lists.growTimers);
    publishIfRead(recentEvents, lists.recentEvents);
    publishIfRead(notes, lists.notes);
    publishIfRead(sessions, lists.sessions);
    publishIfRead(loot, lists.loot);
    publishIfRead(deaths, lists.deaths);
    publishIfRead(personalBests, lists.personalBests);
    if (lists.failure) {
        companionIssue.set(std::move(lists.failure));
        co_return;
    }

    co_await loadPinnedNotesOrder(database, profileID);
    co_await noteNewDeathIfNeeded(profileID);

    std::vector<std::string> routineIDs;
    for (const auto& routine : routines()) {
        routineIDs.push_back(routine.id);
    }
    auto readHistory = tryOnWorker([database, routineIDs] {
        std::map<std::string, std::vector<RoutineRunHistory>> history;
        for (const auto& id : routineIDs) {
            history[id] = database->fetchRoutineHistory(id);
        }
        return history;
    });
    auto history = co_await readHistory;
    if (!history) {
        co_return;
    }
    routineHistory.set(std::move(*history));

    co_await loadResetNotificationSettings(database);

    // A timer is marked once it is due; the published list shows the flag
    // after the next reload. A failed mark ends the reload.
    auto markDue = tryOnWorker([database, timers = growTimers(), clock = clock_] {
        for (const auto& timer : timers) {
            if (!timer.isNotified && timer.readyAt <= clock->now()) {
                database->markGrowTimerNotified(timer.id);
            }
        }
    });
    if (!co_await markDue) {
        co_return;
    }

    // Reached goals are completed here once goal progress is measured.

    co_await reloadCompletionMaps(profileID);
    co_await reloadQuarantinedFacts(profileID);
    co_await reloadUnlockFacts(profileID);
    co_await reloadBossFacts(profileID);
    co_await reloadConnectBoostedLevels(profileID);
    co_await syncTemplateGoalMilestones(profileID);

    // The sub-models of the active profile (not necessarily `profileID`)
    // reload from here on, each followed by objectWillChange: the Grand
    // Exchange watchlist and its alerts, then bank value over 90 days, join
    // here once their models exist.
    auto inventory = loadInventorySnapshots();
    co_await inventory;
    auto gear = loadGearSnapshots();
    co_await gear;
    // Then attempt trends of every encounter, the practice results and the
    // mistake derivation of `profileID`.
}

NotificationPreferences DevAppModel::notificationPreferences() const {
    return NotificationPreferences::make(notificationsEnabled(), quietHoursStart(), quietHoursEnd());
}

Task<void> DevAppModel::loadPinnedNotesOrder(std::shared_ptr<PlayerDatabase> database, std::string profileID) {
    const std::vector<std::string> keys = {AppSettingsKey::pinnedNotesOrder(profileID)};
    auto read = readSettings(std::move(database), keys);
    const auto values = co_await read;
    std::vector<std::string> pinned;
    for (const auto& note : notes()) {
        if (note.isPinnedToday) {
            pinned.push_back(note.id);
        }
    }
    pinnedNotesOrder.set(PinnedNotesOrdering::reconciled(decodeSavedOrder(values.at(keys[0])), pinned));
}

Task<void> DevAppModel::noteNewDeathIfNeeded(std::string profileID) {
    const auto& list = deaths();
    if (list.empty()) {
        co_return;
    }
    const DeathRecord newest = list.front();
    const auto previous = std::exchange(lastSeenDeath_, SeenDeath{profileID, newest.id});
    // Only a change of the newest death of the profile seen last time is
    // news: the first reload and a profile switch just remember it.
    if (!previous || previous->profileID != profileID || previous->deathID == newest.id) {
        co_return;
    }
    try {
        notificationScheduler_->postImmediateNotification(std::string(DeathNotice::title),
                                                          DeathNotice::body(newest.location),
                                                          notificationPreferences());
    } catch (const std::exception&) {
        // A notice that cannot be shown is not worth stopping the reload.
    }
}

Task<void> DevAppModel::loadResetNotificationSettings(std::shared_ptr<PlayerDatabase> database) {
    const auto list = routines();
    std::vector<std::string> keys;
    for (const auto& routine : list) {
        keys.push_back(AppSettingsKey::routineResetNotification(routine.id));
    }
    std::set<std::string> enabled;
    if (!keys.empty()) {
        auto read = readSettings(std::move(database), keys);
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

Task<void> DevAppModel::rescheduleResetNotifications() {
    // Each routine's repeating reset notice is set or cleared from
    // `resetNotificationRoutineIDs` once the scheduler can repeat notices.
    co_return;
}

Task<void> DevAppModel::loadWeekInReviewDismissal(std::shared_ptr<PlayerDatabase> database, std::string profileID) {
    if (!database) {
        co_return;
    }
    auto weekKey = GameDay::weeklyResetKey(now(), kMonday);
    const std::vector<std::string> keys = {AppSettingsKey::weekReviewDismissed(profileID, weekKey)};
    auto read = readSettings(std::move(database), keys);
    const auto values = co_await read;
    if (values.at(keys[0]) == "true") {
        weekInReviewDismissedWeekKey.set(std::move(weekKey));
    } else {
        weekInReviewDismissedWeekKey.set(std::nullopt);
    }
}

Task<void> DevAppModel::reloadCompletionMaps(std::string profileID) {
    const auto database = playerDatabase_;
    if (!database) {
        co_return;
    }
    auto read = onWorker([database, profileID] { return readCompletionMaps(*database, profileID); });
    auto maps = co_await read;
    publishIfRead(questCompletionFacts, maps.quests);
    publishIfRead(diaryTaskCompletionFacts, maps.diaryTasks);
    publishIfRead(caTaskCompletionFacts, maps.caTasks);
    publishIfRead(caTaskNameCompletionFacts, maps.caTaskNames);
    if (maps.latestReport) {
        // Mirrored into latestAuditReport.
        auditRunner_->latestAuditReport.set(std::move(*maps.latestReport));
    }
    if (maps.failure) {
        companionIssue.set(std::move(maps.failure));
    }
}

Task<void> DevAppModel::reloadBossFacts(std::string profileID) {
    const auto database = playerDatabase_;
    if (!database) {
        co_return;
    }
    auto readKillCounts =
        tryOnWorker([database, profileID] { return database->fetchFactsForEntityType(profileID, "boss", "kc"); });
    const auto killCounts = co_await readKillCounts;
    if (!killCounts) {
        co_return;
    }
    bossKillCounts.set(FactMapFolding::bossKillCounts(*killCounts));
    auto readLogged = tryOnWorker(
        [database, profileID] { return database->fetchFactsForEntityType(profileID, "collection_log", "logged"); });
    const auto logged = co_await readLogged;
    if (!logged) {
        co_return;
    }
    collectionLogFacts.set(FactMapFolding::collectionLog(*logged));
}

Task<void> DevAppModel::reloadConnectBoostedLevels(std::string profileID) {
    const auto database = playerDatabase_;
    if (!database) {
        co_return;
    }
    auto read = tryOnWorker([database, profileID] {
        auto boosted = database->fetchFactsForEntityType(profileID, "skill", "boosted_level");
        auto levels = database->fetchFactsForEntityType(profileID, "skill", "level");
        return std::pair(std::move(levels), std::move(boosted));
    });
    const auto facts = co_await read;
    if (!facts) {
        co_return;
    }
    connectBoostedLevels.set(FactMapFolding::boostedLevels(facts->first, facts->second));
}

Task<void> DevAppModel::syncTemplateGoalMilestones(std::string) {
    // Template milestones are ticked here once goal templates are evaluated.
    co_return;
}

}  // namespace orvane
