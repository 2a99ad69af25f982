#pragma once

#include <cstdint>
#include <string>

#include "sim/DrillInputScript.h"
#include "sim/DrillScenarioDefinition.h"
#include "sim/DrillState.h"
#include "sim/SimResult.h"

namespace orvane {

// A drill played without a screen or real time: each scripted request is made
// half a tick before its tick, and the ticks follow each other 0.6 s apart on
// a clock of the run's own, so a run is the same on every machine.
struct DrillHeadlessRun {
    DrillState finalState;
    std::int64_t ticksPlayed = 0;
    std::string statusMessage;
    SimResult result;

    // Plays up to `ticks` ticks (fewer when the player dies) with levels 99.
    static DrillHeadlessRun play(const DrillScenarioDefinition& scenario, std::uint64_t seed, std::int64_t ticks,
                                 const DrillInputScript& script, const std::string& profileID = "headless");
};

}  // namespace orvane
