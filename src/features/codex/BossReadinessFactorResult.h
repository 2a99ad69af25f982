#pragma once

#include <optional>
#include <string>

#include "records/codex/GameBossReadinessFactor.h"

namespace orvane {

// One checked readiness factor.
struct BossReadinessFactorResult {
    GameBossReadinessFactor factor;
    bool isMet = false;
    std::optional<std::string> detail;  // only when not met

    // "+20: Ranged 90" when met, "−20: Ranged 90" (U+2212) when not.
    std::string scoreLine() const;

    bool operator==(const BossReadinessFactorResult&) const = default;
};

}  // namespace orvane
