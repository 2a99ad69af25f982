#pragma once

#include <string>
#include <vector>

#include "records/hiscores/HiscoreSnapshot.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of hiscores snapshots and their skill and activity
// lines, run inside the caller's transaction.
class HiscoreSnapshotRows {
public:
    // A profile's snapshots with their lines, newest first.
    static std::vector<HiscoreSnapshot> fetchForProfile(sqlite::Connection& db, const std::string& profileID);
    // A snapshot's lines in the order they were stored.
    static std::vector<HiscoreSkill> fetchSkills(sqlite::Connection& db, const std::string& snapshotID);
    static std::vector<HiscoreActivity> fetchActivities(sqlite::Connection& db, const std::string& snapshotID);

    // The header and every line; a repeated line name fails the whole insert.
    static void insert(sqlite::Connection& db, const HiscoreSnapshot& snapshot);
};

}  // namespace orvane
