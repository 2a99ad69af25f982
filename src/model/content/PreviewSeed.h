#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/content/SkillOrderEntry.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "records/prices/CachedPrice.h"
#include "records/prices/WatchlistItem.h"
#include "storage/content/GameDatabase.h"

namespace orvane {

// The fixed content a preview model shows instead of stored data.
struct PreviewSeed {
    std::vector<GameItem> items;
    std::vector<GameBoss> bosses;
    std::vector<GameQuest> quests;
    std::vector<GameDiary> diaries;
    std::vector<GameDiaryTask> diaryTasks;
    std::vector<GameCombatAchievement> combatAchievements;
    std::map<std::string, std::string> caTaskNameMap;
    std::vector<GameCAThreshold> caThresholds;
    std::vector<GameUnlockThreshold> unlockThresholds;
    std::vector<GameDrop> drops;
    std::vector<GameGoalTemplate> goalTemplates;
    std::vector<GameLadderStep> ladderSteps;
    std::vector<GameBossReadinessFactor> bossReadinessFactors;
    std::vector<GameItemStats> itemStats;
    std::vector<GameMonsterStats> monsterStats;
    std::optional<HiscoreSnapshot> currentSnapshot;
    std::vector<HiscoreSnapshot> snapshots;
    std::optional<Instant> contentGeneratedAt;
    // The game's skill order, so the preview's skills table reads as in the game.
    std::vector<SkillOrderEntry> skillOrder;
    // Three watched items, newest added first, with their cached prices: a
    // full quote with a firing alert, one with a day of history, a high only.
    std::vector<WatchlistItem> watchlistItems;
    std::map<std::int64_t, CachedPrice> watchlistPrices;

    // The fixtures as of `now`: the snapshot 1,080 s old, content an hour old.
    static PreviewSeed make(Instant now);
};

}  // namespace orvane
