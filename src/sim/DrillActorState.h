#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/ArenaActor.h"
#include "sim/TilePoint.h"

namespace orvane {

// One actor in the arena: an attacker ("jad", "zuk", "sol", "boss"), a "healer" or the "shield".
struct DrillActorState {
    std::string id{};
    std::string kind{};
    std::int64_t size = 1;
    TilePoint origin{};
    std::int64_t maxHit = 0;
    // The tick its next attack lands; absent for actors that do not attack.
    std::optional<std::int64_t> nextAttackTick{};
    std::int64_t cycleTicks = 2;
    // "magic", "ranged", "melee" for prayer attackers; "spear" and "shield" for Sol.
    std::vector<std::string> styles{};
    // Below 1 the rules' melee range applies.
    std::int64_t meleeRange = 0;

    // Size at least 1, max hit and melee range at least 0, cycle at least 2.
    static DrillActorState make(DrillActorState given);

    ArenaActor asArenaActor() const { return ArenaActor::make(id, kind, size, origin); }

    friend bool operator==(const DrillActorState&, const DrillActorState&) = default;
};

}  // namespace orvane
