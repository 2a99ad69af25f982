/*
 * Supplies the goals page with goals, player data and judgements on pace and confidence. Two
 * results are built on first use and kept: the synced facts and the judge. Any of the twelve
 * observed values drops both and then fires changed_, so the page's next read rebuilds them from
 * current data. Adding a goal and toggling a milestone run detached, and their effects come back
 * through the same observed values.
 */
#include "model/shell/DevAppGoalsPageModel.h"

#include "features/goals/GoalProgressCalculator.h"
#include "features/shell/ProfileDisplayName.h"
#include "model/DevAppModel.h"

namespace orvane {

DevAppGoalsPageModel::DevAppGoalsPageModel(DevAppModel& model)
    : model_(model), notes_(model), templates_(model), picker_(model) {
    const auto forward = [this](const auto&) {
        // Both are cleared before the emit, since listeners may read at once and would otherwise
        // get results built from the old data. References handed out by judge() and syncedFacts()
        // end here, so callers must not keep them across a change.
        judge_.reset();
        syncedFacts_.reset();
        changed_.emit();
    };
    connections_.push_back(model_.goals.observe(forward));
    connections_.push_back(model_.goalTemplates.observe(forward));
    connections_.push_back(model_.companionIssue.observe(forward));
    connections_.push_back(model_.profiles.observe(forward));
    connections_.push_back(model_.currentSnapshot.observe(forward));
    connections_.push_back(model_.snapshots.observe(forward));
    connections_.push_back(model_.recentEvents.observe(forward));
    connections_.push_back(model_.xpTable.observe(forward));
    connections_.push_back(model_.skillOrder.observe(forward));
    connections_.push_back(model_.bosses.observe(forward));
    connections_.push_back(model_.bossKillCounts.observe(forward));
    connections_.push_back(model_.syncedLevels.observe(forward));
}

const std::vector<PlayerGoal>& DevAppGoalsPageModel::goals() const { return model_.goals(); }

const std::vector<GameGoalTemplate>& DevAppGoalsPageModel::goalTemplates() const { return model_.goalTemplates(); }

std::optional<std::string> DevAppGoalsPageModel::companionIssue() const { return model_.companionIssue(); }

std::optional<std::string> DevAppGoalsPageModel::activeProfileID() const { return model_.activeProfileID(); }

std::optional<std::string> DevAppGoalsPageModel::activeProfileName() const {
    const auto active = ProfileDisplayName::activeProfile(model_.profiles());
    return active ? std::optional(ProfileDisplayName::of(*active)) : std::nullopt;
}

const HiscoreSnapshot* DevAppGoalsPageModel::currentSnapshot() const {
    const auto& snapshot = model_.currentSnapshot();
    // Points into the published optional, so it holds only until the snapshot is replaced; null
    // means there is none.
    return snapshot ? &*snapshot : nullptr;
}

const std::vector<XPTableEntry>& DevAppGoalsPageModel::xpTable() const { return model_.xpTable(); }

const std::vector<SkillOrderEntry>& DevAppGoalsPageModel::skillOrder() const { return model_.skillOrder(); }

const std::vector<GameBoss>& DevAppGoalsPageModel::bosses() const { return model_.bosses(); }

const GoalSyncedFacts& DevAppGoalsPageModel::syncedFacts() const {
    // Built at most once between changes, so a page with many goal cards shares one set of facts.
    if (!syncedFacts_) {
        syncedFacts_ = model_.goalSyncedFacts();
    }
    return *syncedFacts_;
}

Instant DevAppGoalsPageModel::now() const { return model_.now(); }

const GoalCardJudge& DevAppGoalsPageModel::judge() const {
    if (!judge_) {
        // The snapshots, events, bosses and XP table used here are all observed in the
        // constructor. A new input needs a connection there too, or the kept judge would go on
        // using the old value.
        judge_ = std::make_unique<GoalCardJudge>(model_.snapshots(), model_.recentEvents(), model_.bosses(),
                                                 model_.xpTable(), LocalCalendar::system());
    }
    return *judge_;
}

GoalPaceState DevAppGoalsPageModel::pace(const PlayerGoal& goal, Instant now) const {
    // The goal's current progress is worked out first, from the snapshot, XP table and synced
    // facts, and the judge then sets the pace against it.
    return judge().pace(goal, now,
                        GoalProgressCalculator::progress(goal, currentSnapshot(), xpTable(), syncedFacts()).current);
}

std::optional<ProgressConfidenceAssessment> DevAppGoalsPageModel::progressConfidence(const PlayerGoal& goal,
                                                                                     Instant now) const {
    return judge().confidence(goal, now);
}

bool DevAppGoalsPageModel::milestoneIsComplete(const GameGoalTemplateMilestone& milestone) const {
    return model_.milestoneIsComplete(milestone);
}

void DevAppGoalsPageModel::addGoal(PlayerGoal goal) {
    // The goal and model are passed as parameters, not captured: parameters live in the
    // coroutine's frame, while captures would die with the temporary lambda when this statement
    // ends. The goal is moved in and so outlasts this call; the model is a reference and must
    // outlive the task.
    startDetached([](DevAppModel& model, PlayerGoal added) -> Task<void> {
        auto add = model.addGoal(std::move(added));
        co_await add;
    }(model_, std::move(goal)));
}

void DevAppGoalsPageModel::toggleMilestone(const std::string& goalID, const std::string& milestoneID) {
    // Returns without waiting for the toggle, so the caller must not expect the goal list to have
    // changed yet.
    startDetached(model_.toggleMilestone(goalID, milestoneID));
}

}  // namespace orvane
