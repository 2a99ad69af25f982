/*
 * Reports wrong prayer impacts that fall shortly after a change in the fight. The attempt is first
 * reduced to a list of boundaries, taken from its splits and from the last impact of each source.
 * Each wrong impact is then matched to at most one boundary inside the window, and a match becomes
 * an event with the boundary kind and the known prayers as evidence. Correct impacts are never
 * reported, but they still count when a source's last hit is found.
 */
#include "features/mistakes/TransitionMissDetector.h"

#include <map>
#include <tuple>

#include "features/mistakes/MistakeTicks.h"
#include "features/mistakes/PrayerDetectorSupport.h"
#include "foundation/Json.h"

namespace orvane {

std::vector<TransitionMissDetector::Boundary> TransitionMissDetector::boundaries(
    const AttemptDetail& attempt, const std::vector<AttemptPrayerImpact>& ordered) {
    // The keys are views into the attempt's own strings, which stay alive for the whole call.
    std::map<std::string_view, std::int64_t> eventMs;
    for (const AttemptEventRecord& event : attempt.events) {
        eventMs.emplace(event.eventID, MistakeTicks::wholeMilliseconds(event.occurredAt));  // first wins
    }
    std::vector<Boundary> found;
    const std::int64_t startMs = MistakeTicks::wholeMilliseconds(attempt.attempt.startedAt);
    for (const AttemptSplit& split : attempt.splits) {
        std::int64_t at = 0;
        if (const auto it = eventMs.find(split.eventID); it != eventMs.end()) {
            // The event's recorded time wins over the split's elapsed time. A split with neither,
            // or whose sum overflows, yields no boundary.
            at = it->second;
        } else if (!split.elapsedMilliseconds || __builtin_add_overflow(startMs, *split.elapsedMilliseconds, &at)) {
            continue;
        }
        found.push_back({.dateMs = at, .kind = "wave", .source = std::nullopt});
    }
    std::map<std::string_view, std::int64_t> lastHit;
    for (const AttemptPrayerImpact& impact : ordered) {
        // Each later impact overwrites the earlier one, so the list must be in time order for the
        // last hit to remain.
        lastHit[impact.source] = MistakeTicks::wholeMilliseconds(impact.occurredAt);
    }
    for (const auto& [source, at] : lastHit) {
        found.push_back({.dateMs = at, .kind = "attacker-death", .source = std::string(source)});
    }
    return found;
}

const TransitionMissDetector::Boundary* TransitionMissDetector::nearestBoundary(const AttemptPrayerImpact& impact,
                                                                                const std::vector<Boundary>& boundaries,
                                                                                std::int64_t window) {
    const std::int64_t impactMs = MistakeTicks::wholeMilliseconds(impact.occurredAt);
    const Boundary* chosen = nullptr;
    std::int64_t chosenTicks = 0;
    const auto rank = [](const Boundary& b, std::int64_t ticks) {
        return std::make_tuple(ticks, b.kind == "wave" ? 0 : 1, std::string_view(b.source ? *b.source : ""));
    };
    for (const Boundary& boundary : boundaries) {
        // A source that is still hitting cannot be its own transition. Wave boundaries have no
        // source and pass this check.
        if (boundary.source && *boundary.source == impact.source) {
            continue;
        }
        const auto ticks = MistakeTicks::between(boundary.dateMs, impactMs);
        // With a window of 3, distances of 1, 2 and 3 ticks qualify; a boundary on the impact's
        // own tick does not.
        if (!ticks || *ticks < 1 || *ticks > window) {
            continue;
        }
        // A boundary 1 tick back beats one 3 ticks back, and at equal distance a wave beats an
        // attacker's death.
        if (!chosen || rank(boundary, *ticks) < rank(*chosen, chosenTicks)) {
            chosen = &boundary;
            chosenTicks = *ticks;
        }
    }
    return chosen;
}

std::vector<MistakeEvent> TransitionMissDetector::detect(const MistakeDetectionContext& context) const {
    const auto scan = PrayerDetectorSupport::begin(context, kindID_, "windowTicks");
    if (!scan) {
        return {};
    }
    const std::vector<Boundary> found = boundaries(*scan->attempt, scan->impacts());
    if (found.empty()) {
        return {};
    }
    std::vector<MistakeEvent> events;
    for (std::size_t p = 0; p < scan->impacts().size(); ++p) {
        const AttemptPrayerImpact& wrong = scan->impacts()[p];
        if (wrong.correct) {
            continue;
        }
        // The result points into found, which therefore must not change while the loop runs.
        const Boundary* boundary = nearestBoundary(wrong, found, scan->window);
        if (!boundary) {
            continue;
        }
        Json evidence = {{"boundary", boundary->kind}};
        // Optional facts are left out of the evidence when unknown, rather than written as null.
        if (wrong.wave) {
            evidence["wave"] = *wrong.wave;
        }
        if (wrong.expectedPrayer) {
            evidence["expectedPrayer"] = *wrong.expectedPrayer;
        }
        if (wrong.activePrayer) {
            evidence["activePrayer"] = *wrong.activePrayer;
        }
        if (auto event = PrayerDetectorSupport::event(context, *scan, p, evidence)) {
            events.push_back(std::move(*event));
        }
    }
    return events;
}

}  // namespace orvane
