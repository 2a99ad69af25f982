#include "storage/player/PlayerRecordExport.h"

#include "foundation/GameDay.h"
#include "storage/player/FactRows.h"
#include "storage/player/GoalRows.h"
#include "storage/player/GrowTimerRows.h"
#include "storage/player/HiscoreSnapshotRows.h"
#include "storage/player/ProfileRows.h"
#include "storage/player/RoutineRows.h"
#include "storage/player/SettingRows.h"

namespace orvane {

PlayerDataExportEnvelope PlayerRecordExport::read(sqlite::Connection& db, const std::string& appVersion,
                                                  Instant exportedAt) {
    PlayerDataExportEnvelope envelope;
    envelope.exportedAt = exportedAt;
    envelope.appVersion = appVersion;
    const auto settings = SettingRows::all(db);
    const auto runKey = GameDay::key(exportedAt);
    for (auto& profile : ProfileRows::fetchByCreation(db)) {
        PlayerProfileExport entry;
        entry.snapshots = HiscoreSnapshotRows::fetchForProfile(db, profile.id);
        entry.facts = FactRows::fetchAll(db, profile.id);
        entry.goals = GoalRows::fetch(db, profile.id, true);
        for (auto& routine : RoutineRows::fetchAllForRunKey(db, profile.id, runKey)) {
            auto runs = RoutineRows::fetchRuns(db, routine.id, false);
            entry.routines.push_back({std::move(routine), std::move(runs)});
        }
        entry.growTimers = GrowTimerRows::fetch(db, profile.id, true);
        entry.settings = settings;
        entry.profile = std::move(profile);
        envelope.profiles.push_back(std::move(entry));
    }
    return envelope;
}

}  // namespace orvane
