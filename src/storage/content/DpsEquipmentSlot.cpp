/*
 * Translates equipment slots to their stored keys and display labels, and keys back to slots. Both
 * directions go through one switch, so a key is spelled in a single place. The reverse lookup
 * scans kAllDpsEquipmentSlots, so a new slot has to be added to that array as well as to the
 * switch.
 */
#include "storage/content/DpsEquipmentSlot.h"

namespace orvane {

namespace {

// The views point at string literals, so they stay valid for the whole program.
struct SlotNames {
    std::string_view raw;
    std::string_view label;
};

SlotNames namesOf(DpsEquipmentSlot slot) {
    switch (slot) {
        case DpsEquipmentSlot::head: return {"head", "Head"};
        case DpsEquipmentSlot::cape: return {"cape", "Cape"};
        case DpsEquipmentSlot::amulet: return {"amulet", "Amulet"};
        case DpsEquipmentSlot::weapon: return {"weapon", "Weapon"};
        case DpsEquipmentSlot::body: return {"body", "Body"};
        case DpsEquipmentSlot::shield: return {"shield", "Shield"};
        case DpsEquipmentSlot::legs: return {"legs", "Legs"};
        case DpsEquipmentSlot::gloves: return {"gloves", "Gloves"};
        case DpsEquipmentSlot::boots: return {"boots", "Boots"};
        case DpsEquipmentSlot::ring: return {"ring", "Ring"};
        case DpsEquipmentSlot::ammo: return {"ammo", "Ammo"};
    }
    // A value outside the enum gets an empty key and label.
    return {};
}

}  // namespace

std::string_view rawValue(DpsEquipmentSlot slot) { return namesOf(slot).raw; }

std::string_view label(DpsEquipmentSlot slot) { return namesOf(slot).label; }

std::optional<DpsEquipmentSlot> dpsEquipmentSlotFromRawValue(std::string_view raw) {
    for (const DpsEquipmentSlot slot : kAllDpsEquipmentSlots) {
        if (rawValue(slot) == raw) {
            return slot;
        }
    }
    return std::nullopt;
}

}  // namespace orvane
