#pragma once

#include <optional>
#include <string>
#include <vector>

#include "arena/models/ArenaActorPhase.h"
#include "arena/models/ArenaAnimationSelection.h"
#include "arena/models/ArenaTrackTimings.h"
#include "sim/DrillActorState.h"
#include "sim/DrillRules.h"
#include "sim/DrillState.h"
#include "sim/JadAttackStyle.h"

namespace orvane {

// Which animation an arena actor plays, from the drill state and its model's
// tracks. Pure: the actor layer asks once per actor and frame. Times are frame ticks.
class ArenaActorAnimator {
public:
    // Held poses (a last frame over 5 ticks) removed; never fewer than one frame of a non-empty list.
    static std::vector<double> playedFrameDurations(const std::vector<double>& durations);
    // From the track's start to the start of its last played frame.
    static double impactOffsetTicks(const std::vector<double>& durations);
    static ArenaActorPhase phase(const DrillActorState& actor, const DrillState& state, const DrillRules& rules);
    static ArenaAnimationSelection oneShot(const std::string& track, const std::vector<double>& durations,
                                           double startTick);
    static std::optional<std::string> attackTrack(JadAttackStyle style, const ArenaTrackTimings& timings);
    // Absent: the model shows its rest pose.
    static std::optional<ArenaAnimationSelection> selection(const ArenaActorPhase& phase,
                                                            std::optional<ArenaAnimationSelection> current,
                                                            const ArenaTrackTimings& timings, double simTick);

    // A last frame longer than this is a held pose, not part of the motion.
    static constexpr double heldPoseTicks = 5.0;
};

}  // namespace orvane
