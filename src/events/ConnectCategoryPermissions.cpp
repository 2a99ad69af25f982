/*
 * Maps a category to the switch that guards it, with core open whatever the switches say.
 */
#include "events/ConnectCategoryPermissions.h"

namespace orvane {

bool ConnectCategoryPermissions::allows(ConnectEventCategory category) const {
    switch (category) {
        case ConnectEventCategory::core:
            return true;
        case ConnectEventCategory::progression:
            return progression;
        case ConnectEventCategory::equipment:
            return equipment;
        case ConnectEventCategory::bank:
            return bank;
        case ConnectEventCategory::inventory:
            return inventory;
        case ConnectEventCategory::combatTelemetry:
            return combatTelemetry;
    }
    // Leaving out a default case lets a compiler warn about an unlisted category; a value outside
    // the enum is refused.
    return false;
}

}  // namespace orvane
