/*
 * Defines the read interface of the content pack as pure virtual calls that an implementation
 * supplies, plus a few non-virtual conveniences on top. Lists are returned by value, so a caller
 * owns its result, and lookups of a single value return an optional. The one-argument search
 * forwards to the virtual one with the default limit, and the verified fetches filter the result
 * of the plain ones.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/codex/GameBossReadinessFactor.h"
#include "records/codex/GameCAThreshold.h"
#include "records/codex/GameCombatAchievement.h"
#include "records/content/GameBoss.h"
#include "records/content/GameDiary.h"
#include "records/content/GameDiaryTask.h"
#include "records/content/GameFarmingPatch.h"
#include "records/content/GameGrowthTime.h"
#include "records/content/GameItem.h"
#include "records/content/GameQuest.h"
#include "records/content/GameSearchResult.h"
#include "records/content/GameUnlockThreshold.h"
#include "records/content/ItemCatalogEntry.h"
#include "records/content/SkillOrderEntry.h"
#include "records/content/SourceAttribution.h"
#include "records/content/XPTableEntry.h"
#include "records/dps/GameItemStats.h"
#include "records/dps/GameMonsterStats.h"
#include "records/dps/GameSpell.h"
#include "records/goals/GameDrop.h"
#include "records/goals/GameGoalTemplate.h"
#include "records/goals/GameLadderStep.h"
#include "records/hiscores/GameTrainingMethod.h"
#include "records/mistakes/MistakeKindDef.h"
#include "records/money/GameMoneyMethod.h"
#include "records/prices/GrandExchangeTaxRules.h"
#include "records/routines/GameRoutineTemplate.h"
#include "records/teaching/GameClueStep.h"
#include "records/teaching/GameGuide.h"
#include "records/teaching/GameSlayerMaster.h"
#include "records/teaching/GameSlayerTask.h"
#include "sim/DrillScenarioDefinition.h"

namespace orvane {

// The read-only content pack. Every read is synchronous and throws
// GameDatabaseError for bad content or the access layer's error unchanged.
class GameDatabase {
public:
    // Virtual so that an implementation can be deleted through a GameDatabase pointer.
    virtual ~GameDatabase() = default;

    // The reads are const, so an implementation that caches or opens anything on demand must keep
    // that state mutable or outside the object itself.
    virtual std::vector<GameItem> fetchItems() const = 0;
    virtual std::vector<ItemCatalogEntry> fetchItemCatalog() const = 0;
    // An optional, so a missing id can be told apart from an item whose name is empty.
    virtual std::optional<std::string> itemName(std::int64_t id) const = 0;
    virtual std::vector<GameBoss> fetchBosses() const = 0;
    virtual std::vector<SkillOrderEntry> fetchSkillOrder() const = 0;
    virtual std::vector<GameGrowthTime> fetchGrowthTimes() const = 0;
    virtual std::vector<GameRoutineTemplate> fetchRoutineTemplates() const = 0;
    virtual std::vector<GameMoneyMethod> fetchMoneyMethods() const = 0;
    virtual std::vector<GameTrainingMethod> fetchTrainingMethods() const = 0;
    virtual std::vector<DrillScenarioDefinition> fetchDrillScenarios() const = 0;
    virtual std::vector<GameSpell> fetchSpells() const = 0;
    virtual std::optional<ItemCatalogEntry> itemCatalogEntry(std::int64_t id) const = 0;
    // There is no default limit here, unlike search: the caller has to choose one.
    virtual std::vector<ItemCatalogEntry> searchItemCatalog(std::string_view query, std::int64_t limit) const = 0;
    virtual std::vector<XPTableEntry> fetchXPTable() const = 0;
    virtual std::vector<GameQuest> fetchQuests() const = 0;
    virtual std::vector<GameDiary> fetchDiaries() const = 0;
    virtual std::vector<GameDiaryTask> fetchDiaryTasks() const = 0;
    virtual std::vector<GameCombatAchievement> fetchCombatAchievements() const = 0;
    virtual std::vector<GameCAThreshold> fetchCAThresholds() const = 0;
    virtual std::vector<MistakeKindDef> fetchMistakeKinds() const = 0;
    virtual std::map<std::string, std::string> fetchCATaskNameMap() const = 0;
    // A single rule set rather than a list; the optional leaves room for a pack that has none.
    virtual std::optional<GrandExchangeTaxRules> fetchGETaxRules() const = 0;
    virtual std::vector<GameUnlockThreshold> fetchUnlockThresholds() const = 0;
    virtual std::vector<GameFarmingPatch> fetchFarmingPatches() const = 0;
    virtual std::vector<GameDrop> fetchDrops() const = 0;
    virtual std::vector<GameGoalTemplate> fetchGoalTemplates() const = 0;
    virtual std::vector<GameLadderStep> fetchLadderSteps() const = 0;
    virtual std::vector<GameBossReadinessFactor> fetchBossReadinessFactors() const = 0;
    // The result may include entries marked unverified; callers that must not see them use
    // fetchVerifiedItemStats.
    virtual std::vector<GameItemStats> fetchItemStats() const = 0;
    virtual std::vector<GameMonsterStats> fetchMonsterStats() const = 0;
    virtual std::vector<GameGuide> fetchGuides() const = 0;
    virtual std::vector<GameClueStep> fetchClueSteps() const = 0;
    virtual std::vector<GameSlayerMaster> fetchSlayerMasters() const = 0;
    virtual std::vector<GameSlayerTask> fetchSlayerTasks() const = 0;
    // An implementation that overrides this hides the one-argument overload in its own scope.
    // Calls through a GameDatabase reference still find both; on the derived type a
    // using-declaration is needed.
    virtual std::vector<GameSearchResult> search(std::string_view query, std::int64_t limit) const = 0;
    virtual std::optional<std::string> metadataValue(std::string_view key) const = 0;
    // Each data set of the pack with its source and licence, by data set name.
    virtual std::vector<SourceAttribution> fetchSourceAttributions() const = 0;
    // Gives back the memory the readers keep of pages read so far, for a
    // long idle stretch after a burst of reads. Never fails.
    virtual void releaseCacheMemory() const = 0;

    // Used by the one-argument search; a caller of the two-argument form passes its own limit.
    static constexpr std::int64_t defaultSearchLimit = 50;

    // Not virtual: it reaches the implementation through the two-argument search, so overriding
    // that one is enough.
    std::vector<GameSearchResult> search(std::string_view query) const { return search(query, defaultSearchLimit); }
    // The stats without the entries marked unverified, order kept.
    std::vector<GameItemStats> fetchVerifiedItemStats() const;
    // Runs the full monster fetch on each call and then filters, so it costs at least as much as
    // fetchMonsterStats and lets its errors through.
    std::vector<GameMonsterStats> fetchVerifiedMonsterStats() const;
};

}  // namespace orvane
