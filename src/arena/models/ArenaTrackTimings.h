#pragma once

#include <map>
#include <string>
#include <vector>

#include "arena/models/ArenaAnimationTrack.h"

namespace orvane {

// Each track's frame durations in ticks, by track name; a later track replaces an earlier one of the same name.
struct ArenaTrackTimings {
    std::map<std::string, std::vector<double>> durationsByTrack;

    static ArenaTrackTimings of(const std::vector<ArenaAnimationTrack>& tracks);
    // The durations of a track, or null when the model has none by that name.
    const std::vector<double>* durations(const std::string& track) const;

    bool operator==(const ArenaTrackTimings&) const = default;
};

}  // namespace orvane
