#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/JsonFwd.h"

namespace orvane {

// One coach rule of the bundled catalogue: its texts, shown verbatim, and the
// conditions over the recorded attempts and the captured gear under which it
// applies. Lower priority first, then id.
struct TodaySuggestionRule {
    std::string id;
    std::int64_t priority = 0;
    std::string title;
    std::string because;
    // A main-window destination name; missing or unknown opens "tools".
    std::optional<std::string> evidenceDestination;
    std::optional<std::string> encounterSlug;
    std::optional<std::int64_t> minimumAttempts;
    std::optional<double> maximumCompletionRate;
    std::optional<std::int64_t> baselineWindowSize;
    std::optional<std::int64_t> recentWindowSize;
    // Turns the death-rate test on.
    std::optional<double> maximumRecentDeathRateRatio;
    std::optional<bool> requiresMissingGearSnapshot;

    friend bool operator==(const TodaySuggestionRule&, const TodaySuggestionRule&) = default;
};

// Keys in camel case; absent optionals are left out.
void to_json(Json& json, const TodaySuggestionRule& rule);
// Strict: a missing required key or any wrong type throws JsonDecodingError;
// null reads as absent, unknown keys are ignored.
void from_json(const Json& json, TodaySuggestionRule& rule);

}  // namespace orvane
