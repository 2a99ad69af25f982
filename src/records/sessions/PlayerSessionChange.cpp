#include "records/sessions/PlayerSessionChange.h"

#include <algorithm>

namespace orvane {

namespace {

bool startsLater(const PlayerSessionSummary& a, const PlayerSessionSummary& b) {
    return a.session.startedAt > b.session.startedAt;
}

}  // namespace

std::vector<PlayerSessionSummary> PlayerSessionChange::appliedTo(std::vector<PlayerSessionSummary> sessions) const {
    // Years of play hold thousands of sessions and a post reshapes one, most
    // often the latest: each written session takes its place without a walk
    // or a sort of the whole list.
    if (!removedIDs.empty()) {
        std::erase_if(sessions, [this](const PlayerSessionSummary& summary) {
            return std::find(removedIDs.begin(), removedIDs.end(), summary.session.id) != removedIDs.end();
        });
    }
    for (const auto& summary : written) {
        const auto listed = std::find_if(sessions.begin(), sessions.end(), [&summary](const auto& other) {
            return other.session.id == summary.session.id;
        });
        if (listed != sessions.end()) {
            const bool keepsPlace = (listed == sessions.begin() || !startsLater(summary, *std::prev(listed))) &&
                                    (std::next(listed) == sessions.end() || !startsLater(*std::next(listed), summary));
            if (keepsPlace) {
                *listed = summary;
                continue;
            }
            sessions.erase(listed);
        }
        // After the sessions of the same start, as a stable sort of the list
        // with the written ones appended would put it.
        const auto place = std::upper_bound(sessions.begin(), sessions.end(), summary, startsLater);
        sessions.insert(place, summary);
    }
    return sessions;
}

}  // namespace orvane
