#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "arena/models/ArenaProjectileStyle.h"

namespace orvane {

// One attack in flight, in arena world space (y up), timed in drill ticks.
struct ArenaProjectileFlight {
    // Attacker id + "#" + impact tick + "#" + style name.
    std::string id;
    ArenaProjectileStyle style = ArenaProjectileStyle::magic;
    std::string attackerID;
    glm::vec3 source{0.0f};
    glm::vec3 target{0.0f};
    double launchTick = 0;
    double impactTick = 0;

    // How far the arc rises above the straight line at mid-flight: a tenth of
    // the ground distance, held within 0.15 … 0.9.
    static float arcHeight(float groundDistance);
    // 0 at launch, 1 at impact; a flight with no duration is already there.
    double progress(double fractionalTick) const;
    glm::vec3 position(double fractionalTick) const;

    bool operator==(const ArenaProjectileFlight&) const = default;
};

}  // namespace orvane
