#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "arena/scene/HitsplatModel.h"
#include "sim/JadAttackStyle.h"
#include "sim/MonotonicClock.h"

namespace orvane {

// One hitsplat on screen. Anchors are fractions of the overlay (origin top-left).
struct ArenaHitsplatEvent {
    std::string id;
    HitsplatModel model{};
    std::string attackerID;
    JadAttackStyle style = JadAttackStyle::magic;
    // Follows the player's torso while the camera moves.
    glm::dvec2 anchor{0.5, 0.5};
    MonotonicInstant start{};
    // The drill's seconds per tick when it appeared.
    double secondsPerTick = 0.6;
    // Sideways from the torso, so hits of one tick fan out.
    double offsetX = 0.0;

    friend bool operator==(const ArenaHitsplatEvent&, const ArenaHitsplatEvent&) = default;
};

}  // namespace orvane
