#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Instant.h"
#include "foundation/Published.h"
#include "foundation/Task.h"
#include "model/content/ContentPackContents.h"
#include "model/context/ModelContext.h"
#include "sim/DrillScenarioDefinition.h"

namespace orvane {

// The content pack as the screens read it: every list start-up reads from
// `game.db` (or the preview fixtures), published on the main thread.
class ContentModel {
public:
    explicit ContentModel(ModelContext& context) : context_(context) {}
    ContentModel(const ContentModel&) = delete;
    ContentModel& operator=(const ContentModel&) = delete;

    Published<std::vector<GameItem>> items;
    Published<std::vector<GameBoss>> bosses;
    Published<std::vector<GameQuest>> quests;
    Published<std::vector<GameDiary>> diaries;
    Published<std::vector<GameDiaryTask>> diaryTasks;
    Published<std::vector<GameCombatAchievement>> combatAchievements;
    Published<std::vector<GameCAThreshold>> caThresholds;
    Published<std::map<std::string, std::string>> caTaskNameMap;
    Published<std::vector<GameUnlockThreshold>> unlockThresholds;
    Published<std::vector<GameFarmingPatch>> farmingPatches;
    Published<std::vector<SkillOrderEntry>> skillOrder;
    Published<std::vector<GameGrowthTime>> growthTimes;
    Published<std::vector<GameRoutineTemplate>> routineTemplates;
    Published<std::vector<GameMoneyMethod>> moneyMethods;
    Published<std::vector<GameTrainingMethod>> trainingMethods;
    Published<std::vector<XPTableEntry>> xpTable;
    Published<std::vector<GameDrop>> drops;
    Published<std::vector<GameGoalTemplate>> goalTemplates;
    Published<std::vector<GameLadderStep>> ladderSteps;
    Published<std::vector<GameBossReadinessFactor>> bossReadinessFactors;
    // Item stats whole, monster stats verified only: empty until
    // `requestCombatStats` has read them.
    Published<std::vector<GameItemStats>> itemStats;
    Published<std::vector<GameMonsterStats>> monsterStats;
    Published<std::vector<GameSpell>> spells;
    Published<std::vector<MistakeKindDef>> mistakeKinds;
    Published<std::vector<GameGuide>> guides;
    Published<std::vector<GameClueStep>> clueSteps;
    Published<std::vector<GameSlayerMaster>> slayerMasters;
    Published<std::vector<GameSlayerTask>> slayerTasks;
    // The practice hub's drill scenarios; replaced only by a non-empty read.
    Published<std::vector<DrillScenarioDefinition>> drillScenarios;
    Published<std::optional<Instant>> contentGeneratedAt;
    Published<std::optional<std::string>> contentSchemaVersion;
    Published<std::int64_t> graveMinutes{ContentPackContents::defaultGraveMinutes};

    // Reads the whole pack in one worker hop and publishes it; a failed read
    // becomes the launch issue. Then the extras, each of which failing alone
    // only stays empty; the task name map goes to the player store as well.
    Task<void> load();

    // The combat stats are the pack's largest lists and only the DPS, prayer
    // and drill screens read them, so start-up leaves them unread. The first
    // request reads both off the main thread and publishes them; later ones
    // do nothing. A failed read is logged, leaves them empty and lets the
    // next request try again. Without a pack (previews) nothing is read.
    void requestCombatStats();
    // Both combat stats lists are there: read, or without a pack all there
    // is. Set before the monster stats are published, so an observer of
    // either list sees both.
    bool combatStatsRead() const { return combatStatsRead_ || !context_.gameDatabase; }

private:
    void publish(ContentPackContents contents);
    Task<void> loadCombatStats(std::shared_ptr<const GameDatabase> content);

    ModelContext& context_;
    bool combatStatsRequested_ = false;
    bool combatStatsRead_ = false;
};

}  // namespace orvane
