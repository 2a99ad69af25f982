#pragma once

#include <cstdint>

#include "records/codex/GameCAThreshold.h"

namespace orvane {

// One reward threshold with the player's progress towards it.
struct CAPlannerLadderStep {
    GameCAThreshold threshold;
    double progress = 0;  // 0 to 1
    bool isReached = false;
    std::int64_t pointsRemaining = 0;  // never negative

    bool operator==(const CAPlannerLadderStep&) const = default;
};

}  // namespace orvane
