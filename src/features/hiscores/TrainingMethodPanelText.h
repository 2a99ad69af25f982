#pragma once

#include <optional>
#include <string>

#include "features/hiscores/RankedTrainingMethod.h"

namespace orvane {

class LocalizedFormatter;

// What one ranked method's panel says.
struct TrainingMethodPanelText {
    std::string name;
    bool showsUnverified = false;
    // "45,000–60,000 XP/hr"
    std::string rate;
    // "~33.1–44.1 hours", only when both ends are known.
    std::optional<std::string> hours;
    std::string gpCost;
    std::string eligibility;
    bool isEligible = false;
    std::string wikiURL;

    friend bool operator==(const TrainingMethodPanelText&, const TrainingMethodPanelText&) = default;

    static TrainingMethodPanelText make(const RankedTrainingMethod& ranked, const LocalizedFormatter& formatter);
    // Only web addresses are handed to the desktop: a curated row could
    // otherwise name a local file or another program's scheme.
    static bool opensExternally(const std::string& address);
};

}  // namespace orvane
