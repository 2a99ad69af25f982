#pragma once

#include <cstdint>
#include <vector>

#include "sim/DrillRules.h"
#include "sim/DrillScenarioDefinition.h"
#include "sim/DrillState.h"

namespace orvane::DrillScenarioCatalog {

// What a drill starts from, computed from a scenario alone; the catalogue of
// scenarios read from the content pack adds to this namespace.
struct InitialDrill {
    DrillState state;
    DrillRules rules;
};

// "legacy-jad", "legacy-sol" and "legacy-flick", in that order: the built-in
// records under which the classic trainers file their results.
std::vector<DrillScenarioDefinition> legacyScenarios();
std::vector<DrillScenarioActor> healerBlueprints(const DrillScenarioDefinition& scenario);

// The state and rules a drill starts from, every number held in range.
InitialDrill makeInitialState(const DrillScenarioDefinition& scenario, std::int64_t hitpointsLevel,
                              std::int64_t prayerLevel, std::int64_t prayerBonus);

}  // namespace orvane::DrillScenarioCatalog
