/*
 * Turns an equipment slot index into display text with a fixed switch. The indexes have gaps: 6, 8
 * and 11 have no case, so 6 gives "Slot 6", as happens with negative numbers and those above 13.
 */
#include "records/captures/GearSnapshotItem.h"

namespace orvane {

std::string GearSnapshotItem::slotLabel() const {
    switch (slot) {
        case 0:
            return "Head";
        case 1:
            return "Cape";
        case 2:
            return "Amulet";
        case 3:
            return "Weapon";
        case 4:
            return "Body";
        case 5:
            return "Shield";
        case 7:
            return "Legs";
        case 9:
            return "Gloves";
        case 10:
            return "Boots";
        case 12:
            return "Ring";
        case 13:
            return "Ammo";
        default:
            return "Slot " + std::to_string(slot);
    }
}

}  // namespace orvane
