#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "features/attempts/AttemptReadinessTelemetry.h"
#include "sim/SimResult.h"

namespace orvane {

// Drill practice as one more readiness component of the bosses the drills
// rehearse. Practice only adds to evidence real attempts produced. Pure.
class PracticeDrillReadiness {
public:
    static constexpr std::string_view componentLabel = "practice accuracy";
    static constexpr std::size_t minimumResults = 3;

    // The drill scenarios of a boss; empty for bosses without drills.
    static std::set<std::string> relatedScenarioSlugs(const std::string& bossSlug);

    // The mean accuracy of the boss's drill results; none below `minimumCount` results.
    static std::optional<AttemptReadinessComponent> drillAccuracyComponent(const std::vector<SimResult>& results,
                                                                           const std::string& bossSlug,
                                                                           std::size_t minimumCount);

    // Replaces any earlier practice component by the new one, last, and
    // rescores the evidence as the mean of all components. None in, none out.
    static std::optional<AttemptReadinessTelemetry> mergingDrillAccuracy(
        const std::optional<AttemptReadinessTelemetry>& telemetry, const std::vector<SimResult>& results,
        const std::string& bossSlug);

    PracticeDrillReadiness() = delete;
};

}  // namespace orvane
