/*
 * Words one practice suggestion from the first row of a ranked profile. The remaining rows serve
 * only as a baseline: their pooled rate decides whether the reason is told as a comparison or as
 * plain counts. Raw records go through the profile builder first and then take the same path as a
 * ready profile. All functions are static and keep no state between calls.
 */
#include "features/mistakes/WeaknessSuggestionBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "features/mistakes/RateRounding.h"
#include "features/mistakes/WeaknessProfileBuilder.h"

namespace orvane {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kWeaknessDrillLabels{{
    {"transition-drill", "Transition switching drill"},
    {"priority-drill", "Prayer priority drill"},
    {"eat-under-pressure", "Eating under pressure drill"},
    {"combo-eat-drill", "Combo eating drill"},
    {"zuk-line-prayer", "Zuk line + prayer drill"},
}};

}  // namespace

std::string WeaknessSuggestionBuilder::drillLabel(std::string_view slug) {
    for (const auto& [known, label] : kWeaknessDrillLabels) {
        if (known == slug) {
            return std::string(label);
        }
    }
    // A slug missing from the table keeps its letter case: "axe-timing" reads "axe timing".
    std::string words(slug);
    std::replace(words.begin(), words.end(), '-', ' ');
    return words;
}

std::string WeaknessSuggestionBuilder::formatMultiplier(double value) {
    // The bound keeps the cast within 64 bits and in the range where a double still holds each
    // whole number exactly. Infinity and NaN fail the first test and are printed as doubles. So
    // 2.0 gives "2×" and 2.5 gives "2.5×".
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.0e15) {
        return fmt::format("{}\u00d7", static_cast<std::int64_t>(value));
    }
    return fmt::format("{}\u00d7", value);
}

std::optional<std::string> WeaknessSuggestionBuilder::comparativeRatioText(const WeaknessRow& top,
                                                                           const std::vector<WeaknessRow>& others) {
    if (others.empty()) {
        return std::nullopt;
    }
    // Pooling weighs each row by its chances instead of averaging the rates: 1 of 10 and 5 of 40
    // make 6 of 50, or 0.12. Against a top rate of 0.3 that gives "2.5×".
    double numerators = 0;
    double denominators = 0;
    for (const WeaknessRow& row : others) {
        numerators += static_cast<double>(row.numerator);
        denominators += static_cast<double>(row.denominator);
    }
    if (denominators < 1) {
        return std::nullopt;
    }
    const double othersRate = numerators / denominators;
    // Guards the division below against a zero baseline; written as a negation, it turns away NaN
    // as well.
    if (!(othersRate > 0) || !(top.rate > 0)) {
        return std::nullopt;
    }
    // Rounding to one decimal comes before the threshold, so a ratio of 1.46 becomes 1.5 and still
    // counts, while 1.44 becomes 1.4 and does not.
    const double ratio = std::round(top.rate / othersRate * 10.0) / 10.0;
    if (ratio < 1.5) {
        return std::nullopt;
    }
    return formatMultiplier(ratio);
}

std::string WeaknessSuggestionBuilder::becauseLine(const WeaknessRow& top, const std::vector<WeaknessRow>& others,
                                                   const std::optional<std::string>& encounterName) {
    // Said of attempts even for a row measured in drills.
    const std::string context = encounterName ? "your " + *encounterName + " attempts" : "your recent attempts";
    // The comparison is preferred; the counts with a percentage are the fallback when there is no
    // other row, no usable baseline or too small a ratio.
    if (const auto ratio = comparativeRatioText(top, others)) {
        return fmt::format("{} is {} as common in {} as your other tracked mistakes ({} of {}).", top.kindName, *ratio,
                           context, top.numerator, top.denominator);
    }
    return fmt::format("{} turned up in {} of {} chances in {} ({}%).", top.kindName, top.numerator, top.denominator,
                       context, RateRounding::wholePercent(top.rate));
}

std::optional<WeaknessSuggestion> WeaknessSuggestionBuilder::suggestion(const WeaknessProfile& profile,
                                                                        const std::optional<std::string>& encounterName,
                                                                        std::int64_t minutes) {
    if (profile.ranked.empty()) {
        return std::nullopt;
    }
    const WeaknessRow& top = profile.ranked.front();
    // Only the top row is considered: when it fails here, no lower row is tried in its place. A
    // flat trend passes, since the mistake is not receding.
    if (!top.trend || top.trend->direction == WeaknessTrendDirection::improving || top.targetedDrillSlugs.empty()) {
        return std::nullopt;
    }
    const std::string& slug = top.targetedDrillSlugs.front();
    // The check for an empty ranking above makes begin() + 1 valid; a single ranked row leaves
    // this list empty.
    const std::vector<WeaknessRow> others(profile.ranked.begin() + 1, profile.ranked.end());

    WeaknessSuggestion suggestion;
    suggestion.kindID = top.kindID;
    suggestion.title = fmt::format("Tonight: {} min {}", minutes, drillLabel(slug));
    suggestion.because = becauseLine(top, others, encounterName);
    // Each grade other than inferred is reported as synced.
    suggestion.source = top.primaryGrade == MistakeSourceGrade::inferred ? FactSource::inferred : FactSource::synced;
    suggestion.inferenceAssumption = top.inferenceAssumption;
    suggestion.drillSlug = slug;
    return suggestion;
}

std::optional<WeaknessSuggestion> WeaknessSuggestionBuilder::todaySuggestion(
    const std::vector<MistakeEvent>& events, const std::vector<AttemptDetail>& attempts,
    const std::vector<SimResult>& simResults, const std::vector<MistakeKindDef>& kinds,
    const std::optional<std::string>& encounterSlug, const std::optional<std::string>& encounterName) {
    if (kinds.empty()) {
        return std::nullopt;
    }
    // The slug narrows what is counted while the name only appears in the wording, so callers must
    // pass both for the same encounter.
    const WeaknessProfile profile = WeaknessProfileBuilder::build(events, attempts, simResults, kinds, encounterSlug);
    return suggestion(profile, encounterName, defaultDrillMinutes);
}

}  // namespace orvane
