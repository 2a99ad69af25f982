/*
 * Implements SkillToolsModel entirely in memory. The published values sit in private members, but
 * their accessors return mutable references, so a caller fills them through the same interface the
 * tools read. The remaining answers come straight from public fields that can be assigned at any
 * time. Only reloadPresets links the two groups, by copying storedPresets into the published list.
 */
#pragma once

#include "features/hiscores/SkillToolsModel.h"

namespace orvane {

// The tools' model over plain values, for galleries and tests. A preset
// reload keeps `storedPresets` for a profile and empties the list without one.
class PreviewSkillToolsModel final : public SkillToolsModel {
public:
    Published<std::optional<HiscoreSnapshot>>& currentSnapshot() override { return snapshot_; }
    Published<std::vector<GameItemStats>>& itemStats() override { return itemStats_; }
    Published<std::vector<GameTrainingMethod>>& trainingMethods() override { return methods_; }
    Published<std::vector<XPTableEntry>>& xpTable() override { return xpTable_; }
    std::optional<Instant> contentGeneratedAt() const override { return generatedAt; }
    Instant now() const override { return clockNow; }
    std::set<std::string> completedQuestSlugs() const override { return completedQuests; }
    std::set<std::string> trackedQuestSlugs() const override { return trackedQuests; }
    std::optional<std::string> activeProfileID() const override { return profileID; }
    Published<std::vector<DpsLoadoutPreset>>& presets() override { return presets_; }
    // The body awaits nothing, so once it runs it goes through to the end without suspending in
    // between.
    Task<void> reloadPresets(std::optional<std::string> id) override {
        ++reloadCount;
        // Only the presence of an id matters: it isn't compared with profileID, so every id yields
        // the same stored list.
        presets_.set(id ? storedPresets : std::vector<DpsLoadoutPreset>{});
        co_return;
    }

    std::optional<Instant> generatedAt;
    Instant clockNow{};
    std::set<std::string> completedQuests;
    std::set<std::string> trackedQuests;
    std::optional<std::string> profileID;
    std::vector<DpsLoadoutPreset> storedPresets;
    // Counts reloads without a profile too, which lets a test check that one was asked for.
    int reloadCount = 0;

private:
    Published<std::optional<HiscoreSnapshot>> snapshot_;
    Published<std::vector<GameItemStats>> itemStats_;
    Published<std::vector<GameTrainingMethod>> methods_;
    Published<std::vector<XPTableEntry>> xpTable_;
    Published<std::vector<DpsLoadoutPreset>> presets_;
};

}  // namespace orvane
