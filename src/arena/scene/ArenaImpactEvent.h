#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sim/JadAttackStyle.h"

namespace orvane {

// One hit that landed on the player on the current tick, as the overlay shows it.
struct ArenaImpactEvent {
    // "impact:" + the state's tick + ":" + slot.
    std::string id;
    // The tick the hit itself records.
    std::int64_t tick = 0;
    std::string attackerID;
    JadAttackStyle style = JadAttackStyle::magic;
    std::int64_t damage = 0;
    // None when no actor of the state has the attacker's id.
    std::optional<std::int64_t> attackerMaxHit;
    bool correct = false;
    // Position among this tick's impacts, from 0, and how many there are.
    std::int64_t slot = 0;
    std::int64_t slotCount = 0;

    friend bool operator==(const ArenaImpactEvent&, const ArenaImpactEvent&) = default;
};

}  // namespace orvane
