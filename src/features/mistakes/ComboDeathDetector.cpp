/*
 * Reports a death in which several hits landed within a short window although their total stayed
 * below a survivable share of the assumed hitpoints. The checks run as a chain of early exits,
 * from the attempt's outcome through the constants and the time span to the damage total. An
 * attempt that passes them all gives exactly one event, placed at the last hit.
 */
#include "features/mistakes/ComboDeathDetector.h"

#include <algorithm>
#include <limits>

#include "features/mistakes/DeterministicMistakeID.h"
#include "features/mistakes/MistakeEvidence.h"
#include "features/mistakes/MistakeTicks.h"
#include "foundation/Json.h"

namespace orvane {

std::vector<MistakeEvent> ComboDeathDetector::detect(const MistakeDetectionContext& context) const {
    if (!context.attempt || context.attempt->attempt.outcome != AttemptOutcome::death) {
        return {};
    }
    const MistakeKindDef* def = context.kind(kindID_);
    if (!def) {
        return {};
    }
    const auto windowTicks = def->usableConstant("comboWindowTicks");
    const auto survivable = def->usableConstant("survivableFraction");
    const auto maxHP = def->usableConstant("assumedMaxHP");
    // There are no fallback values: if one constant is unusable, the detector stays silent.
    if (!windowTicks || !survivable || !maxHP) {
        return {};
    }
    std::vector<AttemptDeathHit> hits = context.attempt->deathHits;
    if (hits.size() < 2) {
        return {};
    }
    // Sorts a copy, since the context is read-only. Hits at the same instant are ordered by
    // ordinal, which decides whose prayer, wave and time the event takes.
    std::stable_sort(hits.begin(), hits.end(), [](const AttemptDeathHit& a, const AttemptDeathHit& b) {
        return std::tie(a.occurredAt, a.ordinal) < std::tie(b.occurredAt, b.ordinal);
    });
    const auto ticks = MistakeTicks::between(hits.front().occurredAt, hits.back().occurredAt);
    // The span runs from first to last hit of the whole list, so one early hit outside the window
    // rules out the event.
    if (!ticks || static_cast<double>(*ticks) > *windowTicks) {
        return {};
    }
    std::int64_t total = 0;
    Json lastHits = Json::array();
    for (const AttemptDeathHit& hit : hits) {
        lastHits.push_back(hit.amount);
        if (__builtin_add_overflow(total, hit.amount, &total)) {
            // On overflow the sum is pinned to the limit it passed. Overflow needs both operands
            // to have the same sign, so the hit's sign tells the direction.
            total =
                hit.amount < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
        }
    }
    // With a fraction of 0.8 and 99 hitpoints the limit is 79.2, so a total of 79 is reported and
    // 80 is not. The negated form also leaves when the limit is not a number.
    if (!(static_cast<double>(total) < *survivable * *maxHP)) {
        return {};
    }
    const AttemptDeathHit& last = hits.back();
    const CombatAttempt& attempt = context.attempt->attempt;
    Json evidence = {{"lastHits", lastHits}, {"totalDamage", total}, {"prayerOnFinalHit", nullptr}};
    if (last.activePrayer) {
        evidence["prayerOnFinalHit"] = *last.activePrayer;
    }
    MistakeEvent event;
    // Built from the kind and the attempt alone, which suffices because an attempt gives at most
    // one event here.
    event.id = DeterministicMistakeID::make(kindID_, attempt.id);
    event.profileID = context.profileID;
    event.kindID = kindID_;
    event.attemptID = attempt.id;
    event.encounterSlug = attempt.encounterSlug;
    // The attempt's deepest wave stands in when the last hit has none recorded.
    event.wave = last.wave ? last.wave : attempt.deepestWave;
    event.at = last.occurredAt;
    event.evidenceJSON = MistakeEvidence::encode(evidence);
    event.detectorVersion = def->detectorVersion;
    return {event};
}

}  // namespace orvane
