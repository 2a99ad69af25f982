#pragma once

#include <optional>

#include "sim/DrillState.h"
#include "sim/DrillSupply.h"
#include "sim/JadPrayer.h"

namespace orvane {

// The harness's player: prays against the cued attacks and eats by hitpoints.
struct ArenaPerformanceAutopilot {
    // Magic unless ranged cues outnumber magic ones (melee ignored); nothing
    // without cues, or when the choice is already active or already queued.
    static std::optional<JadPrayer> overhead(const DrillState& state, std::optional<JadPrayer> pending = std::nullopt);
    // A brew at 35 % hitpoints or less, else a shark then a karambwan at 55 %
    // or less; nothing while the previous supply is still being consumed.
    static std::optional<DrillSupply::Kind> supply(const DrillState& state);
};

}  // namespace orvane
