/*
 * Describes one task; bossSlug and type may be absent, and tier reads as easy until it is set, so
 * loaders must assign it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/codex/CombatAchievementTier.h"

namespace orvane {

// One combat-achievement task.
struct GameCombatAchievement {
    std::string id;
    std::string name;
    std::optional<std::string> bossSlug;
    CombatAchievementTier tier = CombatAchievementTier::easy;
    std::optional<std::string> type;
    std::string description;
    std::int64_t points = 0;

    bool operator==(const GameCombatAchievement&) const = default;
};

}  // namespace orvane
