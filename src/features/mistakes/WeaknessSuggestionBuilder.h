#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/mistakes/WeaknessProfile.h"
#include "features/mistakes/WeaknessSuggestion.h"
#include "records/attempts/AttemptDetail.h"
#include "records/mistakes/MistakeEvent.h"
#include "records/mistakes/MistakeKindDef.h"
#include "sim/SimResult.h"

namespace orvane {

// Turns the top-ranked weakness into one practice suggestion for tonight.
class WeaknessSuggestionBuilder {
public:
    static constexpr std::int64_t defaultDrillMinutes = 15;

    // None when the top row has no trend, is improving or names no drill.
    static std::optional<WeaknessSuggestion> suggestion(const WeaknessProfile& profile,
                                                        const std::optional<std::string>& encounterName,
                                                        std::int64_t minutes);
    // The profile scoped to the encounter, then its suggestion; none without kinds.
    static std::optional<WeaknessSuggestion> todaySuggestion(const std::vector<MistakeEvent>& events,
                                                             const std::vector<AttemptDetail>& attempts,
                                                             const std::vector<SimResult>& simResults,
                                                             const std::vector<MistakeKindDef>& kinds,
                                                             const std::optional<std::string>& encounterSlug,
                                                             const std::optional<std::string>& encounterName);

    // The label of a drill in a title; unknown slugs read as their words.
    static std::string drillLabel(std::string_view slug);
    static std::string becauseLine(const WeaknessRow& top, const std::vector<WeaknessRow>& others,
                                   const std::optional<std::string>& encounterName);
    // How many times as common the top kind is as the others pooled ("2.5×"),
    // when that is at least 1.5.
    static std::optional<std::string> comparativeRatioText(const WeaknessRow& top,
                                                           const std::vector<WeaknessRow>& others);
    // A whole number as an integer, anything else in its shortest form, then "×".
    static std::string formatMultiplier(double value);
};

}  // namespace orvane
