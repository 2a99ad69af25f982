#pragma once

#include <cstdint>
#include <string>

#include "sim/JadAttackStyle.h"
#include "sim/JadPrayer.h"

namespace orvane {

// One resolved impact of a drill.
struct DrillReviewHit {
    std::int64_t tick = 0;
    std::string attackerID{};
    JadAttackStyle style = JadAttackStyle::magic;
    // The overhead that was up when it landed.
    JadPrayer overhead = JadPrayer::none;
    std::int64_t damage = 0;
    // The player answered it and took no damage.
    bool correct = false;

    // Raises the damage to at least 0.
    static DrillReviewHit make(DrillReviewHit given);

    friend bool operator==(const DrillReviewHit&, const DrillReviewHit&) = default;
};

}  // namespace orvane
