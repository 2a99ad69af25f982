#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sim/DrillActorState.h"
#include "sim/DrillPlayer.h"
#include "sim/DrillReview.h"
#include "sim/DrillReviewHit.h"
#include "sim/DrillSolTell.h"
#include "sim/JadAttackStyle.h"
#include "sim/ScheduledHit.h"
#include "sim/TilePoint.h"

namespace orvane {

// Everything a drill knows at one tick.
struct DrillState {
    std::int64_t tick = 0;
    DrillPlayer player{};
    // Non-healer actors in scenario order, then each healer as it spawns.
    std::vector<DrillActorState> actors{};
    // In the order they were scheduled.
    std::vector<ScheduledHit> pendingHits{};
    DrillReview review{};
    std::set<std::string> taggedActorIDs{};
    std::optional<std::string> taggedActorID{};
    // Tiles still to walk, next tile first.
    std::vector<TilePoint> movePath{};
    // Attackers whose announced attack has not completed, with the announced style.
    std::map<std::string, JadAttackStyle> activeCues{};
    std::optional<DrillSolTell> activeSolTell{};
    std::optional<std::int64_t> bossHP{};
    // -1 or +1: where the moving shield goes next.
    std::int64_t shieldMoveDir = 1;
    std::int64_t completedAttackCycles = 0;
    std::vector<std::string> cuesStartedThisTick{};
    // Every hit resolved on this tick, counted toward the review or not.
    std::vector<DrillReviewHit> impactsThisTick{};

    // Tick and completed cycles at least 0; the shield direction -1 when
    // negative, +1 otherwise.
    static DrillState make(DrillState given);

    friend bool operator==(const DrillState&, const DrillState&) = default;
};

}  // namespace orvane
