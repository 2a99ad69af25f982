/*
 * Names the worn equipment slots and pairs each with its lower-case text.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/EnumText.h"

namespace orvane {

// The eleven worn slots.
enum class DpsEquipmentSlot { head, cape, amulet, weapon, body, shield, legs, gloves, boots, ring, ammo };

template <>
struct EnumText<DpsEquipmentSlot> {
    // The size is written out and must change with the list: a twelfth pair would not compile at
    // 11, while a dropped pair would leave a default entry that maps head to empty text.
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

}  // namespace orvane
