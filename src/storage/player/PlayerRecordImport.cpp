#include "storage/player/PlayerRecordImport.h"

#include <algorithm>

#include "events/PlayerEventParser.h"

#include "storage/player/FactRows.h"
#include "storage/player/GoalRows.h"
#include "storage/player/GrowTimerRows.h"
#include "storage/player/HiscoreSnapshotRows.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/ProfileRows.h"
#include "storage/player/RoutineRows.h"
#include "storage/player/SettingRows.h"
#include "storage/player/StoredValue.h"

namespace orvane {

bool PlayerRecordImport::isConnectionSetting(const std::string& key) {
    return key == "dink_listener_enabled" || key == "dink_listener_port" || key == "dink_event_media_enabled" ||
           key.starts_with("connect_category_") || key.find("token") != std::string::npos;
}

PlayerProfileImportResult PlayerRecordImport::write(sqlite::Connection& db, const PlayerImportPlan& plan,
                                                    const NewID& newID) {
    PlayerProfile profile = plan.entry.profile;
    if (const auto& replacedID = plan.mode.replacedProfileID) {
        auto row = db.prepare("SELECT is_active FROM profile WHERE id = ?");
        if (!row.bindAll(*replacedID).step()) {
            throw PlayerDatabaseError::profileNotFound(*replacedID);
        }
        profile.id = *replacedID;
        profile.isActive = row.flag("is_active");
        deleteProfileOwnedRows(db, profile.id);
    } else {
        profile.id = newID();
        profile.isActive = ProfileRows::count(db) == 0;
        keepNoOlderThanNamesakes(db, profile);
    }
    if (profile.isActive) {
        profile.isArchived = false;
    }

    if (plan.mode.isNewProfile()) {
        if (profile.isActive) {
            ProfileRows::clearActiveFlag(db);
        }
        ProfileRows::insert(db, profile);
    } else {
        // In place: rows the export does not carry keep their reference to it.
        ProfileRows::update(db, profile);
    }
    auto skipped = insertOwnedRows(db, plan.entry, profile.id, plan.mode.isNewProfile(), newID);
    return {profile.id, std::move(skipped)};
}

void PlayerRecordImport::keepNoOlderThanNamesakes(sqlite::Connection& db, PlayerProfile& profile) {
    // Events of a shared name go to the oldest profile when none of them is
    // active: a copy that sorted before the profile it duplicates (an export
    // without milliseconds) would take its original's events.
    const auto key = PlayerEventParser::normalizedRSN(profile.rsn.value_or(profile.name));
    auto rows = db.prepare("SELECT rsn, name, created_at FROM profile");
    while (rows.step()) {
        if (PlayerEventParser::normalizedRSN(rows.optionalText("rsn").value_or(rows.text("name"))) == key) {
            profile.createdAt = std::max(profile.createdAt, StoredValue::date(rows, "created_at"));
        }
    }
    profile.updatedAt = std::max(profile.updatedAt, profile.createdAt);
}

void PlayerRecordImport::deleteProfileOwnedRows(sqlite::Connection& db, const std::string& profileID) {
    for (const char* sql : {
             "DELETE FROM routine_run_step WHERE run_id IN (SELECT rr.id FROM routine_run rr "
             "JOIN routine r ON r.id = rr.routine_id WHERE r.profile_id = ?)",
             "DELETE FROM routine_run WHERE routine_id IN (SELECT id FROM routine WHERE profile_id = ?)",
             "DELETE FROM routine_step WHERE routine_id IN (SELECT id FROM routine WHERE profile_id = ?)",
             "DELETE FROM routine WHERE profile_id = ?",
             "DELETE FROM goal_milestone WHERE goal_id IN (SELECT id FROM goal WHERE profile_id = ?)",
             "DELETE FROM goal WHERE profile_id = ?",
             "DELETE FROM grow_timer WHERE profile_id = ?",
             "DELETE FROM note WHERE profile_id = ?",
             "DELETE FROM audit_report WHERE profile_id = ?",
             "DELETE FROM wiki_history WHERE profile_id = ?",
             "DELETE FROM hiscore_skill WHERE snapshot_id IN (SELECT id FROM hiscore_snapshot WHERE profile_id = ?)",
             "DELETE FROM hiscore_activity WHERE snapshot_id IN (SELECT id FROM hiscore_snapshot WHERE profile_id = ?)",
             "DELETE FROM hiscore_snapshot WHERE profile_id = ?",
             "DELETE FROM fact WHERE profile_id = ?",
             "UPDATE event SET profile_id = NULL WHERE profile_id = ?",
             // Its sessions stay, with none of its events left in them.
             "UPDATE session SET event_count = 0 WHERE profile_id = ?",
         }) {
        db.prepare(sql).bindAll(profileID).run();
    }
}

std::vector<std::string> PlayerRecordImport::insertOwnedRows(sqlite::Connection& db, const PlayerProfileExport& entry,
                                                             const std::string& profileID, bool freshIDs,
                                                             const NewID& newID) {
    const auto recordID = [&](const std::string& fileID) { return freshIDs ? newID() : fileID; };

    for (auto snapshot : entry.snapshots) {
        snapshot.id = recordID(snapshot.id);
        snapshot.profileID = profileID;
        HiscoreSnapshotRows::insert(db, snapshot);
    }
    for (auto fact : entry.facts) {
        fact.id = recordID(fact.id);
        fact.profileID = profileID;
        FactRows::insert(db, fact);
    }
    for (auto goal : entry.goals) {
        goal.id = recordID(goal.id);
        goal.profileID = profileID;
        for (auto& milestone : goal.milestones) {
            milestone.id = recordID(milestone.id);
        }
        GoalRows::insert(db, goal);
    }
    for (const auto& [fileRoutine, runs] : entry.routines) {
        auto routine = fileRoutine;
        routine.id = recordID(routine.id);
        routine.profileID = profileID;
        for (auto& step : routine.steps) {
            step.id = recordID(step.id);
        }
        RoutineRows::insert(db, routine);
        // Runs come without their ticked steps; they keep only their times.
        for (const auto& run : runs) {
            RoutineRows::insertRun(db, newID(), routine.id, run);
        }
    }
    for (auto timer : entry.growTimers) {
        timer.id = recordID(timer.id);
        timer.profileID = profileID;
        GrowTimerRows::insert(db, timer);
    }

    std::vector<std::string> skipped;
    for (const auto& [key, value] : entry.settings) {
        if (isConnectionSetting(key)) {
            skipped.push_back(key);
        } else {
            SettingRows::set(db, key, value);
        }
    }
    return skipped;
}

}  // namespace orvane
