#pragma once

#include <string>
#include <vector>

#include "arena/models/ArenaFrame.h"

namespace orvane {

// A named animation of a model, its frames in keyframe order; durations in ticks of 0.6 s.
struct ArenaAnimationTrack {
    std::string name;
    std::vector<ArenaFrame> frames;
    std::vector<double> frameDurationsTicks;
    double totalDurationTicks = 0;

    bool operator==(const ArenaAnimationTrack&) const = default;
};

}  // namespace orvane
