#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/content/GameBoss.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

// The best known kill count of a boss: the larger of the synced count and the
// hiscores score of the boss's activity.
class BossKillCountResolver {
public:
    using SyncedCounts = std::map<std::string, std::int64_t, std::less<>>;

    // Nothing when neither source knows the boss. An unranked (negative)
    // hiscores score is no count.
    static std::optional<std::int64_t> count(std::string_view bossSlug, const std::vector<GameBoss>& bosses,
                                             const HiscoreSnapshot* snapshot, const SyncedCounts& syncedCounts);
};

}  // namespace orvane
