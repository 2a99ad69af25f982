/*
 * Declares the adapter that lets the skill tools read snapshots, item stats, training methods,
 * quests and presets from DevAppModel through the SkillToolsModel interface, holding nothing but a
 * reference to it.
 */
#pragma once

#include "features/hiscores/SkillToolsModel.h"

namespace orvane {

class DevAppModel;

// The prayer-drain and XP-to-target tools' view of the application model.
class DevAppSkillToolsModel final : public SkillToolsModel {
public:
    explicit DevAppSkillToolsModel(DevAppModel& model) : model_(model) {}

    Published<std::optional<HiscoreSnapshot>>& currentSnapshot() override;
    // Not a plain read: each call also asks the model for its combat stats.
    Published<std::vector<GameItemStats>>& itemStats() override;
    Published<std::vector<GameTrainingMethod>>& trainingMethods() override;
    Published<std::vector<XPTableEntry>>& xpTable() override;
    std::optional<Instant> contentGeneratedAt() const override;
    Instant now() const override;
    std::set<std::string> completedQuestSlugs() const override;
    // Includes quests that have a completion fact, done or not.
    std::set<std::string> trackedQuestSlugs() const override;
    std::optional<std::string> activeProfileID() const override;
    Published<std::vector<DpsLoadoutPreset>>& presets() override;
    Task<void> reloadPresets(std::optional<std::string> profileID) override;

private:
    // Not owned; must outlive this adapter.
    DevAppModel& model_;
};

}  // namespace orvane
