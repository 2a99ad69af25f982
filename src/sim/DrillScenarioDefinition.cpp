/*
 * Brings a scenario's own numbers into range and picks its actors by kind. The two filters return
 * copies in the scenario's order, so changing a returned actor leaves the scenario untouched.
 */
#include "sim/DrillScenarioDefinition.h"

#include <algorithm>

namespace orvane {

bool DrillScenarioDefinition::isAttackerKind(std::string_view kind) {
    // This test also decides in makeInitialState whether an actor gets a first attack tick, so a
    // new attacking kind has to be added here.
    return kind == "jad" || kind == "zuk" || kind == "sol" || kind == "boss";
}

DrillScenarioDefinition DrillScenarioDefinition::normalised() const {
    // Actors, rules and content rules are copied as they are; their own types bound them
    // separately.
    DrillScenarioDefinition definition = *this;
    definition.healerCount = std::max<std::int64_t>(healerCount, 0);
    definition.healerSpawnAtHPPercent = std::clamp<std::int64_t>(healerSpawnAtHPPercent, 1, 99);
    definition.warmupCycles = std::max<std::int64_t>(warmupCycles, 0);
    return definition;
}

std::vector<DrillScenarioActor> DrillScenarioDefinition::attackerActors() const {
    std::vector<DrillScenarioActor> attackers;
    std::copy_if(actors.begin(), actors.end(), std::back_inserter(attackers),
                 [](const DrillScenarioActor& actor) { return isAttackerKind(actor.kind); });
    return attackers;
}

std::vector<DrillScenarioActor> DrillScenarioDefinition::healerActors() const {
    std::vector<DrillScenarioActor> healers;
    std::copy_if(actors.begin(), actors.end(), std::back_inserter(healers),
                 [](const DrillScenarioActor& actor) { return actor.kind == "healer"; });
    return healers;
}

}  // namespace orvane
