/*
 * Keeps one start instant for each attacker id and turns a later instant into elapsed
 * milliseconds. A cue has to be marked before a latency can be read, and clearing it makes the
 * lookup for that id absent again.
 */
#include "sim/DrillLatencyTracker.h"

#include <algorithm>

namespace orvane {

std::optional<MonotonicInstant> DrillLatencyTracker::earliestCueInstant() const {
    if (cueInstants_.empty()) {
        return std::nullopt;
    }
    // The map is ordered by id, not by time, so finding the earliest instant takes a scan over the
    // values.
    return std::min_element(cueInstants_.begin(), cueInstants_.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->second;
}

// Marking the same id again overwrites its instant, so latency then counts from the newer cue.
void DrillLatencyTracker::markCue(const std::string& attackerID, MonotonicInstant at) { cueInstants_[attackerID] = at; }

void DrillLatencyTracker::clearCue(const std::string& attackerID) { cueInstants_.erase(attackerID); }

void DrillLatencyTracker::clearAll() { cueInstants_.clear(); }

std::optional<std::int64_t> DrillLatencyTracker::latencyMilliseconds(const std::string& attackerID,
                                                                     MonotonicInstant at) const {
    const auto it = cueInstants_.find(attackerID);
    if (it == cueInstants_.end()) {
        return std::nullopt;
    }
    return wholeMilliseconds(at - it->second);
}

std::optional<std::int64_t> DrillLatencyTracker::latencyMilliseconds(MonotonicInstant at) const {
    const auto earliest = earliestCueInstant();
    if (!earliest) {
        return std::nullopt;
    }
    return wholeMilliseconds(at - *earliest);
}

}  // namespace orvane
