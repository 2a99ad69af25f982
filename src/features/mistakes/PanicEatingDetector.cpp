/*
 * Finds waves in which the player used several supplies shortly after being hit. It collects the
 * times of all hits, keeps the supply uses that follow one of them closely enough, and groups
 * these by wave. Each group that reaches the minimum size becomes one event, dated at its earliest
 * qualifying use.
 */
#include "features/mistakes/PanicEatingDetector.h"

#include <map>

#include "features/mistakes/EatingDetectorSupport.h"
#include "foundation/Json.h"

namespace orvane {

std::vector<MistakeEvent> PanicEatingDetector::detect(const MistakeDetectionContext& context) const {
    // A context without an attempt, such as a drill's, or without a definition for this kind ends
    // here with no events.
    const MistakeKindDef* def = context.attempt ? context.kind(kindID_) : nullptr;
    if (!def) {
        return {};
    }
    const AttemptDetail& detail = *context.attempt;
    const double window = EatingDetectorSupport::windowMilliseconds(*def, "postSpikeReactionTicks", 600.0);
    const std::int64_t minCluster = def->intConstant("minClusterSize", 2);
    const auto times = EatingDetectorSupport::eventTimes(detail);
    std::vector<Instant> hits;
    for (const AttemptDamage& damage : detail.damage) {
        if (const auto time = EatingDetectorSupport::timeOf(times, damage.eventID)) {
            hits.push_back(*time);
        }
    }
    struct Cluster {
        std::int64_t size = 0;
        Instant earliest;
    };
    std::map<std::int64_t, Cluster> clusters;
    for (const AttemptSupplyUse& supply : detail.supplies) {
        // A use with no wave cannot be grouped and one with no known time cannot be compared with
        // a hit, so both are left out.
        const auto time = supply.wave ? EatingDetectorSupport::timeOf(times, supply.eventID) : std::nullopt;
        if (!time) {
            continue;
        }
        bool qualifies = false;
        for (const Instant hit : hits) {
            const auto gap = EatingDetectorSupport::gapMilliseconds(hit, *time);
            // Both ends count. With a window of 1800 ms and a hit at 10000, uses at 10000 and
            // 11800 qualify, while 9999 and 11801 do not. One matching hit is enough, so a use is
            // counted once however many hits precede it.
            if (gap && *gap >= 0 && static_cast<double>(*gap) <= window) {
                qualifies = true;
                break;
            }
        }
        if (!qualifies) {
            continue;
        }
        Cluster& cluster = clusters[*supply.wave];
        // A new map entry has size 0 and no real time yet, so the first use sets earliest instead
        // of being compared with it.
        cluster.earliest = cluster.size == 0 ? *time : std::min(cluster.earliest, *time);
        ++cluster.size;
    }
    std::vector<MistakeEvent> events;
    for (const auto& [wave, cluster] : clusters) {
        if (cluster.size < minCluster) {
            continue;
        }
        const Json evidence = {{"wave", wave}, {"clusterSize", cluster.size}};
        // Kind, attempt and wave make the key the same on each derive of a fight and different
        // between its waves.
        const std::string key = kindID_ + "|" + detail.attempt.id + "|wave-" + std::to_string(wave);
        events.push_back(EatingDetectorSupport::event(context, *def, kindID_, key, wave, cluster.earliest, evidence));
    }
    EatingDetectorSupport::sort(events);
    return events;
}

}  // namespace orvane
