/*
 * Folds the accuracy of practice drills into a boss's readiness evidence. The boss slug picks a
 * set of scenario slugs, the results of those scenarios are averaged into one component, and that
 * component joins the others before the evidence score is worked out again. A boss without
 * scenarios, or with too few results, gets its telemetry back unchanged.
 */
#include "features/codex/PracticeDrillReadiness.h"

#include <algorithm>

namespace orvane {

std::set<std::string> PracticeDrillReadiness::relatedScenarioSlugs(const std::string& bossSlug) {
    if (bossSlug == "tzkal-zuk") {
        return {"single-jad",  "jad-healers",        "multi-jad-2",   "multi-jad-3",
                "multi-jad-6", "inferno-triple-jad", "zuk-safe-line", "legacy-jad"};
    }
    if (bossSlug == "sol-heredit") {
        return {"sol-footwork", "legacy-sol"};
    }
    return {};
}

std::optional<AttemptReadinessComponent> PracticeDrillReadiness::drillAccuracyComponent(
    const std::vector<SimResult>& results, const std::string& bossSlug, std::size_t minimumCount) {
    const auto related = relatedScenarioSlugs(bossSlug);
    if (related.empty()) {
        return std::nullopt;
    }
    std::size_t count = 0;
    double sum = 0;
    for (const auto& result : results) {
        if (related.contains(result.scenarioSlug())) {
            ++count;
            sum += result.accuracy();
        }
    }
    // The test for zero matters when the caller passes a minimum of 0, as the mean below would
    // otherwise divide by zero.
    if (count < minimumCount || count == 0) {
        return std::nullopt;
    }
    return AttemptReadinessComponent{std::string(componentLabel),
                                     std::clamp(sum / static_cast<double>(count), 0.0, 1.0)};
}

std::optional<AttemptReadinessTelemetry> PracticeDrillReadiness::mergingDrillAccuracy(
    const std::optional<AttemptReadinessTelemetry>& telemetry, const std::vector<SimResult>& results,
    const std::string& bossSlug) {
    if (!telemetry) {
        return std::nullopt;
    }
    auto component = drillAccuracyComponent(results, bossSlug, minimumResults);
    if (!component) {
        return telemetry;
    }
    auto merged = *telemetry;
    // Removing the component with the same label first keeps a repeated merge from counting
    // practice twice.
    std::erase_if(merged.components, [&](const auto& existing) { return existing.label == component->label; });
    merged.components.push_back(std::move(*component));
    double sum = 0;
    for (const auto& existing : merged.components) {
        sum += existing.score;
    }
    // The list holds at least the component just added, so the divisor is not zero. Scores of 0.6
    // and 0.8 with a practice accuracy of 1.0 give 0.8.
    merged.evidenceScore = std::clamp(sum / static_cast<double>(merged.components.size()), 0.0, 1.0);
    return merged;
}

}  // namespace orvane
