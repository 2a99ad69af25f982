#pragma once

#include <string>
#include <vector>

#include "features/practice/MechanicSceneActor.h"
#include "features/practice/MechanicSceneArena.h"
#include "features/practice/MechanicSceneMoment.h"

namespace orvane {

// One authored mechanic lesson: a boss mechanic told tick by tick on a small
// grid, with a caption per step.
struct MechanicScene {
    std::string id;
    // Compared exactly with the content pack's boss slug.
    std::string boss;
    std::string title;
    // The caption until a step sets one.
    std::string summary;
    // How far the lesson was checked against the game, shown as a caution.
    std::string verification;
    // Written "sourceUrl" in the file; kept as text.
    std::string sourceURL;
    MechanicSceneArena arena;
    std::vector<MechanicSceneActor> actors;
    std::vector<MechanicSceneMoment> timeline;

    friend bool operator==(const MechanicScene&, const MechanicScene&) = default;
};

}  // namespace orvane
