#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kit/LocalizedFormatter.h"

namespace orvane {

// What the max-hit card shows; figures in the user's locale.
struct MaxHitCardContent {
    std::string detail;                      // the style label
    std::optional<std::string> value;        // the figure, without a result none
    std::optional<std::string> targetText;   // only beside a figure
    std::optional<std::string> countText;    // "2 not modeled", only beside a figure
    std::optional<std::string> placeholder;  // instead of the figure
    std::string accessibilityLabel;          // "Max hit 45" or "Max hit unavailable"

    static MaxHitCardContent build(std::optional<std::int64_t> maxHit, const std::string& styleLabel,
                                   const std::optional<std::string>& targetLabel, std::int64_t notModeledCount,
                                   const LocalizedFormatter& formatter);
};

}  // namespace orvane
