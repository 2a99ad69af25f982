/*
 * Emits one event for each melee hit in a drill review, in the order of the hits, and skips other
 * styles. The review supplies the hits and the stored result identifies the drill, so without
 * either there are no events.
 */
#include "features/mistakes/MeleeRangeDrillDetector.h"

#include "features/mistakes/DrillMistakeID.h"
#include "features/mistakes/MistakeEvidence.h"
#include "foundation/Json.h"

namespace orvane {

std::vector<MistakeEvent> MeleeRangeDrillDetector::detect(const MistakeDetectionContext& context) const {
    if (!context.drillReview || !context.simResult) {
        return {};
    }
    const MistakeKindDef* def = context.kind(kindID_);
    // The definition supplies only the version; without one, detection still runs as version 1.
    const std::int64_t version = def ? def->detectorVersion : 1;
    const SimResult& result = *context.simResult;
    const auto& hits = context.drillReview->hits;
    std::vector<MistakeEvent> events;
    for (std::size_t index = 0; index < hits.size(); ++index) {
        const DrillReviewHit& hit = hits[index];
        if (hit.style != JadAttackStyle::melee) {
            continue;
        }
        MistakeEvent event;
        // The index counts skipped hits too: for ranged, melee, melee the ids use 1 and 2. Two
        // melee hits on one tick therefore still get different ids.
        event.id = DrillMistakeID::make(kindID_ + "|" + result.id() + "|melee|" + std::to_string(index));
        event.profileID = context.profileID;
        event.kindID = kindID_;
        event.simResultID = result.id();
        event.encounterSlug = result.scenarioSlug();
        event.tick = hit.tick;
        // This is when the result was recorded; the moment of the hit within the drill is in tick.
        event.at = result.recordedAt();
        event.evidenceJSON = evidenceJSON(hit.tick, hit.damage, result.scenarioSlug());
        event.detectorVersion = version;
        events.push_back(std::move(event));
    }
    return events;
}

std::string MeleeRangeDrillDetector::evidenceJSON(std::int64_t tick, std::int64_t damage,
                                                  const std::string& scenarioSlug) {
    return MistakeEvidence::encode(
        {{"signal", "melee-range"}, {"tick", tick}, {"damage", damage}, {"scenarioSlug", scenarioSlug}},
        MistakeEvidence::Slash::escape);
}

}  // namespace orvane
