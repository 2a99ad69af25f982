/*
 * Finds impacts taken under the wrong prayer when that same prayer was the one expected for a
 * different source shortly afterwards. Each wrong impact is paired with at most one later impact,
 * which goes into the evidence of the event. The forward search relies on the scan listing impacts
 * in time order.
 */
#include "features/mistakes/WrongPriorityDetector.h"

#include "features/mistakes/MistakeTicks.h"
#include "features/mistakes/PrayerDetectorSupport.h"
#include "foundation/Json.h"

namespace orvane {

std::vector<MistakeEvent> WrongPriorityDetector::detect(const MistakeDetectionContext& context) const {
    const auto scan = PrayerDetectorSupport::begin(context, kindID_, "cessationTicks");
    if (!scan) {
        return {};
    }
    const auto& impacts = scan->impacts();
    std::vector<MistakeEvent> events;
    for (std::size_t p = 0; p < impacts.size(); ++p) {
        const AttemptPrayerImpact& wrong = impacts[p];
        // Without an active prayer there is nothing to match against a later impact.
        if (wrong.correct || !wrong.activePrayer) {
            continue;
        }
        // Impacts listed before this one are no later, so none is 1 tick or more after it.
        const AttemptPrayerImpact* chosen = nullptr;
        for (std::size_t q = p + 1; q < impacts.size(); ++q) {
            // Later entries are no nearer, so passing the window ends the search; an unmeasurable
            // gap ends it too.
            const auto ticks = MistakeTicks::between(scan->impactMs[p], scan->impactMs[q]);
            if (!ticks || *ticks > scan->window) {
                break;
            }
            const AttemptPrayerImpact& other = impacts[q];
            if (chosen && other.occurredAt != chosen->occurredAt) {
                break;  // the earliest instant with a candidate is settled
            }
            if (*ticks < 1 || other.source == wrong.source || other.expectedPrayer != wrong.activePrayer) {
                continue;
            }
            // Among candidates at the same instant the lowest source name wins, so list order does
            // not change the evidence.
            if (!chosen || other.source < chosen->source) {
                chosen = &other;
            }
        }
        if (!chosen) {
            continue;
        }
        Json evidence = {{"source", wrong.source}, {"prayedAgainstSource", chosen->source}};
        if (wrong.wave) {
            evidence["wave"] = *wrong.wave;
        }
        // The support code may decline to make an event, and then this impact adds nothing.
        if (auto event = PrayerDetectorSupport::event(context, *scan, p, evidence)) {
            events.push_back(std::move(*event));
        }
    }
    return events;
}

}  // namespace orvane
