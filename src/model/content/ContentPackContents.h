#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "storage/content/GameDatabase.h"

namespace orvane {

// Everything start-up reads from the content pack in one pass off the main
// thread, handed back whole and published list by list.
struct ContentPackContents {
    static constexpr std::int64_t defaultGraveMinutes = 15;

    std::vector<GameItem> items;
    std::vector<GameBoss> bosses;
    std::vector<GameQuest> quests;
    std::vector<GameDiary> diaries;
    std::vector<GameDiaryTask> diaryTasks;
    std::vector<GameCombatAchievement> combatAchievements;
    std::vector<GameCAThreshold> caThresholds;
    std::vector<GameUnlockThreshold> unlockThresholds;
    std::vector<GameFarmingPatch> farmingPatches;
    std::vector<SkillOrderEntry> skillOrder;
    std::vector<GameGrowthTime> growthTimes;
    std::vector<GameRoutineTemplate> routineTemplates;
    std::vector<GameMoneyMethod> moneyMethods;
    std::vector<XPTableEntry> xpTable;
    std::vector<GameDrop> drops;
    std::vector<GameGoalTemplate> goalTemplates;
    std::vector<GameLadderStep> ladderSteps;
    std::vector<GameBossReadinessFactor> bossReadinessFactors;
    std::vector<GameGuide> guides;
    std::vector<GameClueStep> clueSteps;
    std::vector<GameSlayerMaster> slayerMasters;
    std::vector<GameSlayerTask> slayerTasks;
    std::optional<std::string> generatedAtText;
    std::int64_t graveMinutes = defaultGraveMinutes;
    std::optional<std::string> schemaVersion;

    // Reads every list in a fixed order; the first failure ends the read
    // with that error. The combat stats are not among them (see
    // `ContentModel::requestCombatStats`).
    // A missing or unreadable "grave_minutes" gives the default.
    static ContentPackContents read(const GameDatabase& database);
};

}  // namespace orvane
