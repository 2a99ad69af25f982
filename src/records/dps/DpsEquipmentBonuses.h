#pragma once

#include <cstdint>

#include "records/dps/DpsStyleBonuses.h"

namespace orvane {

// The equipment bonuses of one item, or the sum of a loadout's.
struct DpsEquipmentBonuses {
    DpsStyleBonuses attack;
    DpsStyleBonuses defence;
    std::int64_t strength = 0;
    std::int64_t rangedStrength = 0;
    std::int64_t magicDamageTenths = 0;  // tenths of a percent, as the game counts it
    std::int64_t prayer = 0;

    static DpsEquipmentBonuses zero() { return {}; }

    std::int64_t attackBonus(DpsCombatStyle style) const { return attack.value(style); }

    DpsEquipmentBonuses& operator+=(const DpsEquipmentBonuses& other) {
        attack = attack + other.attack;
        defence = defence + other.defence;
        strength += other.strength;
        rangedStrength += other.rangedStrength;
        magicDamageTenths += other.magicDamageTenths;
        prayer += other.prayer;
        return *this;
    }
    DpsEquipmentBonuses operator+(const DpsEquipmentBonuses& other) const {
        DpsEquipmentBonuses sum = *this;
        return sum += other;
    }
    bool operator==(const DpsEquipmentBonuses&) const = default;
};

}  // namespace orvane
