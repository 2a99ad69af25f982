/*
 * Bounds the Jad trainer's timings, the cycle first because the cue lead's upper limit depends on
 * it.
 */
#include "sim/JadTrainerRules.h"

#include <algorithm>
#include <utility>

namespace orvane {

JadTrainerRules JadTrainerRules::make(std::int64_t attackCycleTicks, std::int64_t cueLeadTicks,
                                      std::int64_t multiJadStaggerTicks, std::string verification) {
    const std::int64_t cycle = std::max<std::int64_t>(2, attackCycleTicks);
    // A cycle of 1 with lead 5 becomes cycle 2, lead 1.
    return JadTrainerRules{cycle, std::min(cycle - 1, std::max<std::int64_t>(1, cueLeadTicks)),
                           std::max<std::int64_t>(1, multiJadStaggerTicks), std::move(verification)};
}

}  // namespace orvane
