#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/goals/GoalCardJudge.h"
#include "features/goals/GoalsPageModel.h"
#include "features/goals/PreviewGoalTemplatePickerModel.h"
#include "features/goals/PreviewTemplateImportModel.h"
#include "features/sessions/PreviewNotesModel.h"

namespace orvane {

// The Goals page's model over plain lists, for previews, galleries, tests and
// benchmarks: pace and confidence come from the real calculators over the
// lists; the operations change the lists.
class PreviewGoalsPageModel final : public GoalsPageModel {
public:
    std::vector<PlayerGoal> goalList;
    std::vector<GameGoalTemplate> templates;
    std::optional<std::string> issue;
    std::optional<std::string> profileID;
    std::optional<std::string> profileName;
    std::optional<HiscoreSnapshot> snapshot;
    std::vector<HiscoreSnapshot> snapshots;
    std::vector<RawPlayerEvent> events;
    std::vector<XPTableEntry> xp;
    std::vector<SkillOrderEntry> skills;
    std::vector<GameBoss> bossList;
    Instant clockNow{};
    // Template milestone ids whose requirements count as met.
    std::vector<std::string> metMilestoneIDs;
    std::vector<std::pair<std::string, std::string>> toggles;
    PreviewNotesModel notes;
    PreviewTemplateImportModel imports;
    PreviewGoalTemplatePickerModel picker{*this};

    PreviewGoalsPageModel();

    const std::vector<PlayerGoal>& goals() const override { return goalList; }
    const std::vector<GameGoalTemplate>& goalTemplates() const override { return templates; }
    std::optional<std::string> companionIssue() const override { return issue; }
    std::optional<std::string> activeProfileID() const override { return profileID; }
    std::optional<std::string> activeProfileName() const override { return profileName; }
    const HiscoreSnapshot* currentSnapshot() const override { return snapshot ? &*snapshot : nullptr; }
    const std::vector<XPTableEntry>& xpTable() const override { return xp; }
    const std::vector<SkillOrderEntry>& skillOrder() const override { return skills; }
    const std::vector<GameBoss>& bosses() const override { return bossList; }
    Instant now() const override { return clockNow; }
    GoalPaceState pace(const PlayerGoal& goal, Instant now) const override;
    std::optional<ProgressConfidenceAssessment> progressConfidence(const PlayerGoal& goal, Instant now) const override;
    bool milestoneIsComplete(const GameGoalTemplateMilestone& milestone) const override;
    void addGoal(PlayerGoal goal) override;
    void toggleMilestone(const std::string& goalID, const std::string& milestoneID) override;
    NotesModel& notesModel() override { return notes; }
    TemplateImportModel& templateImportModel() override { return imports; }
    GoalTemplatePickerModel& goalTemplatePickerModel() override { return picker; }
    Signal<>& changed() override { return changed_; }

    // Tells the page (and its notes and import control) that the lists were changed by hand.
    void publish();

private:
    const GoalCardJudge& judge() const;

    // Over the lists as of the last publish; zone UTC, so pictures and tests do not move.
    mutable std::unique_ptr<GoalCardJudge> judge_;
    Signal<> changed_;
};

}  // namespace orvane
