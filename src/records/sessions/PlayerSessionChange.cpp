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

Instant PlayerSessionChange::earliestTouchedIn(const std::vector<PlayerSessionSummary>& sessions) const {
    Instant earliest = Instant::max();
    const auto touches = [this](const std::string& id) {
        return std::find(removedIDs.begin(), removedIDs.end(), id) != removedIDs.end() ||
               std::any_of(written.begin(), written.end(),
                           [&id](const PlayerSessionSummary& summary) { return summary.session.id == id; });
    };
    for (const auto& summary : written) {
        earliest = std::min(earliest, summary.session.startedAt);
    }
    // A post most often touches the latest session, listed first: the walk
    // stops once every touched session was found.
    std::size_t found = 0;
    const std::size_t touchedCount = removedIDs.size() + written.size();
    for (const auto& listed : sessions) {
        if (found == touchedCount) {
            break;
        }
        if (touches(listed.session.id)) {
            earliest = std::min(earliest, listed.session.startedAt);
            ++found;
        }
    }
    return earliest;
}

}  // namespace orvane
