/*
 * Times three mistake detectors, run one after another over the same made-up attempt. The attempt
 * and its kind definitions are built once, before the timed loop, into a context that the
 * detectors only read. The ids given to the detectors must match those of the kind definitions in
 * that context.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "features/mistakes/LateSwitchDetector.h"
#include "features/mistakes/TransitionMissDetector.h"
#include "features/mistakes/WrongPriorityDetector.h"

namespace {

using namespace orvane;

// A long attempt: three attackers a tick apart, a wave every 40 hits and a
// wrong prayer on every fourth hit, with the shipped windows.
MistakeDetectionContext longAttempt(std::int64_t impactCount) {
    const Instant start{std::chrono::seconds(1'760'000'000)};
    AttemptDetail detail;
    detail.attempt.id = "bench-attempt";
    detail.attempt.encounterSlug = "inferno";
    detail.attempt.startedAt = start;
    const char* sources[] = {"jad-1", "jad-2", "jad-3"};
    const char* prayers[] = {"magic", "ranged"};
    for (std::int64_t i = 0; i < impactCount; ++i) {
        // Hits are one 600 ms tick apart, so 5,000 of them span 50 minutes.
        const auto at = start + std::chrono::milliseconds(600 * i);
        // The expected prayer holds for three hits, one from each attacker, and then changes:
        // magic for hits 0 to 2, ranged for hits 3 to 5.
        const std::string expected = prayers[(i / 3) % 2];
        // Four and three share no factor, so the wrong hits move round the attackers: hit 0 is
        // jad-1, hit 4 is jad-2 and hit 8 is jad-3.
        const bool wrong = i % 4 == 0;
        // A wrong hit has the other of the two prayers active. For hit 4, 4 / 3 is 1, so ranged is
        // expected and index (1 + 1) % 2 gives magic. The wave is counted from one: hits 0 to 39
        // are wave 1 and hit 40 opens wave 2.
        detail.prayerImpacts.push_back({.id = "imp" + std::to_string(i),
                                        .attemptID = "bench-attempt",
                                        .eventID = "e" + std::to_string(i),
                                        .occurredAt = at,
                                        .wave = i / 40 + 1,
                                        .source = sources[i % 3],
                                        .attackStyle = expected,
                                        .expectedPrayer = expected,
                                        .activePrayer = wrong ? prayers[(i / 3 + 1) % 2] : expected,
                                        .correct = !wrong});
        // The first hit of a wave also adds a WAVE event and a split, both with the event id and
        // time of that hit. Hit 40 gives ordinal 2 at 24,000 ms.
        if (i % 40 == 0) {
            detail.events.push_back({.id = "r" + std::to_string(i),
                                     .attemptID = "bench-attempt",
                                     .eventID = "e" + std::to_string(i),
                                     .type = "WAVE",
                                     .occurredAt = at,
                                     .payloadJSON = "{}"});
            detail.splits.push_back({.id = "s" + std::to_string(i),
                                     .attemptID = "bench-attempt",
                                     .eventID = "e" + std::to_string(i),
                                     .ordinal = i / 40 + 1,
                                     .label = "",
                                     .elapsedMilliseconds = 600 * i});
        }
    }
    // Builds a definition with a single constant, the window in ticks for that kind. The
    // constant's name is a lookup key, so it has to be spelled as the detector expects it.
    const auto kind = [](std::string id, std::string constant, double value) {
        MistakeKindDef def;
        def.id = std::move(id);
        def.detectorVersion = 1;
        def.constants[constant] = {value, ""};
        return def;
    };
    MistakeDetectionContext context;
    context.profileID = "bench";
    context.attempt = std::move(detail);
    context.kindDefs = MistakeDetectionContext::kindMap({kind("late-switch", "correctionWindowTicks", 3),
                                                         kind("wrong-priority", "cessationTicks", 2),
                                                         kind("transition-miss", "windowTicks", 3)});
    return context;
}

// The argument is the number of hits. The detectors are const and are reused for every pass, so
// their construction is not timed, while freeing the three result lists is.
void BM_PrayerMistakeDetectors(benchmark::State& state) {
    const MistakeDetectionContext context = longAttempt(state.range(0));
    const LateSwitchDetector late("late-switch");
    const WrongPriorityDetector priority("wrong-priority");
    const TransitionMissDetector transition("transition-miss");
    for (auto _ : state) {
        auto events = late.detect(context);
        auto more = priority.detect(context);
        auto last = transition.detect(context);
        benchmark::DoNotOptimize(events.size() + more.size() + last.size());
    }
}
BENCHMARK(BM_PrayerMistakeDetectors)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
