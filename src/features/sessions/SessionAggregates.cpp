/*
 * Copies the sessions that are not of the learning kind, in their given order. Both forms apply
 * the same test, one to plain sessions and one to the session inside a summary, so a change to the
 * rule must be made in both.
 */
#include "features/sessions/SessionAggregates.h"

#include <algorithm>
#include <iterator>

namespace orvane {

std::vector<PlayerSession> SessionAggregates::excludingLearning(const std::vector<PlayerSession>& sessions) {
    std::vector<PlayerSession> kept;
    std::copy_if(sessions.begin(), sessions.end(), std::back_inserter(kept),
                 [](const PlayerSession& session) { return session.kind != SessionKind::learning; });
    return kept;
}

std::vector<PlayerSessionSummary> SessionAggregates::excludingLearning(
    const std::vector<PlayerSessionSummary>& summaries) {
    std::vector<PlayerSessionSummary> kept;
    std::copy_if(summaries.begin(), summaries.end(), std::back_inserter(kept),
                 [](const PlayerSessionSummary& summary) { return summary.session.kind != SessionKind::learning; });
    return kept;
}

}  // namespace orvane
