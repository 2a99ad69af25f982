#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/mistakes/PracticeDrillTarget.h"
#include "features/mistakes/PracticeNextRecommendations.h"
#include "features/mistakes/WeaknessProfile.h"
#include "sim/DrillScenarioDefinition.h"

namespace orvane {

// Pairs the top weaknesses with the scenarios that train them.
class PracticeRecommendationEngine {
public:
    static constexpr std::int64_t defaultMaxItems = 3;

    // The first maxItems ranked rows (none for a limit of 0 or below), in rank order.
    static PracticeNextRecommendations build(const WeaknessProfile& profile,
                                             const std::vector<DrillScenarioDefinition>& scenarios,
                                             std::int64_t maxItems = defaultMaxItems);
    // The first slug, in the kind's order, that any scenario has (exact match)
    // launches its first scenario.
    static PracticeDrillTarget drillTarget(const std::vector<std::string>& slugs,
                                           const std::vector<DrillScenarioDefinition>& scenarios);
};

}  // namespace orvane
