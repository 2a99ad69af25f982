/*
 * Turns an optional maximum hit into the strings of a card, which takes one of two shapes: a
 * figure with its extras, or a placeholder without them.
 */
#include "features/dps/MaxHitCardContent.h"

namespace orvane {

MaxHitCardContent MaxHitCardContent::build(std::optional<std::int64_t> maxHit, const std::string& styleLabel,
                                           const std::optional<std::string>& targetLabel, std::int64_t notModeledCount,
                                           const LocalizedFormatter& formatter) {
    MaxHitCardContent content;
    content.detail = styleLabel;
    // A maximum of 0 is still a result and shows as a figure. Only a missing one ends here, and
    // target and count are then dropped even when given.
    if (!maxHit) {
        content.placeholder = "Pick a target and a weapon with speed to see max hit.";
        content.accessibilityLabel = "Max hit unavailable";
        return content;
    }
    const std::string figure = formatter.grouped(*maxHit);
    content.value = figure;
    content.accessibilityLabel = "Max hit " + figure;
    if (targetLabel && !targetLabel->empty()) {
        content.targetText = *targetLabel;
    }
    if (notModeledCount >= 1) {
        content.countText = formatter.grouped(notModeledCount) + " not modeled";
    }
    return content;
}

}  // namespace orvane
