/*
 * Sorts the times and walks them once, growing a run until the next time lies too far after its
 * last event; now decides only whether the final run is closed.
 */
#include "events/Sessionizer.h"

#include <algorithm>
#include <chrono>

namespace orvane {

namespace {

double secondsBetween(Instant earlier, Instant later) { return std::chrono::duration<double>(later - earlier).count(); }

}  // namespace

std::vector<Sessionizer::Boundary> Sessionizer::sessionize(std::vector<Instant> receivedAtTimestamps, Instant now,
                                                           double gapThreshold) {
    std::sort(receivedAtTimestamps.begin(), receivedAtTimestamps.end());
    std::vector<Boundary> boundaries;
    if (receivedAtTimestamps.empty()) {
        return boundaries;
    }
    // Starts at a count of 0 because the loop visits the first time again and counts it there.
    Boundary run{receivedAtTimestamps.front(), receivedAtTimestamps.front(), std::nullopt, 0};
    for (const Instant t : receivedAtTimestamps) {
        // With a threshold of 1800, times 0, 1800 and 3601 give two runs: a gap of 1800 still
        // joins, 1801 cuts.
        if (secondsBetween(run.lastEventAt, t) > gapThreshold) {
            run.endedAt = run.lastEventAt;
            boundaries.push_back(run);
            run = Boundary{t, t, std::nullopt, 0};
        }
        run.lastEventAt = t;
        ++run.eventCount;
    }
    if (secondsBetween(run.lastEventAt, now) > gapThreshold) {
        run.endedAt = run.lastEventAt;
    }
    boundaries.push_back(run);
    return boundaries;
}

}  // namespace orvane
