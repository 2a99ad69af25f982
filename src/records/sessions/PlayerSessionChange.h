#pragma once

#include <string>
#include <vector>

#include "foundation/Instant.h"

#include "records/sessions/PlayerSessionSummary.h"

namespace orvane {

// How storing one event reshaped its profile's sessions: the sessions it
// removed and those it wrote, each with its event count as stored now.
struct PlayerSessionChange {
    std::vector<std::string> removedIDs;
    std::vector<PlayerSessionSummary> written;

    // The list read before the event, changed as a read now would list it:
    // latest start first. Applying the same change twice changes nothing more.
    std::vector<PlayerSessionSummary> appliedTo(std::vector<PlayerSessionSummary> sessions) const;
    // The earliest start, in `sessions` (the list before) or as written, of
    // a session the change touches: every session starting before it is
    // left as it was. The latest instant when it touches none.
    Instant earliestTouchedIn(const std::vector<PlayerSessionSummary>& sessions) const;

    friend bool operator==(const PlayerSessionChange&, const PlayerSessionChange&) = default;
};

}  // namespace orvane
