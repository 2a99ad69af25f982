/*
 * Plain data for one XP number: what it shows, where and from when, with equality over every
 * field.
 */
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "arena/scene/ArenaTextColor.h"
#include "arena/scene/XPDropTiming.h"
#include "sim/MonotonicClock.h"

namespace orvane {

// One rising XP number ("+" value).
struct ArenaXPDropEvent {
    // "xp:" + a sequence number.
    std::string id;
    std::int64_t value = 0;
    ArenaTextColor color = ArenaTextColor::cyan;
    XPDropTiming timing{};
    glm::dvec2 anchor{0.5, 0.5};
    MonotonicInstant start{};
    // Scales the timing's ticks to seconds: 5 ticks at 0.6 last 3 seconds.
    double secondsPerTick = 0.6;

    friend bool operator==(const ArenaXPDropEvent&, const ArenaXPDropEvent&) = default;
};

}  // namespace orvane
