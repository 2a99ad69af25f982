/*
 * Reports each hit taken on the wrong prayer that has a supply use close to it in time and in the
 * same wave. Supplies carry an event id rather than a time, so a lookup of event times is built
 * once per attempt and shared by all impacts. Each impact is paired with its nearest supply, and a
 * pair becomes one event whose evidence names the item and the prayers where they are known.
 */
#include "features/mistakes/AteThroughSwitchDetector.h"

#include <cstdlib>

#include "foundation/Json.h"

namespace orvane {

const AttemptSupplyUse* AteThroughSwitchDetector::nearestSupply(const AttemptPrayerImpact& impact, std::int64_t wave,
                                                                double windowMilliseconds,
                                                                const std::vector<AttemptSupplyUse>& supplies,
                                                                const EatingDetectorSupport::EventTimes& times) {
    // Points into the caller's supplies, so the result is valid only while that vector is alive
    // and unchanged.
    const AttemptSupplyUse* best = nullptr;
    std::int64_t bestDistance = 0;
    for (const AttemptSupplyUse& supply : supplies) {
        if (supply.wave != wave) {
            continue;
        }
        const auto time = EatingDetectorSupport::timeOf(times, supply.eventID);
        const auto gap = time ? EatingDetectorSupport::gapMilliseconds(impact.occurredAt, *time) : std::nullopt;
        // The smallest 64-bit value has no positive counterpart, so taking its absolute value
        // below would be undefined. A supply whose time or gap is unknown is passed over as well.
        if (!gap || *gap == std::numeric_limits<std::int64_t>::min()) {
            continue;
        }
        // The sign is dropped, so supplies before and after the hit count alike. With the hit at
        // 10,000 ms, a supply at 9,700 beats one at 10,400, 300 against 400.
        const std::int64_t distance = std::llabs(*gap);
        if (static_cast<double>(distance) > windowMilliseconds) {
            continue;
        }
        // Settling equal distances by id makes the choice independent of the order of the list.
        if (!best || distance < bestDistance || (distance == bestDistance && supply.id < best->id)) {
            best = &supply;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<MistakeEvent> AteThroughSwitchDetector::detect(const MistakeDetectionContext& context) const {
    const MistakeKindDef* def = context.attempt ? context.kind(kindID_) : nullptr;
    if (!def) {
        return {};
    }
    const AttemptDetail& detail = *context.attempt;
    const double window = EatingDetectorSupport::windowMilliseconds(*def, "switchWindowTicks", 600.0);
    const auto times = EatingDetectorSupport::eventTimes(detail);
    std::vector<MistakeEvent> events;
    for (const AttemptPrayerImpact& impact : detail.prayerImpacts) {
        // An impact without a wave cannot be paired, since supplies are compared by wave.
        if (impact.correct || !impact.wave) {
            continue;
        }
        const AttemptSupplyUse* supply = nearestSupply(impact, *impact.wave, window, detail.supplies, times);
        if (!supply) {
            continue;
        }
        Json evidence = {{"wave", *impact.wave}};
        if (supply->itemName) {
            evidence["itemName"] = *supply->itemName;
        }
        if (impact.expectedPrayer) {
            evidence["expectedPrayer"] = *impact.expectedPrayer;
        }
        if (impact.activePrayer) {
            evidence["activePrayer"] = *impact.activePrayer;
        }
        // The impact's id is part of the key, so two wrong-prayer hits near the same supply stay
        // two separate events.
        const std::string key = kindID_ + "|" + detail.attempt.id + "|" + impact.id;
        events.push_back(
            EatingDetectorSupport::event(context, *def, kindID_, key, *impact.wave, impact.occurredAt, evidence));
    }
    EatingDetectorSupport::sort(events);
    return events;
}

}  // namespace orvane
