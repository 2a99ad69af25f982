#pragma once

#include <functional>
#include <string>

#include "records/export/PlayerImportPlan.h"
#include "records/export/PlayerProfileImportResult.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// Writes one profile entry of an export inside the caller's write transaction.
//
// Replacing keeps the profile row (its id and active flag) and rewrites it in
// place, then swaps its exported records; rows the export does not carry
// (sessions, attempts, loadouts …) stay attached. Its notes, audit reports and
// wiki history go, and its plug-in events are detached for a later rematch.
// A new profile and every record it brings get fresh ids, so an export can be
// restored onto the store it came from, and is never created earlier than a
// profile of the same player name already there. A profile that lands active
// is never archived. Settings that steer the local plug-in connections are not
// imported.
class PlayerRecordImport {
public:
    using NewID = std::function<std::string()>;

    static PlayerProfileImportResult write(sqlite::Connection& db, const PlayerImportPlan& plan, const NewID& newID);

    // Whether a setting key configures the listener, screenshots or accepted
    // companion categories, which an import never changes.
    static bool isConnectionSetting(const std::string& key);

private:
    static void keepNoOlderThanNamesakes(sqlite::Connection& db, PlayerProfile& profile);
    static void deleteProfileOwnedRows(sqlite::Connection& db, const std::string& profileID);
    static std::vector<std::string> insertOwnedRows(sqlite::Connection& db, const PlayerProfileExport& entry,
                                                    const std::string& profileID, bool freshIDs, const NewID& newID);
};

}  // namespace orvane
