/*
 * Looks at each wrong prayer impact and searches forward for a correct one from the same source,
 * within the window, under the prayer that was expected. The search relies on impacts being in
 * time order and on impactMs sharing their indexes. PrayerDetectorSupport prepares the scan and
 * builds the event from an impact's index and its evidence.
 */
#include "features/mistakes/LateSwitchDetector.h"

#include "features/mistakes/MistakeTicks.h"
#include "features/mistakes/PrayerDetectorSupport.h"
#include "foundation/Json.h"

namespace orvane {

std::vector<MistakeEvent> LateSwitchDetector::detect(const MistakeDetectionContext& context) const {
    const auto scan = PrayerDetectorSupport::begin(context, kindID_, "correctionWindowTicks");
    if (!scan) {
        return {};
    }
    const auto& impacts = scan->impacts();
    std::vector<MistakeEvent> events;
    // Written as p + 1 so that an empty list does not wrap below zero; the last impact has nothing
    // after it to correct it.
    for (std::size_t p = 0; p + 1 < impacts.size(); ++p) {
        const AttemptPrayerImpact& wrong = impacts[p];
        if (wrong.correct || !wrong.expectedPrayer) {
            continue;
        }
        bool corrected = false;
        for (std::size_t q = p + 1; q < impacts.size() && !corrected; ++q) {
            const auto ticks = MistakeTicks::between(scan->impactMs[p], scan->impactMs[q]);
            // Time order makes the distance grow, so nothing later is in the window either.
            if (!ticks || *ticks > scan->window) {
                break;
            }
            const AttemptPrayerImpact& next = impacts[q];
            // An impact that does not match is passed over and the search goes on. Being correct
            // is not enough: a correct impact under another prayer does not show that this mistake
            // was put right.
            corrected = next.source == wrong.source && next.correct && next.activePrayer == wrong.expectedPrayer;
        }
        if (!corrected) {
            continue;
        }
        Json evidence = {
            {"source", wrong.source}, {"expectedPrayer", *wrong.expectedPrayer}, {"correctedByNext", true}};
        if (wrong.wave) {
            evidence["wave"] = *wrong.wave;
        }
        if (wrong.activePrayer) {
            evidence["activePrayer"] = *wrong.activePrayer;
        }
        // No event may come back, and then this impact adds nothing.
        if (auto event = PrayerDetectorSupport::event(context, *scan, p, evidence)) {
            events.push_back(std::move(*event));
        }
    }
    return events;
}

}  // namespace orvane
