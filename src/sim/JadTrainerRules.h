#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// The Jad trainer's timing, bounded so the cue comes at least one tick after
// the cycle starts and at least one tick before the impact.
struct JadTrainerRules {
    std::int64_t attackCycleTicks = 2;
    std::int64_t cueLeadTicks = 1;
    std::int64_t multiJadStaggerTicks = 1;
    std::string verification{};

    // Cycle at least 2; cue lead 1 .. cycle − 1; stagger at least 1.
    static JadTrainerRules make(std::int64_t attackCycleTicks, std::int64_t cueLeadTicks,
                                std::int64_t multiJadStaggerTicks, std::string verification);

    friend bool operator==(const JadTrainerRules&, const JadTrainerRules&) = default;
};

}  // namespace orvane
