/*
 * Picks the frame to show by adding up durations until the sum passes the elapsed time, which loop
 * mode first wraps into one cycle.
 */
#include "arena/models/ArenaFramePlayback.h"

#include <cmath>
#include <numeric>

namespace orvane {

std::size_t ArenaFramePlayback::frameIndex(const std::vector<double>& frameDurationsTicks, double elapsedTicks,
                                           ArenaPlaybackMode mode) {
    // The negated test also sends a NaN to frame 0.
    if (frameDurationsTicks.size() < 2 || !(elapsedTicks > 0)) {
        return 0;
    }
    const double total = std::accumulate(frameDurationsTicks.begin(), frameDurationsTicks.end(), 0.0);
    if (!(total > 0)) {
        return 0;
    }
    const std::size_t last = frameDurationsTicks.size() - 1;
    double t = elapsedTicks;
    if (mode == ArenaPlaybackMode::loop) {
        t = std::fmod(elapsedTicks, total);
    } else if (elapsedTicks >= total) {
        return last;
    }
    double reached = 0;
    for (std::size_t k = 0; k < frameDurationsTicks.size(); ++k) {
        reached += frameDurationsTicks[k];
        // With durations {2, 3} and 7 elapsed ticks in loop mode, t is 2: the first sum does not
        // pass it, so frame 1 shows.
        if (t < reached) {
            return k;
        }
    }
    return last;
}

}  // namespace orvane
