#pragma once

#include <vector>

#include "records/sessions/PlayerSession.h"
#include "records/sessions/PlayerSessionSummary.h"

namespace orvane {

// Learning sessions never count towards averages or totals.
class SessionAggregates {
public:
    static std::vector<PlayerSession> excludingLearning(const std::vector<PlayerSession>& sessions);
    static std::vector<PlayerSessionSummary> excludingLearning(const std::vector<PlayerSessionSummary>& summaries);
};

}  // namespace orvane
