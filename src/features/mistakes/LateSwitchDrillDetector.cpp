/*
 * Compares each switch latency of a drill with a threshold and emits one event for each that
 * exceeds it. The review supplies the samples, and the stored result the id, slug and time, so
 * both are required. The kind definition is optional: without it, version 1 and the fallback
 * threshold apply.
 */
#include "features/mistakes/LateSwitchDrillDetector.h"

#include "features/mistakes/DrillMistakeID.h"
#include "features/mistakes/MistakeEvidence.h"
#include "foundation/Json.h"

namespace orvane {

std::vector<MistakeEvent> LateSwitchDrillDetector::detect(const MistakeDetectionContext& context) const {
    if (!context.drillReview || !context.simResult) {
        return {};
    }
    std::int64_t version = 1;
    std::int64_t threshold = fallbackLateThresholdMs;
    if (const MistakeKindDef* def = context.kind(kindID_)) {
        version = def->detectorVersion;
        // An unusable threshold (not finite, beyond 64 bits) counts as none.
        threshold = def->intConstant("lateThresholdMs", fallbackLateThresholdMs);
    }
    const SimResult& result = *context.simResult;
    const auto& latencies = context.drillReview->switchLatenciesMs;
    const auto total = static_cast<std::int64_t>(latencies.size());
    std::vector<MistakeEvent> events;
    for (std::int64_t index = 0; index < total; ++index) {
        const std::int64_t latency = latencies[static_cast<std::size_t>(index)];
        // A latency equal to the threshold is not late: at 1200, a switch of 1200 ms passes and
        // one of 1201 ms is reported.
        if (latency <= threshold) {
            continue;
        }
        MistakeEvent event;
        // The index is the position among all samples, not among the late ones, so a changed
        // threshold leaves the id of a given sample as it was.
        event.id = DrillMistakeID::make(kindID_ + "|" + result.id() + "|latency|" + std::to_string(index));
        event.profileID = context.profileID;
        event.kindID = kindID_;
        event.simResultID = result.id();
        event.encounterSlug = result.scenarioSlug();
        // Events of one drill share this time; sampleIndex in the evidence tells them apart.
        event.at = result.recordedAt();
        event.evidenceJSON = evidenceJSON(latency, threshold, index, total);
        event.detectorVersion = version;
        events.push_back(std::move(event));
    }
    return events;
}

std::string LateSwitchDrillDetector::evidenceJSON(std::int64_t latencyMs, std::int64_t thresholdMs,
                                                  std::int64_t sampleIndex, std::int64_t totalSwitches) {
    // The threshold is stored with the latency, so an event still shows the limit it was judged by
    // after the definition changes.
    return MistakeEvidence::encode({{"signal", "latency"},
                                    {"latencyMs", latencyMs},
                                    {"thresholdMs", thresholdMs},
                                    {"sampleIndex", sampleIndex},
                                    {"totalSwitches", totalSwitches}},
                                   MistakeEvidence::Slash::escape);
}

}  // namespace orvane
