#pragma once

#include <glm/vec2.hpp>

#include "sim/JadPrayer.h"

namespace orvane {

// The protection-prayer icon over the player's head, before its lift.
struct ArenaOverheadPin {
    JadPrayer prayer = JadPrayer::none;
    glm::dvec2 anchor{0.5, 0.5};

    friend bool operator==(const ArenaOverheadPin&, const ArenaOverheadPin&) = default;
};

}  // namespace orvane
