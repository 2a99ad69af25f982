/*
 * Declares the adapter behind the teaching screens: lists come as observable Published values,
 * quest and owned-item sets as plain values, and one signal announces that something they draw on
 * has changed.
 */
#pragma once

#include <vector>

#include "features/teaching/TeachingLibraryModel.h"
#include "model/shell/DevAppNotesModel.h"

namespace orvane {

class DevAppModel;

// The teaching screens' view of the application model.
class DevAppTeachingLibraryModel final : public TeachingLibraryModel {
public:
    explicit DevAppTeachingLibraryModel(DevAppModel& model);

    Published<std::vector<GameGuide>>& guides() override;
    Published<std::vector<GameClueStep>>& clueSteps() override;
    Published<std::vector<GameSlayerMaster>>& slayerMasters() override;
    Published<std::vector<GameSlayerTask>>& slayerTasks() override;
    Published<std::vector<GameItem>>& items() override;
    Published<std::vector<PlayerGoal>>& goals() override;
    Published<std::optional<HiscoreSnapshot>>& currentSnapshot() override;
    std::set<std::string> completedQuestSlugs() const override;
    std::set<std::string> trackedQuestSlugs() const override;
    std::optional<std::set<std::string>> capturedOwnedItemSlugs() const override;
    NotesModel& notesModel() override { return notes_; }
    // Emitted for a change in one of the sources the constructor observes; it carries no detail.
    Signal<>& changed() override { return changed_; }

private:
    DevAppModel& model_;
    // Owned here and lent out by reference through notesModel(), so users of the notes must not
    // outlive this object.
    DevAppNotesModel notes_;
    Signal<> changed_;
    // Destroyed before changed_, which the callbacks emit.
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
