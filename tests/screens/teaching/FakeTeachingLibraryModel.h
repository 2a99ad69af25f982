/*
 * Backs the teaching screens with public fields that tests fill and the overrides hand out. The
 * plain sets have no signal of their own, so a test that edits them under an open screen emits
 * changedSignal afterwards.
 */
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "features/teaching/TeachingLibraryModel.h"
#include "screens/sessions/FakeNotesModel.h"

namespace orvane::testing {

// Plain lists behind the teaching screens; the notes answer at once.
class FakeTeachingLibraryModel : public TeachingLibraryModel {
public:
    Published<std::vector<GameGuide>> guideList;
    Published<std::vector<GameClueStep>> clueList;
    Published<std::vector<GameSlayerMaster>> masterList;
    Published<std::vector<GameSlayerTask>> taskList;
    Published<std::vector<GameItem>> itemList;
    Published<std::vector<PlayerGoal>> goalList;
    // Empty means no levels are known, which screens show as unknown and not as level 1.
    Published<std::optional<HiscoreSnapshot>> snapshot;
    std::set<std::string> completedQuests;
    std::set<std::string> trackedQuests;
    // No value means no capture exists, so item checks stay unknown; a set, even an empty one, is
    // a real capture.
    std::optional<std::set<std::string>> ownedItems;
    // Saved notes land in its written list; a test copies them to noteList to have a later page
    // show them.
    FakeNotesModel notes;
    Signal<> changedSignal;

    Published<std::vector<GameGuide>>& guides() override { return guideList; }
    Published<std::vector<GameClueStep>>& clueSteps() override { return clueList; }
    Published<std::vector<GameSlayerMaster>>& slayerMasters() override { return masterList; }
    Published<std::vector<GameSlayerTask>>& slayerTasks() override { return taskList; }
    Published<std::vector<GameItem>>& items() override { return itemList; }
    Published<std::vector<PlayerGoal>>& goals() override { return goalList; }
    Published<std::optional<HiscoreSnapshot>>& currentSnapshot() override { return snapshot; }
    // Returned by value, so a caller's copy does not follow later edits.
    std::set<std::string> completedQuestSlugs() const override { return completedQuests; }
    std::set<std::string> trackedQuestSlugs() const override { return trackedQuests; }
    std::optional<std::set<std::string>> capturedOwnedItemSlugs() const override { return ownedItems; }
    NotesModel& notesModel() override { return notes; }
    Signal<>& changed() override { return changedSignal; }
};

}  // namespace orvane::testing
