#include "records/sessions/PlayerSessionChange.h"

#include <algorithm>

namespace orvane {

std::vector<PlayerSessionSummary> PlayerSessionChange::appliedTo(std::vector<PlayerSessionSummary> sessions) const {
    const auto replaced = [this](const PlayerSessionSummary& summary) {
        const auto& id = summary.session.id;
        return std::find(removedIDs.begin(), removedIDs.end(), id) != removedIDs.end() ||
               std::any_of(written.begin(), written.end(),
                           [&id](const PlayerSessionSummary& other) { return other.session.id == id; });
    };
    std::erase_if(sessions, replaced);
    sessions.insert(sessions.end(), written.begin(), written.end());
    // A profile's sessions never overlap, so their starts differ.
    std::stable_sort(sessions.begin(), sessions.end(),
                     [](const auto& a, const auto& b) { return a.session.startedAt > b.session.startedAt; });
    return sessions;
}

}  // namespace orvane
