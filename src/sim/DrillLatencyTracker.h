#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "sim/MonotonicClock.h"

namespace orvane {

// When each attacker's open cue began, so a prayer switch can be scored in
// milliseconds after the cue.
class DrillLatencyTracker {
public:
    const std::map<std::string, MonotonicInstant>& cueInstants() const { return cueInstants_; }
    std::optional<MonotonicInstant> earliestCueInstant() const;

    // Records or replaces the start of that attacker's cue.
    void markCue(const std::string& attackerID, MonotonicInstant at);
    void clearCue(const std::string& attackerID);
    void clearAll();

    // Milliseconds from that attacker's cue, at least 0; absent without an open cue.
    std::optional<std::int64_t> latencyMilliseconds(const std::string& attackerID, MonotonicInstant at) const;
    // Milliseconds from the earliest open cue, at least 0; absent when none is open.
    std::optional<std::int64_t> latencyMilliseconds(MonotonicInstant at) const;

    friend bool operator==(const DrillLatencyTracker&, const DrillLatencyTracker&) = default;

private:
    std::map<std::string, MonotonicInstant> cueInstants_;
};

}  // namespace orvane
