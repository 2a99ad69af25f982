#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "records/money/MethodLootQuery.h"
#include "records/money/MethodSessionStat.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// The sessions that count as evidence for a money-making method, read inside
// the caller's transaction.
class LootSessionStatRows {
public:
    // Sessions tagged with the method (with all their loot) and sessions
    // holding loot of the named NPCs (with that loot only), learning sessions
    // never; a session in both counts once, as tagged. Names are trimmed and
    // then compared exactly. Open sessions run until `now`. Earliest first.
    static std::vector<MethodSessionStat> stats(sqlite::Connection& db, const std::string& profileID,
                                                const std::vector<std::string>& npcNames,
                                                const std::optional<std::string>& methodSlug, Instant now);
    // The same for several methods, in their order, from one read of the
    // sessions and one of the loot of all their NPCs.
    static std::vector<std::vector<MethodSessionStat>> statsForMethods(sqlite::Connection& db,
                                                                       const std::string& profileID,
                                                                       const std::vector<MethodLootQuery>& methods,
                                                                       Instant now);
};

}  // namespace orvane
