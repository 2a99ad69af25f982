#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "events/EncounterCatalog.h"
#include "foundation/Instant.h"
#include "records/mistakes/DeathAttemptSuggestion.h"
#include "records/mistakes/DeathEventRow.h"

namespace orvane {

// Matches deaths to encounters by the game region the player died in.
class DeathAttemptSuggestionMatcher {
public:
    // One suggestion per death, in the deaths' order, for deaths not already
    // logged whose region belongs to an encounter (the first one listed).
    static std::vector<DeathAttemptSuggestion> suggestions(const std::vector<DeathEventRow>& deaths,
                                                           const EncounterCatalog& catalog,
                                                           const std::set<std::string>& alreadyLoggedDeathEventIDs);

    // The suggestion for one death: none when it is already logged, has no
    // readable region, or its region belongs to no encounter.
    static std::optional<DeathAttemptSuggestion> suggestion(const std::string& deathEventID,
                                                            std::string_view payloadJSON, Instant occurredAt,
                                                            const EncounterCatalog& catalog,
                                                            const std::set<std::string>& alreadyLoggedDeathEventIDs);

    // The "regionId" of a death payload's location: "extra"."location" when
    // that object exists (no fallback then), else the top-level "location".
    // A number or a text of decimal digits; absent for anything else, and
    // for payloads whose non-empty "type" is not "DEATH" in any case.
    static std::optional<std::int64_t> regionID(std::string_view payloadJSON);
};

}  // namespace orvane
