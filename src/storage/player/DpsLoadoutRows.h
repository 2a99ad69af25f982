#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/dps/DpsLoadoutPreset.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// SQL and row mapping of `dps_loadout`, run inside the caller's transaction.
class DpsLoadoutRows {
public:
    // Most recently updated first, then by name ignoring case, then by id.
    static std::vector<DpsLoadoutPreset> fetch(sqlite::Connection& db, const std::string& profileID);
    static std::optional<DpsLoadoutPreset> find(sqlite::Connection& db, const std::string& id);
    // Inserts, or updates the content of the row with the same id; its profile
    // and creation time stay.
    static void save(sqlite::Connection& db, const DpsLoadoutPreset& preset);
    // Sets the (already trimmed) name; fails with "dps_loadout id" when no row has the id.
    static DpsLoadoutPreset rename(sqlite::Connection& db, const std::string& id, const std::string& name,
                                   Instant updatedAt);
    static void remove(sqlite::Connection& db, const std::string& id);
};

}  // namespace orvane
