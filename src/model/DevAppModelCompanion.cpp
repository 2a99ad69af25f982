#include <algorithm>

#include "foundation/GameDay.h"
#include "foundation/Json.h"
#include "foundation/RandomUuid.h"
#include "foundation/UnicodeWhitespace.h"
#include "model/DevAppModel.h"
#include "storage/player/PlayerDataExporter.h"

namespace orvane {
namespace {

bool factIsTrue(const ResolvedFact& fact) {
    const auto value = Json::parse(fact.observation.valueJSON, nullptr, false);
    return value.is_boolean() && value.get<bool>();
}

void collectFacts(const std::map<std::string, ResolvedFact>& facts, std::set<std::string>& completed,
                  std::set<std::string>& tracked) {
    for (const auto& [key, fact] : facts) {
        tracked.insert(key);
        if (factIsTrue(fact)) {
            completed.insert(key);
        }
    }
}

std::string runDateFor(const PlayerRoutine& routine, Instant now) {
    if (routine.cadence == RoutineCadence::weekly && routine.weeklyResetDay) {
        return GameDay::weeklyResetKey(now, static_cast<int>(*routine.weeklyResetDay));
    }
    return GameDay::key(now);
}

}  // namespace

Task<void> DevAppModel::reloadRoutinesTimersAndNotes(std::string profileID) {
    const auto database = playerDatabase_;
    if (!database) {
        co_return;
    }
    struct Lists {
        std::vector<PlayerRoutine> routines;
        std::vector<GrowTimer> timers;
        std::vector<PlayerNote> notes;
        std::optional<StoredAuditReport> report;
    };
    const auto runDate = GameDay::key(now());
    std::optional<Lists> read;
    try {
        auto fetch = onWorker([database, profileID, runDate] {
            return Lists{database->fetchRoutines(profileID, runDate), database->fetchActiveGrowTimers(profileID),
                         database->fetchNotes(profileID), database->fetchLatestAuditReport(profileID)};
        });
        read = co_await fetch;
    } catch (const std::exception& error) {
        companionIssue.set(std::string(error.what()));
        co_return;
    }
    auto& lists = *read;
    routines.set(std::move(lists.routines));
    growTimers.set(std::move(lists.timers));
    notes.set(std::move(lists.notes));
    auditRunner_->latestAuditReport.set(std::move(lists.report));
}

Task<void> DevAppModel::toggleRoutineStep(std::string routineID, std::string stepID) {
    const auto database = playerDatabase_;
    const auto profileID = activeProfileID();
    if (!database || !profileID) {
        co_return;
    }
    const auto& list = routines();
    const auto routine = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.id == routineID; });
    if (routine == list.end()) {
        co_return;
    }
    const auto time = now();
    const auto runDate = runDateFor(*routine, time);
    std::optional<std::string> failure;
    try {
        auto toggle = onWorker([database, routineID, stepID, runDate, time] {
            database->toggleRoutineStep(routineID, stepID, runDate, time);
        });
        co_await toggle;
        co_await reloadRoutinesTimersAndNotes(*profileID);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        companionIssue.set(failure);
    }
}

Task<void> DevAppModel::startGrowthTimer(std::string kind) {
    const auto database = playerDatabase_;
    const auto profileID = activeProfileID();
    if (!database || !profileID) {
        co_return;
    }
    const auto& times = growthTimes();
    const auto growth = std::find_if(times.begin(), times.end(), [&](const auto& g) { return g.kind == kind; });
    if (growth == times.end() || !growth->minutes) {
        co_return;
    }
    const auto started = now();
    GrowTimer timer{.id = randomUuidText(),
                    .profileID = *profileID,
                    .kind = growth->kind,
                    .label = growth->label,
                    .startedAt = started,
                    .readyAt = started + std::chrono::minutes(*growth->minutes)};
    std::optional<std::string> failure;
    try {
        auto create = onWorker([database, timer] { database->createGrowTimer(timer); });
        co_await create;
        co_await reloadRoutinesTimersAndNotes(*profileID);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        companionIssue.set(failure);
    }
}

Task<void> DevAppModel::createStandaloneNote(std::string body) {
    const auto database = playerDatabase_;
    const auto profileID = activeProfileID();
    const std::string trimmed(whitespace::trim(body));
    if (!database || !profileID || trimmed.empty()) {
        co_return;
    }
    const auto time = now();
    PlayerNote note;
    note.id = randomUuidText();
    note.profileID = *profileID;
    note.bodyMarkdown = trimmed;
    note.createdAt = time;
    note.updatedAt = time;
    std::optional<std::string> failure;
    try {
        auto create = onWorker([database, note] { database->createNote(note); });
        co_await create;
        co_await reloadRoutinesTimersAndNotes(*profileID);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        companionIssue.set(failure);
    }
}

AccountAuditInput DevAppModel::auditInput() const {
    AccountAuditInput input;
    input.snapshot = currentSnapshot();
    input.quests = quests();
    input.diaryTasks = diaryTasks();
    input.diaries = diaries();
    input.unlockThresholds = unlockThresholds();
    input.goals = goals();
    input.routines = routines();
    input.routineTemplates = routineTemplates();
    collectFacts(questCompletionFacts(), input.completedQuestSlugs, input.trackedQuestSlugs);
    collectFacts(diaryTaskCompletionFacts(), input.completedDiaryTaskIDs, input.trackedDiaryTaskIDs);
    return input;
}

Task<void> DevAppModel::runAccountAudit() {
    auto run = auditRunner_->run(playerDatabase_, activeProfileID(), [this] { return auditInput(); });
    co_await run;
}

Task<void> DevAppModel::autoRunAccountAuditIfNeeded() {
    auto run = auditRunner_->autoRunIfNeeded(playerDatabase_, activeProfileID(), currentSnapshot().has_value(),
                                             [this] { return auditInput(); });
    co_await run;
}

std::string DevAppModel::exportData(Instant exportedAt) {
    if (!playerDatabase_) {
        throw std::runtime_error(playerDatabaseUnavailableText());
    }
    return PlayerDataExporter::encode(playerDatabase_->makeExport(appVersion_, exportedAt));
}

}  // namespace orvane
