/*
 * Picks the harness player's next prayer and supply from the drill state without changing it;
 * applying the choice is left to the caller.
 */
#include "arena/scene/ArenaPerformanceAutopilot.h"

#include <algorithm>

namespace orvane {

std::optional<JadPrayer> ArenaPerformanceAutopilot::overhead(const DrillState& state,
                                                             std::optional<JadPrayer> pending) {
    int magic = 0;
    int ranged = 0;
    for (const auto& [attacker, style] : state.activeCues) {
        magic += style == JadAttackStyle::magic ? 1 : 0;
        ranged += style == JadAttackStyle::ranged ? 1 : 0;
    }
    if (magic == 0 && ranged == 0) {
        return std::nullopt;
    }
    // A tie goes to magic: one cue of each picks magic, one magic and two ranged pick ranged.
    const JadPrayer choice = ranged > magic ? JadPrayer::ranged : JadPrayer::magic;
    // An empty pending never equals the choice, so it holds nothing back.
    if (choice == state.player.activeOverhead || choice == pending) {
        return std::nullopt;
    }
    return choice;
}

std::optional<DrillSupply::Kind> ArenaPerformanceAutopilot::supply(const DrillState& state) {
    if (state.tick < state.player.supplyReadyTick) {
        return std::nullopt;
    }
    // An entry with quantity 0 counts as not held.
    const auto holds = [&](DrillSupply::Kind kind) {
        return std::any_of(state.player.inventory.begin(), state.player.inventory.end(),
                           [kind](const DrillSupply& entry) { return entry.kind == kind && entry.quantity > 0; });
    };
    // The floor of 1 avoids dividing by zero.
    const double ratio =
        static_cast<double>(state.player.hp) / static_cast<double>(std::max<std::int64_t>(state.player.maxHP, 1));
    // Without a brew, a low ratio falls through to food: 30 of 99 is about 0.30 and takes a shark
    // if one is held.
    if (ratio <= 0.35 && holds(DrillSupply::Kind::brew)) {
        return DrillSupply::Kind::brew;
    }
    if (ratio <= 0.55) {
        for (const auto kind : {DrillSupply::Kind::shark, DrillSupply::Kind::karambwan}) {
            if (holds(kind)) {
                return kind;
            }
        }
    }
    return std::nullopt;
}

}  // namespace orvane
