/*
 * Derives the flights from the drill state on each call and keeps nothing in between, so a hit
 * that has landed or lost its attacker simply drops out of the next result.
 */
#include "arena/models/ArenaProjectileMath.h"

#include <algorithm>
#include <string>

#include "arena/scene/ArenaTileMath.h"

namespace orvane {

std::vector<ArenaProjectileFlight> ArenaProjectileMath::flights(const DrillState& state, const DrillRules& rules,
                                                                const ArenaMap& map) {
    std::vector<ArenaProjectileFlight> out;
    for (const ScheduledHit& hit : state.pendingHits) {
        if (hit.kind != DrillHitKind::prayer && hit.kind != DrillHitKind::zukSafeLine) {
            continue;
        }
        const std::optional<ArenaProjectileStyle> style = projectileStyle(hit.style);
        if (!style || state.tick >= hit.resolveTick) {
            continue;
        }
        const auto attacker = std::find_if(state.actors.begin(), state.actors.end(),
                                           [&](const DrillActorState& actor) { return actor.id == hit.attackerID; });
        if (attacker == state.actors.end()) {
            continue;
        }
        std::int64_t launch = hit.launchTick;
        // A launch at or after the landing leaves no time to fly, so it is counted back from the
        // landing: resolve tick 20, no travel on the hit and 3 in the rules give a launch at 17.
        if (launch >= hit.resolveTick) {
            const std::int64_t travel =
                hit.travelTicks > 0 ? hit.travelTicks : (rules.travelTicks > 0 ? rules.travelTicks : 1);
            launch = hit.resolveTick - travel;
        }
        ArenaProjectileFlight flight;
        // Hits that share attacker, resolve tick and style get the same id, and
        // ArenaProjectileLayer draws them with one entity.
        flight.id = hit.attackerID + "#" + std::to_string(hit.resolveTick) + "#" + std::string(rawValue(*style));
        flight.style = *style;
        flight.attackerID = hit.attackerID;
        const glm::vec3 center = ArenaTileMath::footprintCenter(attacker->origin, attacker->size, map);
        // The start height grows with the attacker: size 5 gives 3.0, and a size below 1 counts as
        // 1.
        flight.source = {center.x, static_cast<float>(std::max<std::int64_t>(attacker->size, 1)) * 0.6f, center.z};
        // Uses the player's current position, so a flight bends towards a player who moves.
        flight.target = ArenaTileMath::tileCenter(state.player.position, 0.7f, map);
        flight.launchTick = static_cast<double>(launch);
        flight.impactTick = static_cast<double>(hit.resolveTick);
        out.push_back(std::move(flight));
    }
    return out;
}

}  // namespace orvane
