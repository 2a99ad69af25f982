/*
 * Turns a ranked weakness profile into a practice list. The leading rows are copied in the order
 * they arrive, each with its evidence line and a drill target looked up from the row's own slugs.
 * Nothing is sorted here, so the profile must already be ranked.
 */
#include "features/mistakes/PracticeRecommendationEngine.h"

#include <algorithm>

#include "features/mistakes/WeaknessEvidence.h"

namespace orvane {

PracticeDrillTarget PracticeRecommendationEngine::drillTarget(const std::vector<std::string>& slugs,
                                                              const std::vector<DrillScenarioDefinition>& scenarios) {
    if (slugs.empty()) {
        return PracticeDrillTarget::unavailable();
    }
    // Slugs are the outer loop so that the kind's preference beats scenario order: slugs a, b with
    // scenarios b, a launch a.
    for (const std::string& slug : slugs) {
        for (const DrillScenarioDefinition& scenario : scenarios) {
            if (scenario.slug == slug) {
                return PracticeDrillTarget::launch(scenario);
            }
        }
    }
    return PracticeDrillTarget::comingSoon(slugs.front());
}

PracticeNextRecommendations PracticeRecommendationEngine::build(const WeaknessProfile& profile,
                                                                const std::vector<DrillScenarioDefinition>& scenarios,
                                                                std::int64_t maxItems) {
    PracticeNextRecommendations result;
    // A negative limit is raised to 0 before the cast, because -1 as an unsigned size would let
    // every row through.
    const auto limit = std::min(static_cast<std::size_t>(std::max<std::int64_t>(maxItems, 0)), profile.ranked.size());
    for (std::size_t i = 0; i < limit; ++i) {
        const WeaknessRow& row = profile.ranked[i];
        result.items.push_back({row.kindID, row.kindName, WeaknessEvidence::evidenceLine(row), row.primaryGrade,
                                row.inferenceAssumption, drillTarget(row.targetedDrillSlugs, scenarios)});
    }
    result.insufficient = profile.insufficientSample;
    return result;
}

}  // namespace orvane
