/*
 * Emits at most one event for an attempt: a death whose supply use per wave was at or below the
 * kind's limit. The outcome, the definition, its two constants and the wave count are checked
 * first, and failing one of them gives an empty result. Quantities are then summed and divided by
 * the deepest wave.
 */
#include "features/mistakes/DiedWithSuppliesDetector.h"

#include <cmath>
#include <limits>

#include "features/mistakes/DeterministicMistakeID.h"
#include "features/mistakes/MistakeEvidence.h"
#include "foundation/Json.h"

namespace orvane {

std::vector<MistakeEvent> DiedWithSuppliesDetector::detect(const MistakeDetectionContext& context) const {
    if (!context.attempt || context.attempt->attempt.outcome != AttemptOutcome::death) {
        return {};
    }
    const MistakeKindDef* def = context.kind(kindID_);
    if (!def) {
        return {};
    }
    const auto lowConsumption = def->usableConstant("lowConsumptionPerWave");
    const auto minWaves = def->usableConstant("minWavesForSignal");
    const CombatAttempt& attempt = context.attempt->attempt;
    // The test against 1 keeps the divisor below positive, whatever minWavesForSignal is.
    if (!lowConsumption || !minWaves || !attempt.deepestWave || *attempt.deepestWave < 1 ||
        static_cast<double>(*attempt.deepestWave) < *minWaves) {
        return {};
    }
    const std::int64_t waves = *attempt.deepestWave;
    std::int64_t used = 0;
    for (const AttemptSupplyUse& supply : context.attempt->supplies) {
        // On overflow the sum sticks at the end of the range that the addend's sign points to,
        // instead of wrapping.
        if (__builtin_add_overflow(used, supply.quantity, &used)) {
            used = supply.quantity < 0 ? std::numeric_limits<std::int64_t>::min()
                                       : std::numeric_limits<std::int64_t>::max();
        }
    }
    // Rounded to four decimals before the comparison, so the evidence shows the very value that
    // was judged: 7 supplies over 3 waves is 2.3333.
    const double ratio = std::round(static_cast<double>(used) / static_cast<double>(waves) * 10000.0) / 10000.0;
    if (ratio > *lowConsumption) {
        return {};
    }
    const Json evidence = {{"wave", waves}, {"suppliesUsed", used}, {"waves", waves}, {"ratio", ratio}};
    MistakeEvent event;
    event.id = DeterministicMistakeID::make(kindID_, attempt.id);
    event.profileID = context.profileID;
    event.kindID = kindID_;
    event.attemptID = attempt.id;
    event.encounterSlug = attempt.encounterSlug;
    event.wave = waves;
    event.at = attempt.endedAt.value_or(attempt.startedAt);
    event.evidenceJSON = MistakeEvidence::encode(evidence);
    event.detectorVersion = def->detectorVersion;
    return {event};
}

}  // namespace orvane
