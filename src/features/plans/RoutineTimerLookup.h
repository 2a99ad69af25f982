#pragma once

#include <string>
#include <vector>

#include "records/content/GameGrowthTime.h"
#include "records/routines/GameRoutineTemplate.h"
#include "records/routines/PlayerRoutine.h"

namespace orvane {

// The growth timer that belongs to a routine copied from a content-pack
// template: the template named by the routine, its timer kind, and the first
// growth time of that kind.
class RoutineTimerLookup {
public:
    // Null when the routine names no template, the template is missing, has
    // no timer kind, or no growth time has that kind.
    static const GameGrowthTime* growthTime(const PlayerRoutine& routine,
                                            const std::vector<GameRoutineTemplate>& templates,
                                            const std::vector<GameGrowthTime>& growthTimes);
    // A growth time was found, is verified and has minutes.
    static bool canStartTimer(const PlayerRoutine& routine, const std::vector<GameRoutineTemplate>& templates,
                              const std::vector<GameGrowthTime>& growthTimes);
    // The growth time's label (verified or not), "routine" when none is found.
    static std::string timerLabel(const PlayerRoutine& routine, const std::vector<GameRoutineTemplate>& templates,
                                  const std::vector<GameGrowthTime>& growthTimes);
};

}  // namespace orvane
