#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/attempts/AttemptReadinessTelemetry.h"
#include "features/codex/BossReadinessAssessment.h"
#include "records/codex/GameBossReadinessFactor.h"
#include "records/content/GameBoss.h"
#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

// Scores a boss's readiness from the content pack's weighted factors and,
// when given, recorded attempt evidence worth ten more points. Pure.
class ReadinessScorer {
public:
    using KillCounts = std::map<std::string, std::int64_t, std::less<>>;
    using Flags = std::map<std::string, bool>;

    // None when the pack has no factor for the boss, telemetry or not.
    static std::optional<BossReadinessAssessment> assess(
        const std::string& bossSlug, const std::vector<GameBossReadinessFactor>& factors,
        const HiscoreSnapshot* snapshot, const std::vector<GameBoss>& bosses, const KillCounts& bossKillCounts,
        const Flags& unlockOwnership, const Flags& collectionLogFacts,
        const std::optional<AttemptReadinessTelemetry>& attemptTelemetry);

    static BossReadinessFactorResult evaluate(const GameBossReadinessFactor& factor, const HiscoreSnapshot* snapshot,
                                              const std::vector<GameBoss>& bosses, const KillCounts& bossKillCounts,
                                              const Flags& unlockOwnership, const Flags& collectionLogFacts);

    // "5 instrumented attempts · completion 60% · depth consistency 80%".
    static ReadinessTelemetryFactor telemetryFactor(const AttemptReadinessTelemetry& telemetry);

    // Nearest integer, halves away from zero.
    static std::int64_t roundedHalfAway(double value);

    ReadinessScorer() = delete;
};

}  // namespace orvane
