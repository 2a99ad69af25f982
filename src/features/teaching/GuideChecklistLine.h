#pragma once

#include <string>

#include "features/teaching/GuideChecklistState.h"
#include "kit/ColorToken.h"

namespace orvane {

// How one evaluated checklist line is drawn: on the guide page with its
// detail text, in the learn panel with its state word.
struct GuideChecklistLine {
    std::string symbol;
    ColorToken color = ColorToken::accentAmber;
    std::string detail;     // the guide page: "Captured requirement met" or the reason
    std::string stateWord;  // the learn panel: "Met", "Not met", "Unknown"

    static GuideChecklistLine of(const GuideChecklistState& state);
};

}  // namespace orvane
