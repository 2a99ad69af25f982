/*
 * Combines two sources of a boss's kill count, each of which may be absent. The synced count is
 * looked up by slug, while the hiscores score is reached from slug to boss to activity name. The
 * larger one wins.
 */
#include "features/codex/BossKillCountResolver.h"

#include <algorithm>

namespace orvane {

namespace {

std::optional<std::int64_t> hiscoresScore(std::string_view bossSlug, const std::vector<GameBoss>& bosses,
                                          const HiscoreSnapshot* snapshot) {
    const auto boss = std::find_if(bosses.begin(), bosses.end(), [&](const auto& b) { return b.slug == bossSlug; });
    if (boss == bosses.end() || !boss->hiscoreActivityName || !snapshot) {
        return std::nullopt;
    }
    for (const auto& activity : snapshot->activities) {
        if (activity.name == *boss->hiscoreActivityName) {
            // The first activity with the name decides. A score of 0 counts; a missing or negative
            // one does not.
            return activity.score && *activity.score >= 0 ? activity.score : std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> BossKillCountResolver::count(std::string_view bossSlug, const std::vector<GameBoss>& bosses,
                                                         const HiscoreSnapshot* snapshot,
                                                         const SyncedCounts& syncedCounts) {
    std::optional<std::int64_t> best;
    if (const auto synced = syncedCounts.find(bossSlug); synced != syncedCounts.end()) {
        best = synced->second;
    }
    if (const auto score = hiscoresScore(bossSlug, bosses, snapshot)) {
        // Synced 120 and score 150 give 150; with no synced count the score stands alone.
        best = best ? std::max(*best, *score) : *score;
    }
    return best;
}

}  // namespace orvane
