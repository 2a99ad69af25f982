#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "sim/JadAttackStyle.h"
#include "sim/JadDrillImpact.h"

namespace orvane {

// What one tick of the multi-Jad trainer brought: cues by Jad, impacts in event order.
struct JadDrillStep {
    std::int64_t tick = 0;
    std::map<std::int64_t, JadAttackStyle> cues{};
    std::vector<JadDrillImpact> impacts{};

    friend bool operator==(const JadDrillStep&, const JadDrillStep&) = default;
};

}  // namespace orvane
