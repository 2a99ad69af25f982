#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/codex/BossReadinessFactorResult.h"
#include "features/codex/ReadinessTelemetryFactor.h"

namespace orvane {

// How ready the player is for one boss: a 0–100 score and every factor checked.
struct BossReadinessAssessment {
    std::string bossSlug;
    std::int64_t score = 0;
    std::vector<BossReadinessFactorResult> factors;
    std::optional<ReadinessTelemetryFactor> telemetryFactor;

    bool operator==(const BossReadinessAssessment&) const = default;
};

}  // namespace orvane
