#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/attempts/AttemptSplitCompareResult.h"
#include "features/attempts/AttemptTrendData.h"
#include "features/attempts/AttemptTrendSummary.h"
#include "foundation/Instant.h"
#include "records/attempts/AttemptDetail.h"
#include "records/attempts/CombatAttempt.h"

namespace orvane {

class AttemptFilters;

// What one draw of the attempts tool shows, derived from the filter state
// and the trends model's lists: the filtered lists, the header's sentence,
// and which of the issue banner, the two empty states or the history shows.
// Charts and the comparison come from the filtered lists, never from the
// model's own trend data.
struct AttemptsPageContent {
    enum class Body { issue, noAttempts, noMatches, history };

    std::vector<CombatAttempt> filtered;
    std::vector<AttemptDetail> filteredDetails;
    AttemptTrendSummary summary;
    Body body = Body::noAttempts;
    std::optional<std::string> issue;
    // Set for the history only.
    AttemptTrendData trends = AttemptTrendData::empty();
    std::optional<std::int64_t> personalBestWave;
    bool includesManualAttempts = false;
    std::optional<AttemptSplitCompareResult> comparison;
    std::string comparisonTitle;

    static AttemptsPageContent make(const AttemptFilters& filters, const std::vector<CombatAttempt>& attempts,
                                    const std::vector<AttemptDetail>& details, const std::optional<std::string>& issue,
                                    Instant now);

    // The empty state's texts for `noAttempts` and `noMatches`.
    static std::string emptyTitle(Body body);
    static std::string emptyMessage(Body body);
};

}  // namespace orvane
