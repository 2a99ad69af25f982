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

    virtual const Published<std::vector<GameGuide>>& guides() const = 0;
    virtual const Published<std::vector<GameClueStep>>& clueSteps() const = 0;
    virtual const Published<std::vector<GameSlayerMaster>>& slayerMasters() const = 0;
    virtual const Published<std::vector<GameSlayerTask>>& slayerTasks() const = 0;
    virtual const Published<std::vector<GameItem>>& items() const = 0;
    virtual const Published<std::vector<PlayerGoal>>& goals() const = 0;
    virtual const Published<std::optional<HiscoreSnapshot>>& currentSnapshot() const = 0;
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
