/*
 * Passes the skill tools' reads straight to the application model, with two exceptions: asking for
 * item stats also requests combat stats, and the tracked quests are collected from the completion
 * facts.
 */
#include "model/shell/DevAppSkillToolsModel.h"

#include "model/DevAppModel.h"

namespace orvane {

Published<std::optional<HiscoreSnapshot>>& DevAppSkillToolsModel::currentSnapshot() { return model_.currentSnapshot; }
Published<std::vector<GameItemStats>>& DevAppSkillToolsModel::itemStats() {
    // Asking for the value is what triggers the request; the reference returned is the one to
    // observe for later changes.
    model_.requestCombatStats();
    return model_.itemStats;
}
Published<std::vector<GameTrainingMethod>>& DevAppSkillToolsModel::trainingMethods() { return model_.trainingMethods; }
Published<std::vector<XPTableEntry>>& DevAppSkillToolsModel::xpTable() { return model_.xpTable; }
std::optional<Instant> DevAppSkillToolsModel::contentGeneratedAt() const { return model_.contentGeneratedAt(); }
Instant DevAppSkillToolsModel::now() const { return model_.now(); }

// The audit reads quest completion by the same rule, so both agree.
std::set<std::string> DevAppSkillToolsModel::completedQuestSlugs() const {
    return model_.auditInput().completedQuestSlugs;
}
std::set<std::string> DevAppSkillToolsModel::trackedQuestSlugs() const {
    std::set<std::string> tracked;
    // Only the keys count: a quest with a fact is tracked whatever the fact says. With facts for
    // two quests, one done and one not, both slugs are returned.
    for (const auto& [slug, fact] : model_.questCompletionFacts()) {
        tracked.insert(slug);
    }
    return tracked;
}

std::optional<std::string> DevAppSkillToolsModel::activeProfileID() const { return model_.activeProfileID(); }
Published<std::vector<DpsLoadoutPreset>>& DevAppSkillToolsModel::presets() { return model_.dpsCalculatorModel.presets; }
Task<void> DevAppSkillToolsModel::reloadPresets(std::optional<std::string> profileID) {
    // Reloads the same dpsCalculatorModel whose list presets() returns, so both calls concern one
    // shared list.
    return model_.dpsCalculatorModel.reloadPresets(std::move(profileID));
}

}  // namespace orvane
