#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "features/codex/BossKillCountResolver.h"
#include "records/content/GameBoss.h"

namespace orvane {

// What the plug-ins reported that a goal counts beside the hiscores: kill
// counts by boss slug and the newest synced level of each skill by name.
// Empty when nothing was synced, so a goal reads the hiscores alone.
struct GoalSyncedFacts {
    BossKillCountResolver::SyncedCounts bossKillCounts;
    std::map<std::string, std::int64_t, std::less<>> levels;
    // Where a kill-count goal's activity name finds its boss.
    std::vector<GameBoss> bosses;
};

}  // namespace orvane
