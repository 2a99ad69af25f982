/*
 * Gathers what the planner screen shows from the application model and tells the screen when to
 * gather it again. The constructor ties ten published values to one signal, changed_. On that
 * signal a screen can call input(), which builds a fresh bundle from the current values. Searches
 * run through this object's own lane on the main executor, while completion toggles go to the
 * application model.
 */
#include "model/shell/DevAppCAPlannerScreenModel.h"

#include "model/DevAppModel.h"

namespace orvane {

DevAppCAPlannerScreenModel::DevAppCAPlannerScreenModel(DevAppModel& model)
    : model_(model), searches_(model.mainExecutor()) {
    // Takes its argument as auto, so one lambda serves published values of different types; the
    // new value is ignored, since input() reads the model again. A value added to input() needs a
    // connection here too, or a change to it alone would not reach the screen.
    const auto forward = [this](const auto&) { changed_.emit(); };
    connections_.push_back(model_.combatAchievements.observe(forward));
    connections_.push_back(model_.caThresholds.observe(forward));
    connections_.push_back(model_.caTaskNameMap.observe(forward));
    connections_.push_back(model_.bosses.observe(forward));
    connections_.push_back(model_.bossKillCounts.observe(forward));
    connections_.push_back(model_.caTaskCompletionFacts.observe(forward));
    connections_.push_back(model_.caTaskNameCompletionFacts.observe(forward));
    connections_.push_back(model_.caPluginReport.observe(forward));
    connections_.push_back(model_.companionIssue.observe(forward));
    connections_.push_back(model_.completionNotice.observe(forward));
}

CAPlannerModel& DevAppCAPlannerScreenModel::planner() { return model_.caPlannerModel(); }

CAPlannerScreenInput DevAppCAPlannerScreenModel::input() const {
    CAPlannerScreenInput input;
    input.tasks = model_.combatAchievements();
    // A repeated slug keeps its first name.
    for (const auto& boss : model_.bosses()) {
        input.bossNamesBySlug.emplace(boss.slug, boss.name);
    }
    input.completedTaskIDs = model_.completedCATaskIDSet();
    input.completedTaskNameSlugs = model_.completedCATaskNameSlugSet();
    input.caTaskNameMap = model_.caTaskNameMap();
    const auto& kills = model_.bossKillCounts();
    // Built from the iterator range because the planner has its own container type for the counts.
    input.bossKillCounts = CAPlanner::KillCounts(kills.begin(), kills.end());
    input.caTaskFacts = model_.caTaskCompletionFacts();
    input.caTaskNameFacts = model_.caTaskNameCompletionFacts();
    input.dinkReportedTaskNameSlugs = model_.caPluginReport().taskNameSlugs;
    input.summary = model_.caPlannerSummary();
    return input;
}

std::optional<std::string> DevAppCAPlannerScreenModel::companionIssue() const { return model_.companionIssue(); }

Task<std::vector<GameSearchResult>> DevAppCAPlannerScreenModel::searchContent(std::string text, std::int64_t limit) {
    // Goes to the lane with the game database, not through the application model's searchContent.
    return searches_.search(model_.gameDatabase(), std::move(text), limit);
}

Task<void> DevAppCAPlannerScreenModel::toggleCompleted(std::string taskID) {
    return model_.toggleCombatAchievementCompleted(std::move(taskID));
}

Published<std::optional<WikiPageRequest>>& DevAppCAPlannerScreenModel::wikiPageRequest() {
    return model_.wikiPageRequest;
}

std::optional<std::string> DevAppCAPlannerScreenModel::completionNotice() const { return model_.completionNotice(); }

}  // namespace orvane
