/*
 * Turns an evaluated state into its symbol, colour and texts; the met case supplies its own detail
 * because its reason is empty.
 */
#include "features/teaching/GuideChecklistLine.h"

namespace orvane {

GuideChecklistLine GuideChecklistLine::of(const GuideChecklistState& state) {
    switch (state.kind()) {
        case GuideChecklistState::Kind::met:
            return {"checkmark.circle.fill", ColorToken::accentMoss, "Captured requirement met", "Met"};
        case GuideChecklistState::Kind::unmet:
            return {"xmark.circle.fill", ColorToken::accentWine, state.reason(), "Not met"};
        case GuideChecklistState::Kind::unknown:
            break;
    }
    // Placed after the switch so that every path returns a line.
    return {"questionmark.circle", ColorToken::accentAmber, state.reason(), "Unknown"};
}

}  // namespace orvane
