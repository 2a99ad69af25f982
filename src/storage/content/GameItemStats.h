#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "storage/content/DpsEquipmentBonuses.h"
#include "storage/content/DpsEquipmentSlot.h"

namespace orvane {

// The combat stats of one equippable item: one row of the content pack's item_stats.
struct GameItemStats {
    std::int64_t itemID = 0;
    std::string name;
    DpsEquipmentSlot slot = DpsEquipmentSlot::weapon;
    DpsEquipmentBonuses bonuses;
    std::optional<std::int64_t> speedTicks;
    std::optional<std::string> attackStylesJSON;
    std::optional<std::string> flagsJSON;
    std::optional<std::int64_t> spellMaxHit;
    bool unverified = false;
    std::optional<std::int64_t> sourceRevision;
    std::optional<std::string> sourceURL;

    friend bool operator==(const GameItemStats&, const GameItemStats&) = default;
};

}  // namespace orvane
