#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "arena/scene/NarrationModel.h"
#include "sim/MonotonicClock.h"

namespace orvane {

// The narration line over the arena.
struct ArenaNarrationEvent {
    // "narration:" + a sequence number.
    std::string id;
    NarrationModel model{};
    glm::dvec2 anchor{0.5, 0.12};
    MonotonicInstant start{};
    double secondsPerTick = 0.6;

    friend bool operator==(const ArenaNarrationEvent&, const ArenaNarrationEvent&) = default;
};

}  // namespace orvane
