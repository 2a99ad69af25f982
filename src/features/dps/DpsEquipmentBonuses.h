#pragma once

#include <cstdint>

#include "features/dps/DpsStyleBonuses.h"

namespace orvane {

// The equipment bonuses of one item.
struct DpsEquipmentBonuses {
    DpsStyleBonuses attack;
    DpsStyleBonuses defence;
    std::int64_t strength = 0;
    std::int64_t rangedStrength = 0;
    std::int64_t magicDamagePercent = 0;
    std::int64_t prayer = 0;

    bool operator==(const DpsEquipmentBonuses&) const = default;
};

}  // namespace orvane
