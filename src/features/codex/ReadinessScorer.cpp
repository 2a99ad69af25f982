/*
 * Turns a boss's weighted factors into a percentage score with a result for each factor. The
 * assessment picks out and orders the boss's factors, has each one evaluated against the snapshot,
 * kill counts and flag maps, and then adds the attempt evidence as one more factor. A met factor
 * earns its full weight and an unmet one nothing; only the attempt evidence can earn a part.
 * Nothing is kept between calls.
 */
#include "features/codex/ReadinessScorer.h"

#include <algorithm>
#include <cmath>

#include "features/codex/BossKillCountResolver.h"

namespace orvane {

namespace {

// Returns a reference, so the fallback is static and outlives the call. For a present key the
// reference points into the optional passed in and lasts only as long as that does.
const std::string& scorerKey(const std::optional<std::string>& key) {
    static const std::string empty;
    return key ? *key : empty;
}

// A key that is not in the map counts the same as one recorded as false.
bool scorerFlag(const ReadinessScorer::Flags& flags, const std::optional<std::string>& key) {
    const auto found = flags.find(scorerKey(key));
    return found != flags.end() && found->second;
}

}  // namespace

// For example, 2.5 becomes 3 and -2.5 becomes -3.
std::int64_t ReadinessScorer::roundedHalfAway(double value) { return static_cast<std::int64_t>(std::round(value)); }

BossReadinessFactorResult ReadinessScorer::evaluate(const GameBossReadinessFactor& factor,
                                                    const HiscoreSnapshot* snapshot,
                                                    const std::vector<GameBoss>& bosses,
                                                    const KillCounts& bossKillCounts, const Flags& unlockOwnership,
                                                    const Flags& collectionLogFacts) {
    BossReadinessFactorResult result{.factor = factor, .isMet = false, .detail = std::nullopt};
    switch (factor.kind) {
        case BossReadinessFactorKind::skill: {
            // A factor that names no level asks for level 1, which still needs a known level to be
            // met.
            const auto required = factor.level.value_or(1);
            // Stays empty both without a snapshot and when the snapshot has no row of exactly this
            // name.
            std::optional<std::int64_t> have;
            if (snapshot) {
                const auto& skill = scorerKey(factor.skill);
                const auto found = std::find_if(snapshot->skills.begin(), snapshot->skills.end(),
                                                [&](const auto& row) { return row.name == skill; });
                if (found != snapshot->skills.end()) {
                    have = found->level;
                }
            }
            // An unknown level is not met, and is not shown as level 0 either.
            result.isMet = have && *have >= required;
            // A known level of 60 against 70 reads "Attack 60/70"; an unknown one reads "Attack
            // level unknown (70 needed)".
            if (!result.isMet) {
                result.detail = have ? scorerKey(factor.skill) + " " + std::to_string(*have) + "/" +
                                           std::to_string(required)
                                     : scorerKey(factor.skill) + " level unknown (" + std::to_string(required) +
                                           " needed)";
            }
            break;
        }
        case BossReadinessFactorKind::unlock:
            // An unlock recorded as false and one with no record give the same unmet result and
            // text.
            result.isMet = scorerFlag(unlockOwnership, factor.unlockSlug);
            if (!result.isMet) {
                result.detail = "Unlock not recorded";
            }
            break;
        case BossReadinessFactorKind::ladderKC: {
            const auto required = factor.minKC.value_or(1);
            // An absent count is kept apart from a count of zero: with 5 required, the first reads
            // "KC unknown (5 needed)" and the second "0/5 KC".
            const auto have =
                BossKillCountResolver::count(scorerKey(factor.predecessorSlug), bosses, snapshot, bossKillCounts);
            result.isMet = have && *have >= required;
            if (!result.isMet) {
                result.detail = have ? std::to_string(*have) + "/" + std::to_string(required) + " KC"
                                     : "KC unknown (" + std::to_string(required) + " needed)";
            }
            break;
        }
        case BossReadinessFactorKind::item:
            result.isMet = scorerFlag(collectionLogFacts, factor.itemSlug);
            if (!result.isMet) {
                result.detail = "Not in collection log";
            }
            break;
    }
    return result;
}

ReadinessTelemetryFactor ReadinessScorer::telemetryFactor(const AttemptReadinessTelemetry& telemetry) {
    ReadinessTelemetryFactor factor;
    // The 10.0 has to match the factor's maximum weight, which assess adds to the total. A score
    // of 0.74 earns 7 points and 0.75 earns 8.
    factor.earnedWeight = roundedHalfAway(telemetry.evidenceScore * 10.0);
    factor.detail = std::to_string(telemetry.attemptCount) + " instrumented attempts";
    for (const auto& component : telemetry.components) {
        // Each component is added as a whole percentage, so a score of 0.666 shows as 67%.
        factor.detail +=
            " \u00B7 " + component.label + " " + std::to_string(roundedHalfAway(component.score * 100.0)) + "%";
    }
    return factor;
}

std::optional<BossReadinessAssessment> ReadinessScorer::assess(
    const std::string& bossSlug, const std::vector<GameBossReadinessFactor>& factors, const HiscoreSnapshot* snapshot,
    const std::vector<GameBoss>& bosses, const KillCounts& bossKillCounts, const Flags& unlockOwnership,
    const Flags& collectionLogFacts, const std::optional<AttemptReadinessTelemetry>& attemptTelemetry) {
    // Holds pointers into the caller's vector, which stays unchanged during this call, so sorting
    // moves no factors and leaves the caller's order alone.
    std::vector<const GameBossReadinessFactor*> own;
    for (const auto& factor : factors) {
        if (factor.bossSlug == bossSlug) {
            own.push_back(&factor);
        }
    }
    if (own.empty()) {
        return std::nullopt;
    }
    // The stable sort keeps factors with equal sort values in the order they were given, so the
    // listed order is the same on each call.
    std::stable_sort(own.begin(), own.end(), [](const auto* a, const auto* b) { return a->sort < b->sort; });
    BossReadinessAssessment assessment;
    assessment.bossSlug = bossSlug;
    std::int64_t earned = 0;
    std::int64_t total = 0;
    for (const auto* factor : own) {
        auto result = evaluate(*factor, snapshot, bosses, bossKillCounts, unlockOwnership, collectionLogFacts);
        // The weight counts towards the total whether or not the factor is met; only the earned
        // sum depends on the result.
        total += factor->weight;
        if (result.isMet) {
            earned += factor->weight;
        }
        assessment.factors.push_back(std::move(result));
    }
    // The maximum joins the total however little was earned, so weak evidence can lower the score:
    // 30 of 40 is 75, but with 2 of 10 added it is 32 of 50, or 64.
    if (attemptTelemetry) {
        assessment.telemetryFactor = telemetryFactor(*attemptTelemetry);
        earned += assessment.telemetryFactor->earnedWeight;
        total += assessment.telemetryFactor->maximumWeight;
    }
    // Weights that add up to zero give a score of 0. Without this test 0/0 would yield NaN, which
    // has no defined conversion to an integer.
    assessment.score =
        total == 0 ? 0 : roundedHalfAway(static_cast<double>(earned) / static_cast<double>(total) * 100.0);
    return assessment;
}

}  // namespace orvane
