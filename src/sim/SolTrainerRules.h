#pragma once

#include <cstdint>
#include <string>

#include "sim/SolAttackStyle.h"

namespace orvane {

// The Sol trainer's timing, bounded so every response window is shorter than
// each cycle it is used with.
struct SolTrainerRules {
    std::int64_t spearCycleTicks = 2;
    std::int64_t shieldCycleTicks = 2;
    std::int64_t grappleCycleTicks = 2;
    std::int64_t grappleResponseTicks = 1;
    std::int64_t aoeResponseTicks = 1;
    std::string verification{};

    // Cycles at least 2; grapple response 1 .. grapple − 1; area response
    // 1 .. (the shorter of spear and shield) − 1.
    static SolTrainerRules make(std::int64_t spearCycleTicks, std::int64_t shieldCycleTicks,
                                std::int64_t grappleCycleTicks, std::int64_t grappleResponseTicks,
                                std::int64_t aoeResponseTicks, std::string verification);

    // The cycle after a tell of this style, and the ticks from its cue to its resolve.
    std::int64_t cycleTicks(SolAttackStyle style) const;
    std::int64_t responseTicks(SolAttackStyle style) const;

    friend bool operator==(const SolTrainerRules&, const SolTrainerRules&) = default;
};

}  // namespace orvane
