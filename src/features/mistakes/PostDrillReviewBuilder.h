#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/mistakes/PostDrillReviewSummary.h"
#include "features/mistakes/WeaknessProfile.h"
#include "records/mistakes/MistakeEvent.h"
#include "records/mistakes/MistakeKindDef.h"
#include "sim/SimResult.h"

namespace orvane {

// What one saved drill caught, kind by kind, against the player's drill trend.
class PostDrillReviewBuilder {
public:
    // Only the events of this result count, whatever else is passed.
    static PostDrillReviewSummary build(const SimResult& simResult, const std::vector<MistakeEvent>& events,
                                        const std::vector<MistakeKindDef>& kinds, const WeaknessProfile& profile,
                                        const std::string& scenarioTitle);
    static std::string headline(std::int64_t lineCount);
    // "late switch(es)", "melee-range hit(s)" or "mistake(s)".
    static std::string eventNoun(std::string_view kindID, std::int64_t count);
    // The trend of the kind's ranked row when it was measured in drills.
    static std::optional<WeaknessTrendDirection> drillTrend(std::string_view kindID, const WeaknessProfile& profile);
};

}  // namespace orvane
