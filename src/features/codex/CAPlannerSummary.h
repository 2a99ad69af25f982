#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "features/codex/CAPlannerLadderStep.h"
#include "features/codex/CAPlannerRankedTask.h"
#include "features/codex/CAPlannerWhatIf.h"
#include "records/codex/GameCAThreshold.h"

namespace orvane {

// The planner's whole result for one set of completions.
struct CAPlannerSummary {
    std::int64_t currentPoints = 0;
    std::optional<GameCAThreshold> nextThreshold;
    std::optional<std::int64_t> pointsToNext;  // present exactly with `nextThreshold`
    std::vector<CAPlannerLadderStep> ladder;   // by points ascending
    CAPlannerWhatIf whatIf;
    std::vector<CAPlannerRankedTask> easiestRemaining;

    bool operator==(const CAPlannerSummary&) const = default;
};

}  // namespace orvane
