#pragma once

#include <optional>
#include <string>

#include "features/shell/RootDestination.h"

namespace orvane {

// What the coach and practice cards share: the reason line, the page the
// evidence button opens and the inferred source's tool tip.
class TodaySuggestionCardContent {
public:
    TodaySuggestionCardContent() = delete;

    // "Because: " and the reason, verbatim.
    static std::string because(const std::string& reason);
    // The named destination; Tools when none is named or the name is no
    // destination, so catalogue data can lead nowhere else.
    static RootDestination evidenceDestination(const std::optional<std::string>& rawValue);
    // "Inferred: <assumption>", only when the suggestion rests on one.
    static std::optional<std::string> assumptionToolTip(const std::optional<std::string>& assumption);
};

}  // namespace orvane
