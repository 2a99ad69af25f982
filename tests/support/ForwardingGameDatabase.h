/*
 * Passes each content read straight to a wrapped database, with the same arguments and the same
 * result. A test derives from it and overrides just the reads it wants to count, replace or make
 * fail, while the others keep answering from the wrapped database. Nothing is cached or changed on
 * the way, and an exception from the wrapped database reaches the caller as it was thrown.
 */
#pragma once

#include <memory>
#include <utility>

#include "storage/content/GameDatabase.h"

namespace orvane::testing {

// A content pack that hands every read to another one; tests override the
// reads they watch or break.
class ForwardingGameDatabase : public GameDatabase {
public:
    // `inner` must not be null, because every read dereferences it without a check. Ownership is
    // shared, so the test can keep its own pointer to the same database and compare answers with
    // and without the wrapper.
    explicit ForwardingGameDatabase(std::shared_ptr<GameDatabase> inner) : inner_(std::move(inner)) {}

    std::vector<GameItem> fetchItems() const override { return inner_->fetchItems(); }
    std::vector<ItemCatalogEntry> fetchItemCatalog() const override { return inner_->fetchItemCatalog(); }
    // Asks the wrapped database directly instead of going through `fetchItems`. A subclass that
    // overrides `fetchItems` alone therefore leaves the names given here as they were; override
    // both when they have to agree.
    std::optional<std::string> itemName(std::int64_t id) const override { return inner_->itemName(id); }
    std::vector<GameBoss> fetchBosses() const override { return inner_->fetchBosses(); }
    std::vector<SkillOrderEntry> fetchSkillOrder() const override { return inner_->fetchSkillOrder(); }
    std::vector<GameGrowthTime> fetchGrowthTimes() const override { return inner_->fetchGrowthTimes(); }
    std::vector<GameRoutineTemplate> fetchRoutineTemplates() const override { return inner_->fetchRoutineTemplates(); }
    std::vector<GameMoneyMethod> fetchMoneyMethods() const override { return inner_->fetchMoneyMethods(); }
    std::vector<GameTrainingMethod> fetchTrainingMethods() const override { return inner_->fetchTrainingMethods(); }
    std::vector<DrillScenarioDefinition> fetchDrillScenarios() const override { return inner_->fetchDrillScenarios(); }
    std::vector<GameSpell> fetchSpells() const override { return inner_->fetchSpells(); }
    // Independent of `fetchItemCatalog` in this class, as is `searchItemCatalog`: hiding an entry
    // from one of the three does not hide it from the others.
    std::optional<ItemCatalogEntry> itemCatalogEntry(std::int64_t id) const override {
        return inner_->itemCatalogEntry(id);
    }
    std::vector<ItemCatalogEntry> searchItemCatalog(std::string_view query, std::int64_t limit) const override {
        return inner_->searchItemCatalog(query, limit);
    }
    std::vector<XPTableEntry> fetchXPTable() const override { return inner_->fetchXPTable(); }
    std::vector<GameQuest> fetchQuests() const override { return inner_->fetchQuests(); }
    std::vector<GameDiary> fetchDiaries() const override { return inner_->fetchDiaries(); }
    std::vector<GameDiaryTask> fetchDiaryTasks() const override { return inner_->fetchDiaryTasks(); }
    std::vector<GameCombatAchievement> fetchCombatAchievements() const override {
        return inner_->fetchCombatAchievements();
    }
    std::vector<GameCAThreshold> fetchCAThresholds() const override { return inner_->fetchCAThresholds(); }
    std::vector<MistakeKindDef> fetchMistakeKinds() const override { return inner_->fetchMistakeKinds(); }
    // Not built from `fetchCombatAchievements` here, so a replaced achievement list needs a
    // matching override of this map if the test reads both.
    std::map<std::string, std::string> fetchCATaskNameMap() const override { return inner_->fetchCATaskNameMap(); }
    std::optional<GrandExchangeTaxRules> fetchGETaxRules() const override { return inner_->fetchGETaxRules(); }
    std::vector<GameUnlockThreshold> fetchUnlockThresholds() const override { return inner_->fetchUnlockThresholds(); }
    std::vector<GameFarmingPatch> fetchFarmingPatches() const override { return inner_->fetchFarmingPatches(); }
    std::vector<GameDrop> fetchDrops() const override { return inner_->fetchDrops(); }
    std::vector<GameGoalTemplate> fetchGoalTemplates() const override { return inner_->fetchGoalTemplates(); }
    std::vector<GameLadderStep> fetchLadderSteps() const override { return inner_->fetchLadderSteps(); }
    std::vector<GameBossReadinessFactor> fetchBossReadinessFactors() const override {
        return inner_->fetchBossReadinessFactors();
    }
    std::vector<GameItemStats> fetchItemStats() const override { return inner_->fetchItemStats(); }
    std::vector<GameMonsterStats> fetchMonsterStats() const override { return inner_->fetchMonsterStats(); }
    std::vector<GameGuide> fetchGuides() const override { return inner_->fetchGuides(); }
    std::vector<GameClueStep> fetchClueSteps() const override { return inner_->fetchClueSteps(); }
    std::vector<GameSlayerMaster> fetchSlayerMasters() const override { return inner_->fetchSlayerMasters(); }
    std::vector<GameSlayerTask> fetchSlayerTasks() const override { return inner_->fetchSlayerTasks(); }
    // `limit` is handed on untouched, so its meaning for zero or negative values is the wrapped
    // database's own.
    std::vector<GameSearchResult> search(std::string_view query, std::int64_t limit) const override {
        return inner_->search(query, limit);
    }
    std::optional<std::string> metadataValue(std::string_view key) const override { return inner_->metadataValue(key); }
    // The wrapper holds no cache, so this acts on the wrapped database, which other owners of the
    // pointer may be using as well.
    void releaseCacheMemory() const override { inner_->releaseCacheMemory(); }
    std::vector<SourceAttribution> fetchSourceAttributions() const override {
        return inner_->fetchSourceAttributions();
    }

private:
    std::shared_ptr<GameDatabase> inner_;
};

}  // namespace orvane::testing
