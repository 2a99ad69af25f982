#pragma once

#include <cstdint>

#include "sim/JadAttackStyle.h"

namespace orvane {

// One Jad's impact in the multi-Jad trainer, graded against the prayer held.
struct JadDrillImpact {
    std::int64_t attacker = 0;
    JadAttackStyle style = JadAttackStyle::magic;
    bool correct = false;

    friend bool operator==(const JadDrillImpact&, const JadDrillImpact&) = default;
};

}  // namespace orvane
