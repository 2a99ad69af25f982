/*
 * Gives the prayer detectors a common start and finish. A detector first calls begin, which checks
 * the context and prepares a scan, then walks the scan's impacts and passes an index back to event
 * for each one it reports. Impacts and their milliseconds are parallel lists, so one index serves
 * both.
 */
#include "features/mistakes/PrayerDetectorSupport.h"

#include <algorithm>

#include "features/mistakes/DrillMistakeID.h"
#include "features/mistakes/MistakeEvidence.h"
#include "features/mistakes/MistakeTicks.h"
#include "foundation/Json.h"

namespace orvane {

std::vector<AttemptPrayerImpact> PrayerDetectorSupport::ordered(const std::vector<AttemptPrayerImpact>& impacts) {
    std::vector<AttemptPrayerImpact> sorted = impacts;
    // The stable sort matters because the comparison sees only the time and says nothing about
    // impacts at the same instant.
    std::stable_sort(sorted.begin(), sorted.end(), [](const AttemptPrayerImpact& a, const AttemptPrayerImpact& b) {
        return a.occurredAt < b.occurredAt;
    });
    return sorted;
}

Uuid PrayerDetectorSupport::deterministicID(const MistakeKindDef& def, std::string_view attemptID,
                                            std::string_view anchorID) {
    // The same digest and bits as the drill ids; the key names the attempt.
    std::string key = def.id;
    // The parts are joined as kind|attempt|anchor, so scanning the same attempt again gives the
    // same id for the same impact.
    key += '|';
    key += attemptID;
    key += '|';
    key += anchorID;
    return DrillMistakeID::make(key);
}

std::string PrayerDetectorSupport::encode(const Json& evidence) {
    return MistakeEvidence::encode(evidence, MistakeEvidence::Slash::keep);
}

std::optional<PrayerDetectorSupport::Scan> PrayerDetectorSupport::begin(const MistakeDetectionContext& context,
                                                                        const std::string& kindID,
                                                                        const std::string& constantName) {
    if (!context.attempt) {
        return std::nullopt;
    }
    const MistakeKindDef* def = context.kind(kindID);
    if (!def) {
        return std::nullopt;
    }
    const auto window = def->wholeConstant(constantName);
    if (!window || context.attempt->prayerImpacts.empty()) {
        return std::nullopt;
    }
    const auto& stored = context.attempt->prayerImpacts;
    // The usual in-order list is used in place; only a list out of order pays for a sorted copy.
    const bool inTimeOrder = std::is_sorted(
        stored.begin(), stored.end(),
        [](const AttemptPrayerImpact& a, const AttemptPrayerImpact& b) { return a.occurredAt < b.occurredAt; });
    // The scan borrows the attempt and the kind through pointers, so both must outlive it.
    Scan scan{.attempt = &*context.attempt,
              .def = def,
              .window = *window,
              .reordered = inTimeOrder ? std::vector<AttemptPrayerImpact>{} : ordered(stored),
              .impactMs = {}};
    scan.impactMs.reserve(stored.size());
    // Reading through impacts() keeps impactMs in step with whichever list was chosen; looping
    // over the stored list would mismatch the two after a reorder.
    for (const AttemptPrayerImpact& impact : scan.impacts()) {
        scan.impactMs.push_back(MistakeTicks::wholeMilliseconds(impact.occurredAt));
    }
    return scan;
}

std::optional<MistakeEvent> PrayerDetectorSupport::event(const MistakeDetectionContext& context, const Scan& scan,
                                                         std::size_t index, const Json& evidence) {
    // The index is not checked, so it must be below the size of impacts().
    const AttemptPrayerImpact& impact = scan.impacts()[index];
    const CombatAttempt& attempt = scan.attempt->attempt;
    const auto tick = MistakeTicks::between(MistakeTicks::wholeMilliseconds(attempt.startedAt), scan.impactMs[index]);
    if (!tick) {
        return std::nullopt;
    }
    MistakeEvent event;
    event.id = deterministicID(*scan.def, attempt.id, impact.id);
    event.profileID = context.profileID;
    event.kindID = scan.def->id;
    event.attemptID = attempt.id;
    event.encounterSlug = attempt.encounterSlug;
    event.wave = impact.wave;
    event.tick = *tick;
    event.at = impact.occurredAt;
    event.evidenceJSON = encode(evidence);
    event.detectorVersion = scan.def->detectorVersion;
    return event;
}

}  // namespace orvane
