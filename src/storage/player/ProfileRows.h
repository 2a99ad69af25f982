#pragma once

#include <string>
#include <vector>

#include "records/profiles/PlayerProfile.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `profile`. Every function runs inside the caller's
// transaction. At most one profile is active and an archived one never is.
class ProfileRows {
public:
    static PlayerProfile read(const sqlite::Statement& row);

    // Every profile: non-archived first, the active one first, then oldest first.
    static std::vector<PlayerProfile> fetchAll(sqlite::Connection& db);
    // Every profile oldest first, the order of the export.
    static std::vector<PlayerProfile> fetchByCreation(sqlite::Connection& db);

    // The first profile is always active; an archived one never is.
    static PlayerProfile create(sqlite::Connection& db, const PlayerProfile& profile);
    // A plain insert of the value's flags as given.
    static void insert(sqlite::Connection& db, const PlayerProfile& profile);
    // Rewrites every column but the id in place.
    static void update(sqlite::Connection& db, const PlayerProfile& profile);

    static void setActive(sqlite::Connection& db, const std::string& id, Instant updatedAt);
    static void rename(sqlite::Connection& db, const std::string& id, const std::string& name, Instant updatedAt);
    static void setAccountType(sqlite::Connection& db, const std::string& id, AccountType type, Instant updatedAt);
    static void archive(sqlite::Connection& db, const std::string& id, Instant updatedAt);

    static void clearActiveFlag(sqlite::Connection& db);
    static std::int64_t count(sqlite::Connection& db);

private:
    // Fails with profileNotFound unless a non-archived row has this id.
    static void requireUsable(sqlite::Connection& db, const std::string& id);
};

}  // namespace orvane
