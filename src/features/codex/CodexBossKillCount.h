#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/content/GameBoss.h"
#include "records/facts/FactSource.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

// The boss sheet's kill count: the larger of the synced count and the
// hiscores score, with the source of the one that won (hiscores on a tie).
struct CodexBossKillCount {
    std::int64_t count = 0;
    FactSource source = FactSource::publicData;
    bool operator==(const CodexBossKillCount&) const = default;

    static std::optional<CodexBossKillCount> resolve(const GameBoss& boss, const std::vector<GameBoss>& bosses,
                                                     const std::optional<HiscoreSnapshot>& snapshot,
                                                     const std::map<std::string, std::int64_t>& syncedCounts);
};

}  // namespace orvane
