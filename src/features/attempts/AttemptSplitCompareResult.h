#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/attempts/AttemptSplitCompareRow.h"
#include "records/attempts/CombatAttempt.h"

namespace orvane {

// The best run of the latest attempt's encounter set against the latest run.
struct AttemptSplitCompareResult {
    std::string encounterSlug;
    CombatAttempt bestAttempt;
    CombatAttempt latestAttempt;
    std::int64_t personalBestWave = 0;
    std::vector<AttemptSplitCompareRow> rows;  // display order

    friend bool operator==(const AttemptSplitCompareResult&, const AttemptSplitCompareResult&) = default;
};

}  // namespace orvane
