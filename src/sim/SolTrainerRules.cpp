/*
 * Bounds the Sol trainer's timings and looks them up by attack style. SolTrainerSession subtracts
 * the response from the cycle to place a cue, so make keeps each response below the cycles it is
 * paired with.
 */
#include "sim/SolTrainerRules.h"

#include <algorithm>
#include <utility>

namespace orvane {

SolTrainerRules SolTrainerRules::make(std::int64_t spearCycleTicks, std::int64_t shieldCycleTicks,
                                      std::int64_t grappleCycleTicks, std::int64_t grappleResponseTicks,
                                      std::int64_t aoeResponseTicks, std::string verification) {
    // Two ticks is the shortest cycle that leaves room for a response of at least 1 that is still
    // shorter than the cycle.
    const std::int64_t spear = std::max<std::int64_t>(2, spearCycleTicks);
    const std::int64_t shield = std::max<std::int64_t>(2, shieldCycleTicks);
    const std::int64_t grapple = std::max<std::int64_t>(2, grappleCycleTicks);
    // With spear 7 and shield 6, an area response of 8 becomes 5, one below the shorter cycle; a
    // grapple response of 0 becomes 1.
    return SolTrainerRules{spear,
                           shield,
                           grapple,
                           std::min(grapple - 1, std::max<std::int64_t>(1, grappleResponseTicks)),
                           std::min(std::min(spear, shield) - 1, std::max<std::int64_t>(1, aoeResponseTicks)),
                           std::move(verification)};
}

std::int64_t SolTrainerRules::cycleTicks(SolAttackStyle style) const {
    switch (style) {
        case SolAttackStyle::spearOne:
        case SolAttackStyle::spearTwo:
            return spearCycleTicks;
        case SolAttackStyle::shieldOne:
        case SolAttackStyle::shieldTwo:
            return shieldCycleTicks;
        case SolAttackStyle::grapple:
            return grappleCycleTicks;
    }
    return spearCycleTicks;
}

std::int64_t SolTrainerRules::responseTicks(SolAttackStyle style) const {
    return style == SolAttackStyle::grapple ? grappleResponseTicks : aoeResponseTicks;
}

}  // namespace orvane
