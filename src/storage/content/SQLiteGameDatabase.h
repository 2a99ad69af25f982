#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "storage/content/GameDatabase.h"
#include "storage/sqlite/DatabasePool.h"

namespace orvane {

// The one implementation of GameDatabase: game.db read through a pool of
// read-only connections. Holds no state besides the pool, so every call may
// come from any thread.
class SQLiteGameDatabase final : public GameDatabase {
public:
    static constexpr std::string_view supportedSchemaVersion = "5";

    // Opens the pack and checks its "schema_version" against the expected text exactly.
    SQLiteGameDatabase(const std::filesystem::path& databaseURL, std::string_view expectedSchemaVersion);

    std::vector<GameItem> fetchItems() const override;
    std::vector<ItemCatalogEntry> fetchItemCatalog() const override;
    std::optional<std::string> itemName(std::int64_t id) const override;
    std::vector<GameBoss> fetchBosses() const override;
    std::vector<SkillOrderEntry> fetchSkillOrder() const override;
    std::vector<GameGrowthTime> fetchGrowthTimes() const override;
    std::vector<GameRoutineTemplate> fetchRoutineTemplates() const override;
    std::vector<GameMoneyMethod> fetchMoneyMethods() const override;
    std::vector<GameTrainingMethod> fetchTrainingMethods() const override;
    std::vector<DrillScenarioDefinition> fetchDrillScenarios() const override;
    std::vector<GameSpell> fetchSpells() const override;
    std::optional<ItemCatalogEntry> itemCatalogEntry(std::int64_t id) const override;
    std::vector<ItemCatalogEntry> searchItemCatalog(std::string_view query, std::int64_t limit) const override;
    std::vector<XPTableEntry> fetchXPTable() const override;
    std::vector<GameQuest> fetchQuests() const override;
    std::vector<GameDiary> fetchDiaries() const override;
    std::vector<GameDiaryTask> fetchDiaryTasks() const override;
    std::vector<GameCombatAchievement> fetchCombatAchievements() const override;
    std::vector<GameCAThreshold> fetchCAThresholds() const override;
    std::vector<MistakeKindDef> fetchMistakeKinds() const override;
    std::map<std::string, std::string> fetchCATaskNameMap() const override;
    std::optional<GrandExchangeTaxRules> fetchGETaxRules() const override;
    std::vector<GameUnlockThreshold> fetchUnlockThresholds() const override;
    std::vector<GameFarmingPatch> fetchFarmingPatches() const override;
    std::vector<GameDrop> fetchDrops() const override;
    std::vector<GameGoalTemplate> fetchGoalTemplates() const override;
    std::vector<GameLadderStep> fetchLadderSteps() const override;
    std::vector<GameBossReadinessFactor> fetchBossReadinessFactors() const override;
    std::vector<GameItemStats> fetchItemStats() const override;
    std::vector<GameMonsterStats> fetchMonsterStats() const override;
    std::vector<GameGuide> fetchGuides() const override;
    std::vector<GameClueStep> fetchClueSteps() const override;
    std::vector<GameSlayerMaster> fetchSlayerMasters() const override;
    std::vector<GameSlayerTask> fetchSlayerTasks() const override;
    std::vector<GameSearchResult> search(std::string_view query, std::int64_t limit) const override;
    std::optional<std::string> metadataValue(std::string_view key) const override;
    std::vector<SourceAttribution> fetchSourceAttributions() const override;
    void releaseCacheMemory() const override;
    using GameDatabase::search;

    std::optional<GameItemStats> itemStats(std::int64_t id) const;
    std::optional<GameMonsterStats> monsterStats(std::string_view slug) const;
    // Verified monsters grouped by exact name, groups in first-seen (query) order.
    std::vector<std::pair<std::string, std::vector<GameMonsterStats>>> monsterStatsGroupedByName() const;

    // Every white-space separated term as a quoted prefix term, joined by " AND ".
    static std::string ftsQuery(std::string_view text);

private:
    std::unique_ptr<sqlite::DatabasePool> pool_;
    // Packs built before one-character searches were ranked ahead of time lack their table.
    bool hasShortPrefixHits_ = false;
};

}  // namespace orvane
