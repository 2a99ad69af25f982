#pragma once

#include <vector>

#include "ArenaModelDescription.h"

namespace orvane::arenaassets {

// The stand-in gear every worn item without a model of its own is drawn
// with: "gear-<shape>-<material>" for each shape and material of the gear
// catalogue, static meshes in the player-base frame like the kit's pieces.
class ArenaCategoryGearModels {
public:
    static std::vector<ArenaModelDescription> all();
};

}  // namespace orvane::arenaassets
