/*
 * Describes one equippable item as plain values: its slot, its bonuses and optional extras that
 * may be absent, which is distinct from 0.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/dps/DpsEquipmentBonuses.h"
#include "records/dps/DpsEquipmentSlot.h"

namespace orvane {

// Combat stats of one equippable item; identified by its item id.
struct GameItemStats {
    std::int64_t itemID = 0;
    std::string name;
    DpsEquipmentSlot slot = DpsEquipmentSlot::head;
    DpsEquipmentBonuses bonuses;
    std::optional<std::int64_t> speedTicks;
    // Kept as raw JSON text; nothing here parses or checks it.
    std::optional<std::string> attackStylesJSON;
    std::optional<std::string> flagsJSON;
    std::optional<std::int64_t> spellMaxHit;
    bool unverified = false;
    std::optional<std::int64_t> sourceRevision;
    std::optional<std::string> sourceURL;

    // Compares every member, so two records with the same item id can still differ.
    bool operator==(const GameItemStats&) const = default;
};

}  // namespace orvane
