#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "storage/content/GameDiary.h"
#include "storage/content/GameDiaryTask.h"
#include "storage/content/GameQuest.h"
#include "storage/content/GameRoutineTemplate.h"
#include "storage/content/GameUnlockThreshold.h"
#include "storage/player/HiscoreSnapshot.h"
#include "storage/player/PlayerGoal.h"
#include "storage/player/PlayerRoutine.h"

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
