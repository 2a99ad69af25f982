/*
 * Maps each equipment slot to its display word through a switch. The returned views point at
 * string literals, so a caller may keep them for as long as it likes.
 */
#include "records/dps/DpsEquipmentSlot.h"

namespace orvane {

std::string_view label(DpsEquipmentSlot slot) {
    switch (slot) {
        case DpsEquipmentSlot::head:
            return "Head";
        case DpsEquipmentSlot::cape:
            return "Cape";
        case DpsEquipmentSlot::amulet:
            return "Amulet";
        case DpsEquipmentSlot::weapon:
            return "Weapon";
        case DpsEquipmentSlot::body:
            return "Body";
        case DpsEquipmentSlot::shield:
            return "Shield";
        case DpsEquipmentSlot::legs:
            return "Legs";
        case DpsEquipmentSlot::gloves:
            return "Gloves";
        case DpsEquipmentSlot::boots:
            return "Boots";
        case DpsEquipmentSlot::ring:
            return "Ring";
        case DpsEquipmentSlot::ammo:
            return "Ammo";
    }
    // Only a value cast from outside the enumerators gets here, and it yields an empty view.
    return {};
}

}  // namespace orvane
