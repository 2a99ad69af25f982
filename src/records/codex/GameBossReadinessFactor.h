/*
 * Describes one weighted factor, with kind beside a set of optional details. Nothing in the struct
 * ties a kind to the details it needs, so readers must check each optional before use.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "records/codex/BossReadinessFactorKind.h"

namespace orvane {

// One factor of a boss's readiness score.
struct GameBossReadinessFactor {
    std::string id;
    std::string bossSlug;
    std::int64_t sort = 0;
    BossReadinessFactorKind kind = BossReadinessFactorKind::skill;
    std::string label;
    std::int64_t weight = 0;
    std::optional<std::string> skill;
    std::optional<std::int64_t> level;
    std::optional<std::string> unlockSlug;
    std::optional<std::string> itemSlug;
    std::optional<std::string> predecessorSlug;
    std::optional<std::int64_t> minKC;

    bool operator==(const GameBossReadinessFactor&) const = default;
};

}  // namespace orvane
