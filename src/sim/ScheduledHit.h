#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "sim/DrillHitKind.h"
#include "sim/DrillSolTell.h"
#include "sim/JadAttackStyle.h"

namespace orvane {

// One attack on its way to the player.
struct ScheduledHit {
    std::int64_t resolveTick = 0;
    // Flight time; 0 for melee hits and Sol's area attacks.
    std::int64_t travelTicks = 0;
    // When not given: the (clamped) resolve tick less the (clamped) travel time, at least 0.
    std::int64_t launchTick =
        std::max<std::int64_t>(0, std::max<std::int64_t>(0, resolveTick) - std::max<std::int64_t>(0, travelTicks));
    std::string attackerID{};
    JadAttackStyle style = JadAttackStyle::magic;
    std::int64_t maxHit = 0;
    DrillHitKind kind = DrillHitKind::prayer;
    std::optional<DrillSolTell> solTell{};

    // Resolve tick, travel time and max hit at least 0; a given launch tick is kept.
    static ScheduledHit make(ScheduledHit given);

    friend bool operator==(const ScheduledHit&, const ScheduledHit&) = default;
};

}  // namespace orvane
