/*
 * Turns a scenario and a player's levels into the state and rules of a fresh drill, and supplies
 * three built-in scenarios. makeInitialState sorts the scenario's actors into those present from
 * the start and the healers that wait in the rules, then bounds the numbers and builds the player.
 * The scenario is only read, so the same one can be used again for a restart.
 */
#include "sim/DrillScenarioSetup.h"

#include <algorithm>
#include <utility>

#include "sim/DrillActorState.h"
#include "sim/DrillPlayer.h"

namespace orvane::DrillScenarioCatalog {

namespace {

// The three built-in records differ in slug, title and summary alone. They have no actors, and the
// player stands in the middle of a 5 × 5 map. The supplies take 4 + 2 + 2 + 2 = 10 of the 28
// slots.
DrillScenarioDefinition legacyScenario(std::string slug, std::string title, std::string summary) {
    return DrillScenarioDefinition{
        .slug = std::move(slug),
        .title = std::move(title),
        .category = "legacy",
        .summary = std::move(summary),
        .verification = "observation-pending",
        .map = ArenaMap::make(5, 5, {}),
        .actors = {},
        .playerSpawn = {2, 2},
        .rules = DrillRules::make({}),
        .contentRules = {},
        .healerCount = 0,
        .healerSpawnAtHPPercent = 60,
        .warmupCycles = 2,
        .defaultInventory = {DrillSupply::make(DrillSupply::Kind::shark, 4),
                             DrillSupply::make(DrillSupply::Kind::karambwan, 2),
                             DrillSupply::make(DrillSupply::Kind::brew, 2),
                             DrillSupply::make(DrillSupply::Kind::restore, 2)},
        .provenance = std::nullopt,
    };
}

// Keeps absent apart from small: an absent value is returned as absent, while a present 0 with
// minimum 2 becomes 2.
std::optional<std::int64_t> atLeast(std::optional<std::int64_t> value, std::int64_t minimum) {
    if (value) {
        return std::max(*value, minimum);
    }
    return std::nullopt;
}

}  // namespace

std::vector<DrillScenarioDefinition> legacyScenarios() {
    return {legacyScenario("legacy-jad", "Legacy Jad", "Migrated classic Jad trainer session."),
            legacyScenario("legacy-sol", "Legacy Sol", "Migrated classic Sol trainer session."),
            legacyScenario("legacy-flick", "Legacy Flick", "Migrated classic prayer-flick trainer session.")};
}

std::vector<DrillScenarioActor> healerBlueprints(const DrillScenarioDefinition& scenario) {
    return scenario.healerActors();
}

InitialDrill makeInitialState(const DrillScenarioDefinition& scenario, std::int64_t hitpointsLevel,
                              std::int64_t prayerLevel, std::int64_t prayerBonus) {
    const DrillScenarioContentRules& content = scenario.contentRules;
    std::vector<DrillActorState> actors;
    std::vector<DrillActorState> pendingHealers;
    for (const DrillScenarioActor& actor : scenario.actors) {
        // Healers are set aside in the rules instead of the state, so the drill starts without
        // them on the field. They carry no hit, styles or attack tick, and their cycle is 4
        // whatever the scenario gives.
        if (actor.kind == "healer") {
            pendingHealers.push_back(DrillActorState::make({.id = actor.id,
                                                            .kind = actor.kind,
                                                            .size = actor.size,
                                                            .origin = actor.spawn,
                                                            .maxHit = 0,
                                                            .nextAttackTick = std::nullopt,
                                                            .cycleTicks = 4,
                                                            .styles = {},
                                                            .meleeRange = 0}));
            continue;
        }
        // Other kinds still join the state from the start, but without a next attack tick.
        const bool attacker = DrillScenarioDefinition::isAttackerKind(actor.kind);
        actors.push_back(
            DrillActorState::make({.id = actor.id,
                                   .kind = actor.kind,
                                   .size = actor.size,
                                   .origin = actor.spawn,
                                   .maxHit = actor.maxHit,
                                   .nextAttackTick = attacker ? std::optional(actor.firstAttackTick) : std::nullopt,
                                   .cycleTicks = actor.cycleTicks,
                                   .styles = actor.styles,
                                   .meleeRange = actor.meleeRange}));
    }

    // Bounded here because boundedCueLead and the rules below both take this value.
    const std::int64_t attackCycle = std::max<std::int64_t>(2, scenario.rules.attackCycleTicks);
    const std::optional<DrillHealerContentRules>& healers = content.healers;
    // Prayer bonus comes from the caller rather than from the scenario's rules. The travel time is
    // set explicitly, which overrides the default that would follow the bounded cue lead: with a
    // cycle of 2 and a lead of 3, the cue lead becomes 1 and travel stays 3. Without healer
    // content there is no spawn tick and no path target, and tagging redirects.
    DrillRules rules = DrillRules::make({
        .attackCycleTicks = attackCycle,
        .cueLeadTicks = DrillRules::boundedCueLead(attackCycle, scenario.rules.cueLeadTicks),
        .meleeRange = std::max<std::int64_t>(0, scenario.rules.meleeRange),
        .prayerBonus = std::max<std::int64_t>(0, prayerBonus),
        .blocked = {scenario.map.blocked.begin(), scenario.map.blocked.end()},
        .arenaWidth = std::max<std::int64_t>(1, scenario.map.width),
        .arenaHeight = std::max<std::int64_t>(1, scenario.map.height),
        // The cue lead as the scenario gives it, before the cycle caps it.
        .travelTicks = std::max<std::int64_t>(1, scenario.rules.cueLeadTicks),
        .healerSpawnAtTick = healers ? atLeast(healers->spawnAtTick, 1) : std::nullopt,
        .healerPathToActorID = healers ? healers->pathTo : std::nullopt,
        .healerTagRedirects = healers ? healers->tagRedirects : true,
        .pendingHealers = std::move(pendingHealers),
        .normalCycleTicks = atLeast(content.normalCycleTicks, 2),
        .enragedCycleTicks = atLeast(content.enragedCycleTicks, 2),
        .enrageAtHP = atLeast(content.enrageAtHP, 0),
        .bossHitpoints = atLeast(content.hitpoints, 1),
        .shieldMoveCadenceTicks = 2,
        .bossHPDrainPerAttack = 40,
        .spearCycleTicks = atLeast(content.spearCycleTicks, 2),
        .shieldCycleTicks = atLeast(content.shieldCycleTicks, 2),
        .aoeResponseTicks = std::max<std::int64_t>(1, content.aoeResponseTicks.value_or(3)),
        .solDodge = content.dodge,
    });

    DrillState state;
    // Levels below 1 are raised inside starting, and the supply list is laid out into slots there.
    state.player = DrillPlayer::starting(hitpointsLevel, prayerLevel, scenario.defaultInventory, scenario.playerSpawn);
    state.actors = std::move(actors);
    // Stays absent when the content gives no hitpoints.
    state.bossHP = content.hitpoints;
    state.shieldMoveDir = 1;
    return {std::move(state), std::move(rules)};
}

}  // namespace orvane::DrillScenarioCatalog
