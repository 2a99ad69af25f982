/*
 * Changes the player's routine steps, grow timers and notes, and gathers the input for the account
 * audit and the data export. The three writes take one path: check the store and profile, prepare
 * the values, write on the worker, and reload the companion data only if the write succeeded. The
 * audit runner gets a callback for its input and decides itself when to call it.
 */
#include <algorithm>

#include "foundation/GameDay.h"
#include "foundation/Json.h"
#include "foundation/RandomUuid.h"
#include "foundation/UnicodeWhitespace.h"
#include "model/DevAppModel.h"
#include "storage/player/PlayerDataExporter.h"

namespace orvane {
namespace {

// Parsing with exceptions turned off gives a discarded value for malformed text, and that is not a
// boolean. So true with spaces around it counts, while 1, the quoted string "true" and broken text
// do not.
bool factIsTrue(const ResolvedFact& fact) {
    const auto value = Json::parse(fact.observation.valueJSON, nullptr, false);
    return value.is_boolean() && value.get<bool>();
}

// Each key with a fact is tracked, but only a true one is completed. With a = true and b = false,
// tracked becomes {a, b} and completed {a}, so the audit can tell a known open entry from one
// without a fact.
void collectFacts(const std::map<std::string, ResolvedFact>& facts, std::set<std::string>& completed,
                  std::set<std::string>& tracked) {
    for (const auto& [key, fact] : facts) {
        tracked.insert(key);
        if (factIsTrue(fact)) {
            completed.insert(key);
        }
    }
}

// Picks the key that a routine's ticks are filed under. A weekly routine without a reset day falls
// back to the plain day key, like the other cadences.
std::string runDateFor(const PlayerRoutine& routine, Instant now) {
    if (routine.cadence == RoutineCadence::weekly && routine.weeklyResetDay) {
        return GameDay::weeklyResetKey(now, static_cast<int>(*routine.weeklyResetDay));
    }
    return GameDay::key(now);
}

}  // namespace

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
    // Worked out before the first co_await, because the iterator points into the routine list and
    // a reload during the wait could replace it. The same instant also goes to the store, so key
    // and time cannot fall on different days.
    const auto runDate = runDateFor(*routine, time);
    auto toggle = tryOnWorker([database, routineID, stepID, runDate, time] {
        database->toggleRoutineStep(routineID, stepID, runDate, time);
    });
    if (co_await toggle) {
        co_await reloadCompanionData(*profileID);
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
    // An unknown kind, or one without a known duration, starts no timer.
    if (growth == times.end() || !growth->minutes) {
        co_return;
    }
    const auto started = now();
    // Copies what it needs from the growth entry, so the worker does not touch the list. With 80
    // minutes, a timer started at 10:00 is ready at 11:20.
    GrowTimer timer{.id = randomUuidText(),
                    .profileID = *profileID,
                    .kind = growth->kind,
                    .label = growth->label,
                    .startedAt = started,
                    .readyAt = started + std::chrono::minutes(*growth->minutes)};
    auto create = tryOnWorker([database, timer] { database->createGrowTimer(timer); });
    if (co_await create) {
        co_await reloadCompanionData(*profileID);
    }
}

Task<void> DevAppModel::createStandaloneNote(std::string body) {
    const auto database = playerDatabase_;
    const auto profileID = activeProfileID();
    // A body of nothing but whitespace becomes empty and creates no note; otherwise the trimmed
    // text is what gets stored.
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
    auto create = tryOnWorker([database, note] { database->createNote(note); });
    if (co_await create) {
        co_await reloadCompanionData(*profileID);
    }
}

// Copies the model's state into one value, so the audit does not depend on lists that may change
// later.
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
    // The callback holds a plain pointer to the model, so the model must outlive the run.
    auto run = auditRunner_->run(playerDatabase_, activeProfileID(), [this] { return auditInput(); });
    co_await run;
}

Task<void> DevAppModel::autoRunAccountAuditIfNeeded() {
    auto run = auditRunner_->autoRunIfNeeded(playerDatabase_, activeProfileID(), currentSnapshot().has_value(),
                                             [this] { return auditInput(); });
    co_await run;
}

// Works on the calling thread. Without a store it throws instead of returning an empty export, so
// callers must be ready for an exception.
std::string DevAppModel::exportData(Instant exportedAt) {
    if (!playerDatabase_) {
        throw std::runtime_error(playerDatabaseUnavailableText());
    }
    return PlayerDataExporter::encode(playerDatabase_->makeExport(appVersion_, exportedAt));
}

}  // namespace orvane
