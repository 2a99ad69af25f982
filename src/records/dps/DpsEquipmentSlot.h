/*
 * Defines the equipment slots and ties each to its raw text through the EnumText table, which the
 * inline helpers read in both directions.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// Declaration order is also the key order of DpsLoadoutPreset::Loadout, a std::map, so a loadout
// iterates from head to ammo.
enum class DpsEquipmentSlot { head, cape, amulet, weapon, body, shield, legs, gloves, boots, ring, ammo };

template <>
struct EnumText<DpsEquipmentSlot> {
    // The size is written by hand: an extra pair fails to compile, but a missing one leaves a pair
    // of head and empty text.
    static constexpr std::array<std::pair<DpsEquipmentSlot, std::string_view>, 11> values{{
        {DpsEquipmentSlot::head, "head"},
        {DpsEquipmentSlot::cape, "cape"},
        {DpsEquipmentSlot::amulet, "amulet"},
        {DpsEquipmentSlot::weapon, "weapon"},
        {DpsEquipmentSlot::body, "body"},
        {DpsEquipmentSlot::shield, "shield"},
        {DpsEquipmentSlot::legs, "legs"},
        {DpsEquipmentSlot::gloves, "gloves"},
        {DpsEquipmentSlot::boots, "boots"},
        {DpsEquipmentSlot::ring, "ring"},
        {DpsEquipmentSlot::ammo, "ammo"},
    }};
};

// Empty for text that names no slot.
inline std::optional<DpsEquipmentSlot> dpsEquipmentSlot(std::string_view raw) {
    return fromString<DpsEquipmentSlot>(raw);
}
inline std::string_view rawValue(DpsEquipmentSlot slot) { return toString(slot); }
// "Head", "Cape", ...: the raw value with a capital first letter.
std::string_view label(DpsEquipmentSlot slot);

}  // namespace orvane
