#pragma once

#include <map>
#include <string>
#include <vector>

#include "records/codex/GameCombatAchievement.h"

namespace orvane {

// Combat-achievement planning rules.
class CAPlanner {
public:
    // Slug of each task's name → task id, skipping names whose slug is empty;
    // when two tasks share a name slug the first one keeps it.
    static std::map<std::string, std::string> nameMap(const std::vector<GameCombatAchievement>& tasks);

    CAPlanner() = delete;
};

}  // namespace orvane
