#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/Published.h"
#include "foundation/Signal.h"
#include "records/content/GameItem.h"
#include "records/goals/PlayerGoal.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "records/teaching/GameClueStep.h"
#include "records/teaching/GameGuide.h"
#include "records/teaching/GameSlayerMaster.h"
#include "records/teaching/GameSlayerTask.h"

namespace orvane {

class NotesModel;

// What the guide, clue and slayer screens read of the application model.
// They write nothing but notes, through `notesModel`. Main thread only.
class TeachingLibraryModel {
public:
    virtual ~TeachingLibraryModel() = default;

    virtual Published<std::vector<GameGuide>>& guides() = 0;
    virtual Published<std::vector<GameClueStep>>& clueSteps() = 0;
    virtual Published<std::vector<GameSlayerMaster>>& slayerMasters() = 0;
    virtual Published<std::vector<GameSlayerTask>>& slayerTasks() = 0;
    virtual Published<std::vector<GameItem>>& items() = 0;
    virtual Published<std::vector<PlayerGoal>>& goals() = 0;
    virtual Published<std::optional<HiscoreSnapshot>>& currentSnapshot() = 0;
    // Quests whose completion reads exactly "true", and those with any fact.
    virtual std::set<std::string> completedQuestSlugs() const = 0;
    virtual std::set<std::string> trackedQuestSlugs() const = 0;
    // None while nothing of the player's gear or bank was captured.
    virtual std::optional<std::set<std::string>> capturedOwnedItemSlugs() const = 0;
    virtual NotesModel& notesModel() = 0;

    // Announced after anything above changed (the checklist inputs included).
    virtual Signal<>& changed() = 0;
};

}  // namespace orvane
