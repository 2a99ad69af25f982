#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/dps/PotionBoostScope.h"

namespace orvane {

// A boosting potion: flat amount plus a share of the visible level, for the styles of its scope.
struct PotionBoost {
    using LevelBoost = std::function<std::int64_t(std::int64_t level)>;

    std::string name;
    PotionBoostScope scope = PotionBoostScope::none;
    LevelBoost accuracy;
    LevelBoost strength;

    // Zero outside the scope.
    std::int64_t accuracyBoost(std::int64_t level, DpsCombatStyle style) const;
    std::int64_t strengthBoost(std::int64_t level, DpsCombatStyle style) const;
    bool applies(DpsCombatStyle style) const { return covers(scope, style); }

    // Every style, by max(0, boost) at any level.
    static PotionBoost flat(std::string name, std::int64_t boost);

    static PotionBoost none();
    static PotionBoost superCombat();
    static PotionBoost divineSuperCombat();
    static PotionBoost ranging();
    static PotionBoost divineRanging();
    static PotionBoost magic();
    static PotionBoost divineMagic();
    static PotionBoost saturatedHeart();
    static PotionBoost smellingSalts();
    static PotionBoost overloadNMZ();
    static std::vector<PotionBoost> allPresets();

    // The functions cannot be compared; name and scope identify a potion.
    friend bool operator==(const PotionBoost& a, const PotionBoost& b) {
        return a.name == b.name && a.scope == b.scope;
    }
};

}  // namespace orvane
