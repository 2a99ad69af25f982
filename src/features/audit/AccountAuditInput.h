#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "records/content/GameDiary.h"
#include "records/content/GameDiaryTask.h"
#include "records/content/GameQuest.h"
#include "records/content/GameUnlockThreshold.h"
#include "records/goals/PlayerGoal.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "records/routines/GameRoutineTemplate.h"
#include "records/routines/PlayerRoutine.h"

namespace orvane {

// Everything one account audit looks at, copied from the application
// model's state when the run starts.
struct AccountAuditInput {
    std::optional<HiscoreSnapshot> snapshot;
    std::vector<GameQuest> quests;
    std::vector<GameDiaryTask> diaryTasks;
    std::vector<GameDiary> diaries;
    std::vector<GameUnlockThreshold> unlockThresholds;
    std::set<std::string> completedQuestSlugs;
    // Quests whose completion is known either way.
    std::set<std::string> trackedQuestSlugs;
    std::set<std::string> completedDiaryTaskIDs;
    std::set<std::string> trackedDiaryTaskIDs;
    std::vector<PlayerGoal> goals;
    // Archived routines are already left out by the store.
    std::vector<PlayerRoutine> routines;
    std::vector<GameRoutineTemplate> routineTemplates;

    friend bool operator==(const AccountAuditInput&, const AccountAuditInput&) = default;
};

}  // namespace orvane
