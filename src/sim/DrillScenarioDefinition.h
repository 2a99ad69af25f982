#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/ArenaMap.h"
#include "sim/DrillRules.h"
#include "sim/DrillScenarioActor.h"
#include "sim/DrillScenarioContentRules.h"
#include "sim/DrillSupply.h"
#include "sim/TilePoint.h"

namespace orvane {

// One practice drill: arena, actors, the player's start and the fight's rules.
struct DrillScenarioDefinition {
    std::string slug;
    std::string title;
    std::string category;
    std::string summary;
    std::string verification;
    ArenaMap map;
    std::vector<DrillScenarioActor> actors;
    TilePoint playerSpawn;
    DrillRules rules;
    DrillScenarioContentRules contentRules;
    std::int64_t healerCount = 0;
    std::int64_t healerSpawnAtHPPercent = 60;
    std::int64_t warmupCycles = 0;
    std::vector<DrillSupply> defaultInventory;
    std::optional<std::string> provenance;

    // "jad", "zuk", "sol" and "boss", compared exactly.
    static bool isAttackerKind(std::string_view kind);

    // A copy with the healer count and warm-up cycles at least 0 and the
    // healer spawn percentage within 1 to 99.
    DrillScenarioDefinition normalised() const;

    std::vector<DrillScenarioActor> attackerActors() const;
    std::vector<DrillScenarioActor> healerActors() const;

    bool operator==(const DrillScenarioDefinition&) const = default;
};

}  // namespace orvane
