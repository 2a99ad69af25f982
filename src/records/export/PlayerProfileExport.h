#pragma once

#include <map>
#include <string>
#include <vector>

#include "records/facts/FactObservation.h"
#include "records/goals/PlayerGoal.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "records/profiles/PlayerProfile.h"
#include "records/routines/RoutineExport.h"
#include "records/timers/GrowTimer.h"

namespace orvane {

// One profile with everything the player record export carries for it.
struct PlayerProfileExport {
    PlayerProfile profile;
    std::vector<HiscoreSnapshot> snapshots;
    std::vector<FactObservation> facts;
    std::vector<PlayerGoal> goals;
    std::vector<RoutineExport> routines;
    std::vector<GrowTimer> growTimers;
    // Every application setting (they are not split by profile).
    std::map<std::string, std::string> settings;

    friend bool operator==(const PlayerProfileExport&, const PlayerProfileExport&) = default;
};

}  // namespace orvane
