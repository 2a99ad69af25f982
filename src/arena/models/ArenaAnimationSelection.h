#pragma once

#include <optional>
#include <string>

#include "arena/models/ArenaPlaybackMode.h"

namespace orvane {

// What an actor plays: a track, how, from which frame tick and (one-shots) until when.
struct ArenaAnimationSelection {
    std::string track;
    ArenaPlaybackMode mode = ArenaPlaybackMode::loop;
    double startTick = 0;
    std::optional<double> endTick{};

    bool operator==(const ArenaAnimationSelection&) const = default;
};

}  // namespace orvane
