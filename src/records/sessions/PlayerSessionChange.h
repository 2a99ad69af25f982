#pragma once

#include <string>
#include <vector>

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

    friend bool operator==(const PlayerSessionChange&, const PlayerSessionChange&) = default;
};

}  // namespace orvane
