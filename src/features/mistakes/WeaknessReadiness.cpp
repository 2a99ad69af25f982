/*
 * Reads only the first row of a ranked profile and turns it into readiness evidence, either as a
 * scored component or as a line of text. Merging works on a copy of the telemetry: stale
 * clean-rate entries go out, the new one is appended and the score is recomputed. The overload
 * that takes raw records builds a profile first and then follows the same path.
 */
#include "features/mistakes/WeaknessReadiness.h"

#include <fmt/format.h>

#include <algorithm>

#include "features/mistakes/RateRounding.h"
#include "features/mistakes/WeaknessProfileBuilder.h"

namespace orvane {

namespace {

// Must stay the ending of the label built in knownWeaknessComponent, or merging twice would leave
// two such components.
constexpr std::string_view kCleanRateSuffix = "clean rate";

}  // namespace

std::optional<AttemptReadinessComponent> WeaknessReadiness::knownWeaknessComponent(const WeaknessProfile& profile) {
    if (profile.ranked.empty()) {
        return std::nullopt;
    }
    const WeaknessRow& top = profile.ranked.front();
    // A top rate of 0.25 scores 0.75, so a frequent mistake lowers the evidence.
    return AttemptReadinessComponent{top.kindName + " clean rate", std::clamp(1.0 - top.rate, 0.0, 1.0)};
}

std::optional<std::string> WeaknessReadiness::evidenceLine(const WeaknessProfile& profile) {
    if (profile.ranked.empty()) {
        return std::nullopt;
    }
    const WeaknessRow& top = profile.ranked.front();
    return fmt::format("{}: {} of {} chances ({}%)", top.kindName, top.numerator, top.denominator,
                       RateRounding::wholePercent(top.rate));
}

std::optional<AttemptReadinessTelemetry> WeaknessReadiness::mergingKnownWeakness(
    const std::optional<AttemptReadinessTelemetry>& telemetry, const WeaknessProfile& profile) {
    if (!telemetry) {
        return std::nullopt;
    }
    const auto component = knownWeaknessComponent(profile);
    if (!component) {
        // With nothing ranked the telemetry comes back as it was, including a clean-rate component
        // from an earlier merge.
        return telemetry;
    }
    AttemptReadinessTelemetry merged = *telemetry;
    // Matched by suffix because the earlier component may name a different kind.
    std::erase_if(merged.components,
                  [](const AttemptReadinessComponent& existing) { return existing.label.ends_with(kCleanRateSuffix); });
    merged.components.push_back(*component);
    double sum = 0;
    for (const AttemptReadinessComponent& existing : merged.components) {
        sum += existing.score;
    }
    // The push above guarantees a nonzero divisor. Scores of 0.9, 0.9 and 0.6 give 0.8.
    merged.evidenceScore = std::clamp(sum / static_cast<double>(merged.components.size()), 0.0, 1.0);
    return merged;
}

std::optional<AttemptReadinessTelemetry> WeaknessReadiness::mergingKnownWeakness(
    const std::optional<AttemptReadinessTelemetry>& telemetry, const std::vector<MistakeEvent>& events,
    const std::vector<AttemptDetail>& attempts, const std::vector<SimResult>& simResults,
    const std::vector<MistakeKindDef>& kinds) {
    if (!telemetry) {
        return std::nullopt;
    }
    if (kinds.empty()) {
        return telemetry;
    }
    return mergingKnownWeakness(telemetry,
                                WeaknessProfileBuilder::build(events, attempts, simResults, kinds, std::nullopt));
}

}  // namespace orvane
