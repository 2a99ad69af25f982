#pragma once

#include <optional>
#include <vector>

#include "features/today/TodaySuggestionContext.h"
#include "features/today/TodaySuggestionRule.h"

namespace orvane {

// Picks the coach rule: the first, by priority then id, whose conditions hold.
class TodaySuggestionEngine {
public:
    TodaySuggestionEngine() = delete;

    static std::optional<TodaySuggestionRule> suggestion(const std::vector<TodaySuggestionRule>& rules,
                                                         const TodaySuggestionContext& context);
    // Whether one rule's conditions hold for the context.
    static bool matches(const TodaySuggestionRule& rule, const TodaySuggestionContext& context);
};

}  // namespace orvane
