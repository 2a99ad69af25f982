/*
 * Copies the frame durations out of the tracks, so lookups by name don't need the tracks to stay
 * alive.
 */
#include "arena/models/ArenaTrackTimings.h"

namespace orvane {

ArenaTrackTimings ArenaTrackTimings::of(const std::vector<ArenaAnimationTrack>& tracks) {
    ArenaTrackTimings timings;
    for (const ArenaAnimationTrack& track : tracks) {
        timings.durationsByTrack.insert_or_assign(track.name, track.frameDurationsTicks);
    }
    return timings;
}

// The pointer refers into durationsByTrack and must not outlive that entry.
const std::vector<double>* ArenaTrackTimings::durations(const std::string& track) const {
    const auto found = durationsByTrack.find(track);
    return found != durationsByTrack.end() ? &found->second : nullptr;
}

}  // namespace orvane
