#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "ArenaModelDescription.h"

namespace orvane::arenaassets {

// The actor models: "tztok-jad", "yt-hurkot" and "player-base". Each faces +Z and stands on Y = 0.
class ArenaActorModels {
public:
    static ArenaModelDescription tztokJad();
    static ArenaModelDescription ytHurkot();
    static ArenaModelDescription playerBase();
    static std::vector<ArenaModelDescription> all();
};

// Where the player-base model's body parts sit at rest, so the gear fits them.
struct PlayerFrame {
    static constexpr float hipY = 0.9f;
    static constexpr float shoulderY = 1.42f;
    static constexpr float neckY = 1.47f;
    static constexpr float headTopY = 1.76f;
    static constexpr float legInnerX = 0.03f;
    static constexpr float legOuterX = 0.2f;
    static constexpr float torsoHalfX = 0.24f;
    static constexpr float torsoHalfZ = 0.12f;
    static constexpr float headHalf = 0.12f;
    static constexpr float armInnerX = 0.29f;
    static constexpr float armOuterX = 0.4f;
    static constexpr float handY = 0.86f;
    static constexpr float shadowRadius = 0.6f;
};

}  // namespace orvane::arenaassets
