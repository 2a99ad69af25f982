/*
 * Picks one kill count for a boss by asking the shared resolver twice, with only the hiscores
 * snapshot and then with only the synced counts, and comparing the two answers.
 */
#include "features/codex/CodexBossKillCount.h"

#include "features/codex/BossKillCountResolver.h"

namespace orvane {

std::optional<CodexBossKillCount> CodexBossKillCount::resolve(const GameBoss& boss, const std::vector<GameBoss>& bosses,
                                                              const std::optional<HiscoreSnapshot>& snapshot,
                                                              const std::map<std::string, std::int64_t>& syncedCounts) {
    // The resolver is asked once per source, so the winner is known.
    const BossKillCountResolver::SyncedCounts synced(syncedCounts.begin(), syncedCounts.end());
    const auto fromHiscores = BossKillCountResolver::count(boss.slug, bosses, snapshot ? &*snapshot : nullptr,
                                                           BossKillCountResolver::SyncedCounts{});
    const auto fromSync = BossKillCountResolver::count(boss.slug, bosses, nullptr, synced);
    // The strict comparison gives a tie to the hiscores: 50 synced against 50 there reports
    // publicData, 51 reports synced. A synced count also wins when the hiscores gave none.
    if (fromSync && (!fromHiscores || *fromSync > *fromHiscores)) {
        return CodexBossKillCount{*fromSync, FactSource::synced};
    }
    if (fromHiscores) {
        return CodexBossKillCount{*fromHiscores, FactSource::publicData};
    }
    return std::nullopt;
}

}  // namespace orvane
