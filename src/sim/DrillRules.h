#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "sim/DrillActorState.h"
#include "sim/DrillSolDodgeRules.h"
#include "sim/TilePoint.h"

namespace orvane {

// The parameters that stay fixed for one drill. Fields left out of a
// designated initialiser take the values of a plain scenario (8-tick cycle,
// 3-tick cue, 11 × 11 arena); travel time follows the bounded cue lead.
struct DrillRules {
    // The cue lead a cycle allows: at least 1 and below the (bounded) cycle.
    static std::int64_t boundedCueLead(std::int64_t attackCycleTicks, std::int64_t cueLeadTicks);

    std::int64_t attackCycleTicks = 8;
    std::int64_t cueLeadTicks = 3;
    std::int64_t meleeRange = 1;
    std::int64_t prayerBonus = 0;
    std::unordered_set<TilePoint> blocked{};
    std::int64_t arenaWidth = 11;
    std::int64_t arenaHeight = 11;
    std::int64_t travelTicks = boundedCueLead(attackCycleTicks, cueLeadTicks);
    std::optional<std::int64_t> healerSpawnAtTick{};
    std::optional<std::string> healerPathToActorID{};
    bool healerTagRedirects = true;
    std::vector<DrillActorState> pendingHealers{};
    std::optional<std::int64_t> normalCycleTicks{};
    std::optional<std::int64_t> enragedCycleTicks{};
    std::optional<std::int64_t> enrageAtHP{};
    std::optional<std::int64_t> bossHitpoints{};
    std::int64_t shieldMoveCadenceTicks = 2;
    std::int64_t bossHPDrainPerAttack = 40;
    std::optional<std::int64_t> spearCycleTicks{};
    std::optional<std::int64_t> shieldCycleTicks{};
    std::int64_t aoeResponseTicks = 3;
    std::optional<DrillSolDodgeRules> solDodge{};

    // Holds every field in range: the cycle first, then the cue lead against
    // it, then the travel time (at least 1).
    static DrillRules make(DrillRules given);

    friend bool operator==(const DrillRules&, const DrillRules&) = default;
};

}  // namespace orvane
