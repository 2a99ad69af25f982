/*
 * Checks the decisions of the autopilot: which prayer to switch to and which supply to use. Both
 * are functions of a drill state, with the pending prayer as an optional extra, so each test edits
 * a state and asks again. An empty result means that nothing should be done this time.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "arena/scene/ArenaPerformanceAutopilot.h"

namespace orvane::arena_autopilot_tests {
namespace {

// With a maximum of 100, the hitpoints in the cases below read directly as percentages. The tick
// is set to 10 so that a ready tick can lie just ahead of it.
DrillState autopilotState(std::int64_t hp, std::vector<DrillSupply> inventory) {
    DrillState state;
    state.tick = 10;
    state.player.hp = hp;
    state.player.maxHP = 100;
    state.player.inventory = std::move(inventory);
    return state;
}

TEST(ArenaAutopilot, PraysAgainstTheCuedStyles) {
    DrillState state = autopilotState(99, {});
    EXPECT_EQ(ArenaPerformanceAutopilot::overhead(state), std::nullopt);
    // A melee cue alone asks for no prayer.
    state.activeCues = {{"a", JadAttackStyle::melee}};
    EXPECT_EQ(ArenaPerformanceAutopilot::overhead(state), std::nullopt);
    // One cue of each style is a tie, and magic wins it. The third cue below makes it two to one
    // for ranged.
    state.activeCues = {{"a", JadAttackStyle::magic}, {"b", JadAttackStyle::ranged}};
    EXPECT_EQ(ArenaPerformanceAutopilot::overhead(state), JadPrayer::magic);
    state.activeCues["c"] = JadAttackStyle::ranged;
    EXPECT_EQ(ArenaPerformanceAutopilot::overhead(state), JadPrayer::ranged);
    // Already up, or already queued: no redundant switch.
    EXPECT_EQ(ArenaPerformanceAutopilot::overhead(state, JadPrayer::ranged), std::nullopt);
    state.player.activeOverhead = JadPrayer::ranged;
    EXPECT_EQ(ArenaPerformanceAutopilot::overhead(state), std::nullopt);
    // Ranged is still wanted and already up, so a queued magic prayer does not bring a switch
    // either.
    EXPECT_EQ(ArenaPerformanceAutopilot::overhead(state, JadPrayer::magic), std::nullopt);
}

TEST(ArenaAutopilot, EatsByHitpoints) {
    using Kind = DrillSupply::Kind;
    const auto brew = DrillSupply::make(Kind::brew, 4);
    const auto shark = DrillSupply::make(Kind::shark, 2);
    const auto karambwan = DrillSupply::make(Kind::karambwan, 2);
    const auto restore = DrillSupply::make(Kind::restore, 4);
    const auto noSharks = DrillSupply::make(Kind::shark, 0);
    struct Case {
        std::int64_t hp;
        std::vector<DrillSupply> inventory;
        std::optional<Kind> expected;
    };
    // At 35 a brew goes before a shark, at 50 the shark goes first. A supply with 0 left is passed
    // over for the next kind, a restore is not picked as food even at 10, and at 60 nothing is
    // eaten.
    const Case cases[] = {
        {35, {shark, brew}, Kind::brew},
        {35, {shark, restore}, Kind::shark},
        {50, {brew, shark, karambwan}, Kind::shark},
        {50, {noSharks, karambwan}, Kind::karambwan},
        {55, {karambwan}, Kind::karambwan},
        {60, {brew, shark, karambwan}, std::nullopt},
        {10, {restore, noSharks}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArenaPerformanceAutopilot::supply(autopilotState(c.hp, c.inventory)), c.expected) << c.hp;
    }
    DrillState eating = autopilotState(20, {brew});
    // The state is at tick 10, so the brew must wait one more tick even at 20 hitpoints.
    eating.player.supplyReadyTick = 11;
    EXPECT_EQ(ArenaPerformanceAutopilot::supply(eating), std::nullopt);
}

}  // namespace
}  // namespace orvane::arena_autopilot_tests
