#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sim/ArenaMap.h"
#include "sim/DrillActorState.h"
#include "sim/DrillInput.h"
#include "sim/DrillRules.h"
#include "sim/DrillSolTell.h"
#include "sim/DrillState.h"
#include "sim/SeededTickRandom.h"
#include "sim/TilePoint.h"

// One game tick of a drill as a pure function: the same state, input, rules
// and random source always give the same next state. Draws are taken only
// when attackers pick a style or tell and when an unanswered hit rolls damage.
namespace orvane::DrillEngine {

// The next state. An ended attempt comes back unchanged and draws nothing.
DrillState advance(DrillState state, const DrillInput& input, const DrillRules& rules, SeededTickRandom& rng);

// The player's walk from `from` towards `destination`, as far as it can reach.
std::vector<TilePoint> buildMovePath(TilePoint from, TilePoint destination, const ArenaMap& map);

// The arena every drill movement uses: the rules' size (at least 1) and blocked tiles.
ArenaMap arenaMap(const DrillRules& rules);

// Standing in one of the shield's columns; the row does not matter.
bool isInsideZukSafeZone(std::int64_t playerX, const DrillActorState& shield);
// Safe from that tell of Sol under the drill's dodge rules (or the defaults); false without Sol.
bool isOnSolDodgeTile(TilePoint player, const std::optional<DrillActorState>& sol, DrillSolTell tell,
                      const DrillRules& rules);

}  // namespace orvane::DrillEngine
