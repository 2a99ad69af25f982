/*
 * Takes a whole state by value, normalises three of its fields and returns it with the rest
 * untouched.
 */
#include "sim/DrillState.h"

#include <algorithm>

namespace orvane {

DrillState DrillState::make(DrillState given) {
    given.tick = std::max<std::int64_t>(0, given.tick);
    given.shieldMoveDir = given.shieldMoveDir < 0 ? -1 : 1;
    given.completedAttackCycles = std::max<std::int64_t>(0, given.completedAttackCycles);
    return given;
}

}  // namespace orvane
