#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orvane {

// The eleven equipment slots; the raw values are the keys of item_stats.slot,
// stored loadouts and the loadout sharing file.
enum class DpsEquipmentSlot { head, cape, amulet, weapon, body, shield, legs, gloves, boots, ring, ammo };

inline constexpr std::array<DpsEquipmentSlot, 11> kAllDpsEquipmentSlots = {
    DpsEquipmentSlot::head,  DpsEquipmentSlot::cape,   DpsEquipmentSlot::amulet, DpsEquipmentSlot::weapon,
    DpsEquipmentSlot::body,  DpsEquipmentSlot::shield, DpsEquipmentSlot::legs,   DpsEquipmentSlot::gloves,
    DpsEquipmentSlot::boots, DpsEquipmentSlot::ring,   DpsEquipmentSlot::ammo};

std::string_view rawValue(DpsEquipmentSlot slot);
std::string_view label(DpsEquipmentSlot slot);
// Exact, case-sensitive.
std::optional<DpsEquipmentSlot> dpsEquipmentSlotFromRawValue(std::string_view raw);

}  // namespace orvane
