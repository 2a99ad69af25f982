#pragma once

#include <string>
#include <vector>

#include "records/content/GameQuest.h"

namespace orvane::contentbuild {

// What a full pack's quests must hold for the quest screens to judge them:
// no Master or Grandmaster quest is open to a new account (no levels, no
// quests, no quest points), every prerequisite is a quest of the pack, and
// the quest-point minimums are there.
struct QuestContentRules {
    // Requirements the quest data lists among its prerequisites that are no
    // quests (Barbarian Training's activities, a miniquest it does not list):
    // they stay, never tracked, so the quests needing them are never judged eligible.
    static const std::vector<std::string>& activityPrerequisites();
    static std::vector<std::string> problems(const std::vector<GameQuest>& quests);
};

}  // namespace orvane::contentbuild
