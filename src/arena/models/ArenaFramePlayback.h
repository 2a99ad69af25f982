#pragma once

#include <cstddef>
#include <vector>

#include "arena/models/ArenaPlaybackMode.h"

namespace orvane {

// Which frame of a track shows after some elapsed ticks.
class ArenaFramePlayback {
public:
    static std::size_t frameIndex(const std::vector<double>& frameDurationsTicks, double elapsedTicks,
                                  ArenaPlaybackMode mode);
};

}  // namespace orvane
