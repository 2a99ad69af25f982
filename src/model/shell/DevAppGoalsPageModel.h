/*
 * Gives the Goals page its data and actions through the GoalsPageModel interface, backed by a
 * DevAppModel that is held by reference. The class also owns the notes, template import and
 * template picker models that the page embeds, and hands them out by reference, so they live
 * exactly as long as this object. The judge and the synced facts are mutable, which lets the const
 * questions about a goal fill them on demand.
 */
#pragma once

#include <memory>
#include <vector>

#include "features/goals/GoalCardJudge.h"
#include "features/goals/GoalsPageModel.h"
#include "model/shell/DevAppGoalTemplatePickerModel.h"
#include "model/shell/DevAppNotesModel.h"
#include "model/shell/DevAppTemplateImportModel.h"

namespace orvane {

class DevAppModel;

// The Goals page's view of the application model.
class DevAppGoalsPageModel final : public GoalsPageModel {
public:
    explicit DevAppGoalsPageModel(DevAppModel& model);

    const std::vector<PlayerGoal>& goals() const override;
    const std::vector<GameGoalTemplate>& goalTemplates() const override;
    std::optional<std::string> companionIssue() const override;
    std::optional<std::string> activeProfileID() const override;
    std::optional<std::string> activeProfileName() const override;
    const HiscoreSnapshot* currentSnapshot() const override;
    const std::vector<XPTableEntry>& xpTable() const override;
    const std::vector<SkillOrderEntry>& skillOrder() const override;
    const std::vector<GameBoss>& bosses() const override;
    const GoalSyncedFacts& syncedFacts() const override;
    Instant now() const override;
    GoalPaceState pace(const PlayerGoal& goal, Instant now) const override;
    std::optional<ProgressConfidenceAssessment> progressConfidence(const PlayerGoal& goal, Instant now) const override;
    bool milestoneIsComplete(const GameGoalTemplateMilestone& milestone) const override;
    void addGoal(PlayerGoal goal) override;
    void toggleMilestone(const std::string& goalID, const std::string& milestoneID) override;
    NotesModel& notesModel() override { return notes_; }
    TemplateImportModel& templateImportModel() override { return templates_; }
    GoalTemplatePickerModel& goalTemplatePickerModel() override { return picker_; }
    Signal<>& changed() override { return changed_; }

private:
    // Returns a reference into judge_, so a caller must not keep it beyond the current question.
    const GoalCardJudge& judge() const;

    // Not owned: the application model must outlive this object.
    DevAppModel& model_;
    DevAppNotesModel notes_;
    DevAppTemplateImportModel templates_;
    DevAppGoalTemplatePickerModel picker_;
    // Made on the first card's question after a change, for every card.
    mutable std::unique_ptr<GoalCardJudge> judge_;
    // Storage behind the reference that syncedFacts() returns; an empty optional means nothing has
    // been worked out yet.
    mutable std::optional<GoalSyncedFacts> syncedFacts_;
    Signal<> changed_;
    // Members are destroyed in reverse order, so these connections go first, before the signal and
    // the caches declared above.
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
