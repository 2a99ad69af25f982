#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "records/attempts/CombatAttempt.h"
#include "records/mistakes/DeathEventRow.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

// Deaths not yet linked to an attempt, and the attempts inferred from them,
// run inside the caller's transaction. A death is linked when any
// `attempt_event` row carries its event id.
class DeathAttemptRows {
public:
    // The profile's unlinked deaths whose event row still exists, newest first
    // (ties by death id, descending); a negative limit reads none.
    static std::vector<DeathEventRow> unlinkedDeaths(sqlite::Connection& db, const std::string& profileID,
                                                     std::int64_t limit);

    // A finished attempt with outcome death, linked to the death through an
    // "DEATH_INFERRED" event; none when the death is linked already or is no
    // stored death of the profile. The stored death time wins over
    // `occurredAt`, which serves when the stored text does not parse.
    // `encounterSlug` is stored as given; `linkEventID` names the new event row.
    static std::optional<CombatAttempt> insertInferred(sqlite::Connection& db, const std::string& profileID,
                                                       const std::string& deathEventID,
                                                       const std::string& encounterSlug, Instant occurredAt,
                                                       const std::string& id, const std::string& linkEventID);
};

}  // namespace orvane
