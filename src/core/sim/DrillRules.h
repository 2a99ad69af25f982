/*
 * Holds a drill's rules as plain data, with make as the step that brings numbers into range. The
 * fields are public and nothing rechecks them later, so code that changes one after make must keep
 * the limits itself. The defaults already lie within those limits.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/sim/DrillActorState.h"
#include "core/sim/DrillSolDodgeRules.h"
#include "core/sim/TilePoint.h"

namespace orvane {

// The timing and arena rules of a running drill.
struct DrillRules {
    std::int64_t attackCycleTicks = 2;
    // From 1 to attackCycleTicks - 1 after make, so a cue's lead is always shorter than the cycle.
    std::int64_t cueLeadTicks = 1;
    std::int64_t meleeRange = 0;
    std::int64_t prayerBonus = 0;
    std::set<TilePoint> blocked;
    std::int64_t arenaWidth = 1;
    std::int64_t arenaHeight = 1;
    std::int64_t travelTicks = 1;
    std::optional<std::int64_t> healerSpawnAtTick;
    std::optional<std::string> healerPathToActorID;
    bool healerTagRedirects = true;
    std::vector<DrillActorState> pendingHealers;
    std::optional<std::int64_t> normalCycleTicks;
    std::optional<std::int64_t> enragedCycleTicks;
    // May be 0 after make, whereas bossHitpoints, when present, is at least 1.
    std::optional<std::int64_t> enrageAtHP;
    std::optional<std::int64_t> bossHitpoints;
    std::int64_t shieldMoveCadenceTicks = 1;
    std::int64_t bossHPDrainPerAttack = 1;
    std::optional<std::int64_t> spearCycleTicks;
    std::optional<std::int64_t> shieldCycleTicks;
    std::int64_t aoeResponseTicks = 1;
    std::optional<DrillSolDodgeRules> solDodge;

    // Every field brought into range; travel time is the cue lead when none is given.
    static DrillRules make(DrillRules fields, std::optional<std::int64_t> travelTicks);

    bool operator==(const DrillRules&) const = default;
};

}  // namespace orvane
