/*
 * Prepares the pieces of a suggestion card from raw rule values. Optional input is handled in two
 * ways: a missing destination falls back to a fixed page, while a missing assumption stays absent
 * so the caller can leave out the tool tip.
 */
#include "features/today/TodaySuggestionCardContent.h"

namespace orvane {

std::string TodaySuggestionCardContent::because(const std::string& reason) { return "Because: " + reason; }

RootDestination TodaySuggestionCardContent::evidenceDestination(const std::optional<std::string>& rawValue) {
    if (!rawValue) {
        return RootDestination::tools;
    }
    return fromString<RootDestination>(*rawValue).value_or(RootDestination::tools);
}

std::optional<std::string> TodaySuggestionCardContent::assumptionToolTip(const std::optional<std::string>& assumption) {
    if (!assumption) {
        return std::nullopt;
    }
    return "Inferred: " + *assumption;
}

}  // namespace orvane
