#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/goals/GoalPaceState.h"
#include "features/goals/GoalSyncedFacts.h"
#include "foundation/Instant.h"
#include "foundation/Signal.h"
#include "records/content/GameBoss.h"
#include "records/content/SkillOrderEntry.h"
#include "records/content/XPTableEntry.h"
#include "records/goals/GameGoalTemplate.h"
#include "records/goals/PlayerGoal.h"
#include "records/goals/ProgressConfidenceAssessment.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

class GoalTemplatePickerModel;
class NotesModel;
class TemplateImportModel;

// What the Goals page, its cards and the new-goal sheet read of the
// application model and call on it. Everything lives on the main thread;
// the operations start their work and return at once.
class GoalsPageModel {
public:
    virtual ~GoalsPageModel() = default;

    virtual const std::vector<PlayerGoal>& goals() const = 0;
    virtual const std::vector<GameGoalTemplate>& goalTemplates() const = 0;
    virtual std::optional<std::string> companionIssue() const = 0;
    virtual std::optional<std::string> activeProfileID() const = 0;
    // The name the active profile is shown by (its RSN, else its name); none without one.
    virtual std::optional<std::string> activeProfileName() const = 0;
    virtual const HiscoreSnapshot* currentSnapshot() const = 0;
    virtual const std::vector<XPTableEntry>& xpTable() const = 0;
    virtual const std::vector<SkillOrderEntry>& skillOrder() const = 0;
    virtual const std::vector<GameBoss>& bosses() const = 0;
    // What the plug-ins reported beside the hiscores; nothing by default.
    virtual const GoalSyncedFacts& syncedFacts() const {
        static const GoalSyncedFacts none;
        return none;
    }
    virtual Instant now() const = 0;

    virtual GoalPaceState pace(const PlayerGoal& goal, Instant now) const = 0;
    virtual std::optional<ProgressConfidenceAssessment> progressConfidence(const PlayerGoal& goal,
                                                                           Instant now) const = 0;
    virtual bool milestoneIsComplete(const GameGoalTemplateMilestone& milestone) const = 0;

    virtual void addGoal(PlayerGoal goal) = 0;
    virtual void toggleMilestone(const std::string& goalID, const std::string& milestoneID) = 0;

    // The page's notes section and template import control.
    virtual NotesModel& notesModel() = 0;
    virtual TemplateImportModel& templateImportModel() = 0;
    // What the "Add from template" picker reads and calls.
    virtual GoalTemplatePickerModel& goalTemplatePickerModel() = 0;

    // Emitted whenever anything the page shows may have changed.
    virtual Signal<>& changed() = 0;
};

}  // namespace orvane
