#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/codex/GameCombatAchievement.h"

namespace orvane {

// The planner's tasks of one boss ("__none__": tasks without a boss).
struct CABossGroup {
    std::string bossKey;
    std::string bossTitle;
    std::optional<std::int64_t> killCount;
    std::vector<GameCombatAchievement> tasks;

    bool operator==(const CABossGroup&) const = default;
};

}  // namespace orvane
