#pragma once

#include <string>

#include "records/codex/GameCombatAchievement.h"

namespace orvane {

// One open task of the easiest-remaining list and why it sits there.
struct CAPlannerRankedTask {
    GameCombatAchievement task;
    std::string whyRanked;

    bool operator==(const CAPlannerRankedTask&) const = default;
};

}  // namespace orvane
