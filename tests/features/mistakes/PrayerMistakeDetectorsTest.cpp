/*
 * Checks three detectors that read the prayer hits of one recorded attempt and turn wrong ones
 * into mistake events. A test builds hits with hitAt, wraps them with prayerContext, which also
 * supplies each detector's tick window, and runs detect. The flagged helper maps events back to
 * hits through their ids. The late-switch detector looks for a correction that follows, the
 * wrong-priority one for another attacker's hit that follows, and the transition one for a
 * boundary shortly before. Distances are in ticks of 600 ms, rounded, so the millisecond values in
 * the cases sit around that unit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "features/mistakes/LateSwitchDetector.h"
#include "features/mistakes/MistakeTicks.h"
#include "features/mistakes/PrayerDetectorSupport.h"
#include "features/mistakes/TransitionMissDetector.h"
#include "features/mistakes/WrongPriorityDetector.h"
#include "foundation/Json.h"

namespace orvane {
namespace {

// A fixed instant rather than the clock, so the time and tick expectations hold on each run.
const Instant prayerStart{std::chrono::seconds(1'760'000'000)};

// With 600 ms to a tick, an offset of 1200 is two ticks after the start; a negative offset falls
// before it.
Instant afterStart(std::int64_t ms) { return prayerStart + std::chrono::milliseconds(ms); }

// A hit `ms` after the start; "wrong" hits had `active` up against `expected`.
AttemptPrayerImpact hitAt(std::string id, std::int64_t ms, std::string source, std::optional<std::string> expected,
                          std::optional<std::string> active, bool correct, std::optional<std::int64_t> wave = 1) {
    AttemptPrayerImpact impact;
    impact.id = std::move(id);
    // The same id as the attempt in prayerContext, which flagged also passes when it recomputes
    // event ids.
    impact.attemptID = "a1";
    impact.occurredAt = afterStart(ms);
    // Defaults to 1; nullopt makes a hit without a wave, which changes the transition evidence.
    impact.wave = wave;
    impact.source = std::move(source);
    impact.expectedPrayer = std::move(expected);
    impact.activePrayer = std::move(active);
    impact.correct = correct;
    return impact;
}

// The constant's name is a parameter because each detector reads its window under a different one.
// Version 2 is expected back on the events.
MistakeKindDef prayerKind(const std::string& id, const std::string& constant, double value) {
    MistakeKindDef kind;
    kind.id = id;
    kind.detectorVersion = 2;
    kind.sourceGrade = MistakeSourceGrade::inferred;
    kind.constants[constant] = {value, ""};
    return kind;
}

// One window value goes to all three kinds, each under the name its detector looks up, so a single
// context can serve whichever detector a test runs.
std::vector<MistakeKindDef> prayerKinds(double window) {
    return {prayerKind("late-switch", "correctionWindowTicks", window),
            prayerKind("wrong-priority", "cessationTicks", window),
            prayerKind("transition-miss", "windowTicks", window)};
}

// Splits and events matter for wave boundaries, so tests that need none leave them out. The
// impacts keep the order given here, and a later test reaches into them by index.
MistakeDetectionContext prayerContext(std::vector<AttemptPrayerImpact> impacts, double window = 2,
                                      std::vector<AttemptSplit> splits = {},
                                      std::vector<AttemptEventRecord> events = {}) {
    AttemptDetail detail;
    detail.attempt.id = "a1";
    detail.attempt.profileID = "p1";
    detail.attempt.encounterSlug = "fight-caves";
    detail.attempt.startedAt = prayerStart;
    detail.prayerImpacts = std::move(impacts);
    detail.splits = std::move(splits);
    detail.events = std::move(events);
    MistakeDetectionContext context;
    context.profileID = "p1";
    context.attempt = std::move(detail);
    context.kindDefs = MistakeDetectionContext::kindMap(prayerKinds(window));
    return context;
}

// The impacts the detector flagged, by impact id.
std::vector<std::string> flagged(const MistakeDetector& detector, const MistakeDetectionContext& context) {
    std::vector<std::string> impacts;
    for (const MistakeEvent& event : detector.detect(context)) {
        for (const auto& impact : context.attempt->prayerImpacts) {
            // An event id is derived from the kind, the attempt id and the impact id, so
            // recomputing it for each impact shows which one the event came from. The dereferences
            // need an attempt and the detector's kind in the context, but they are reached only
            // once there is an event, so a context that yields none can lack them.
            if (PrayerDetectorSupport::deterministicID(*context.kind(detector.kindID()), "a1", impact.id) == event.id) {
                impacts.push_back(impact.id);
            }
        }
    }
    return impacts;
}

using ImpactIds = std::vector<std::string>;

// The id texts are pinned literals: the same attempt and impact under two kinds must give two
// different ids, and a change in how they are derived shows here.
TEST(PrayerMistakeSupport, IdsTicksAndOrder) {
    EXPECT_EQ(PrayerDetectorSupport::deterministicID(prayerKind("late-switch", "w", 1), "a1", "imp1").text(),
              "b91e2e9b-1b28-54d3-85c1-83d93141bce7");
    EXPECT_EQ(PrayerDetectorSupport::deterministicID(prayerKind("wrong-priority", "w", 1), "a1", "imp1").text(),
              "b36d0b43-374d-546d-ab31-7184a697db64");
    // A gap is divided by 600 and rounded to the nearest tick, with halves going away from zero:
    // 300 ms is 0.5 and gives 1, 299 gives 0, 900 is 1.5 and gives 2, and -300 gives -1.
    const std::pair<std::int64_t, std::int64_t> ticks[] = {{800, 1}, {1000, 2}, {200, 0},   {300, 1},
                                                           {900, 2}, {299, 0},  {-300, -1}, {-299, 0}};
    for (const auto& [gap, expected] : ticks) {
        EXPECT_EQ(MistakeTicks::between(prayerStart, afterStart(gap)), expected) << gap;
    }
    // The difference, 1 minus the smallest int64, does not fit in 64 bits, so the result is
    // nullopt instead of an overflowed number.
    EXPECT_EQ(MistakeTicks::between(std::numeric_limits<std::int64_t>::min(), 1), std::nullopt);
    // Sub-millisecond parts are dropped first, so 299.9 ms is still under half a tick.
    EXPECT_EQ(MistakeTicks::between(prayerStart, afterStart(299) + std::chrono::microseconds(900)), 0);

    const auto ordered = PrayerDetectorSupport::ordered(
        {hitAt("late", 600, "x", {}, {}, false), hitAt("b", 0, "x", {}, {}, false), hitAt("a", 0, "x", {}, {}, false)});
    // Hits are sorted by time, and those at one instant keep the order in which they were listed.
    // That b stays ahead of a shows that the id does not break the tie.
    EXPECT_EQ(ordered[0].id, "b");
    EXPECT_EQ(ordered[1].id, "a");
    EXPECT_EQ(ordered[2].id, "late");
}

// Starts from a context that does give an event and takes one thing away at a time, so an empty
// result can be put down to that one thing.
TEST(PrayerMistakeDetectors, NothingWithoutAttemptKindUsableConstantOrImpacts) {
    const LateSwitchDetector late("late-switch");
    const WrongPriorityDetector priority("wrong-priority");
    const TransitionMissDetector transition("transition-miss");
    // Each of these impact lists gives one event per detector with a window of 2.
    const std::vector<AttemptPrayerImpact> busy = {hitAt("w", 600, "jad-1", "magic", "ranged", false),
                                                   hitAt("x", 1200, "jad-2", "ranged", "ranged", true),
                                                   hitAt("y", 1800, "jad-1", "magic", "magic", true)};
    // A wave starts at the attempt's start, a tick before "w".
    const std::vector<AttemptSplit> start = {
        {.id = "s1", .attemptID = "a1", .eventID = "none", .ordinal = 1, .label = "Wave 1", .elapsedMilliseconds = 0}};
    const auto busyContext = [&](double window) { return prayerContext(busy, window, start); };
    // The casts give the braced list one element type; it could not be deduced from pointers to
    // three different classes.
    for (const MistakeDetector* detector :
         {static_cast<const MistakeDetector*>(&late), static_cast<const MistakeDetector*>(&priority),
          static_cast<const MistakeDetector*>(&transition)}) {
        // All three detectors have a reason to flag w: y corrects jad-1 two ticks later, x is
        // jad-2's hit one tick later expecting the ranged prayer that was up, and the wave at
        // elapsed 0 began one tick earlier.
        EXPECT_EQ(flagged(*detector, busyContext(2)), ImpactIds{"w"}) << detector->kindID();
        MistakeDetectionContext drill = busyContext(2);
        drill.attempt.reset();
        EXPECT_TRUE(detector->detect(drill).empty()) << detector->kindID();
        MistakeDetectionContext noKind = busyContext(2);
        noKind.kindDefs.erase(detector->kindID());
        EXPECT_TRUE(detector->detect(noKind).empty()) << detector->kindID();
        MistakeDetectionContext noConstant = busyContext(2);
        // The kind itself stays in the map, so this differs from the step above: the detector
        // finds its definition but no window in it.
        noConstant.kindDefs[detector->kindID()].constants.clear();
        EXPECT_TRUE(detector->detect(noConstant).empty()) << detector->kindID();
        // These values have no integer equivalent, and converting such a double to an integer is
        // undefined in C++, so the window has to be checked before it becomes a whole number of
        // ticks.
        for (const double unusable : {1e300, std::nan(""), -1e300}) {
            EXPECT_TRUE(detector->detect(busyContext(unusable)).empty()) << detector->kindID() << unusable;
        }
        EXPECT_TRUE(detector->detect(prayerContext({})).empty()) << detector->kindID();
    }
}

// A wrong hit that names an expected prayer is flagged when a later correct hit from the same
// attacker on that prayer comes no more than W ticks after it. Hits in between on another prayer
// or from another attacker are passed over. "Later" means position in the time-ordered list, so
// two hits at one instant are told apart by the order in which they were listed.
TEST(PrayerMistakeLateSwitch, CorrectionsWithinTheWindow) {
    struct Case {
        const char* name;
        std::vector<AttemptPrayerImpact> impacts;
        double window;
        ImpactIds flagged;
    };
    // Magic was expected with ranged up, so the correction to look for is a jad-1 hit on magic.
    const auto wrong = [](std::int64_t ms) { return hitAt("w", ms, "jad-1", "magic", "ranged", false); };
    // With W = 2, a correction at 1200 ms is 2 ticks on and counts, while 1800 ms is 3 and does
    // not. A window of 2.9 loses its fraction; rounding it to 3 would let the 1800 ms case
    // through. With a window of 0, a correction 200 ms on still counts, since 200 ms rounds to 0
    // ticks.
    const Case cases[] = {
        {"corrected exactly W ticks later", {wrong(0), hitAt("c", 1200, "jad-1", "magic", "magic", true)}, 2, {"w"}},
        {"W + 1 ticks later", {wrong(0), hitAt("c", 1800, "jad-1", "magic", "magic", true)}, 2, {}},
        {"a window of 2.9 acts as 2", {wrong(0), hitAt("c", 1800, "jad-1", "magic", "magic", true)}, 2.9, {}},
        {"another attacker's correct hit", {wrong(0), hitAt("c", 600, "jad-2", "magic", "magic", true)}, 2, {}},
        {"a correct hit on another prayer, then the expected one",
         {wrong(0), hitAt("r", 600, "jad-1", "ranged", "ranged", true),
          hitAt("c", 1200, "jad-1", "magic", "magic", true)},
         2,
         {"w"}},
        {"same tick with a window of 0", {wrong(0), hitAt("c", 200, "jad-1", "magic", "magic", true)}, 0, {"w"}},
        {"no expected prayer",
         {hitAt("w", 0, "jad-1", {}, "ranged", false), hitAt("c", 600, "jad-1", "magic", "magic", true)},
         2,
         {}},
        {"the last impact", {hitAt("c", 0, "jad-1", "magic", "magic", true), wrong(600)}, 2, {}},
        {"same instant: the one listed first comes first",
         {hitAt("c", 0, "jad-1", "magic", "magic", true), wrong(0)},
         2,
         {}},
        {"same instant, correction listed after", {wrong(0), hitAt("c", 0, "jad-1", "magic", "magic", true)}, 2, {"w"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(flagged(LateSwitchDetector("late-switch"), prayerContext(c.impacts, c.window)), c.flagged) << c.name;
    }
}

// A wrong hit is flagged when a different attacker's hit follows by at least one tick and at most
// W, here with ranged, the prayer that was up, as its expected prayer. Whether that second hit was
// itself correct does not matter: the one at exactly W ticks is marked false and still counts. The
// lower bound of one tick is why a window of 0 can match nothing.
TEST(PrayerMistakeWrongPriority, TheOtherAttackersHitThatFollowed) {
    struct Case {
        const char* name;
        std::vector<AttemptPrayerImpact> impacts;
        double window;
        ImpactIds flagged;
        std::string prayedAgainst;
    };
    // Placed at 600 ms rather than 0, which leaves room for a case to put the other attacker's hit
    // before it.
    const auto wrong = [] { return hitAt("w", 600, "jad-1", "magic", "ranged", false); };
    // Times count from w at 600 ms: 700 is 0 ticks on, 1800 is 2 and 2400 is 3. The earliest
    // candidate wins, so jad-3 at 1200 beats jad-0 at 1800 despite the names. At one instant the
    // source name decides, so jad-2 beats jad-3 although it is listed second.
    const Case cases[] = {
        {"same tick does not count", {wrong(), hitAt("o", 700, "jad-2", "ranged", "ranged", true)}, 2, {}, ""},
        {"before the wrong hit does not count", {hitAt("o", 0, "jad-2", "ranged", "ranged", true), wrong()}, 2, {}, ""},
        {"exactly W ticks after", {wrong(), hitAt("o", 1800, "jad-2", "ranged", "ranged", false)}, 2, {"w"}, "jad-2"},
        {"W + 1 ticks after", {wrong(), hitAt("o", 2400, "jad-2", "ranged", "ranged", true)}, 2, {}, ""},
        {"a window of 0 finds nothing", {wrong(), hitAt("o", 1200, "jad-2", "ranged", "ranged", true)}, 0, {}, ""},
        {"the same attacker never counts", {wrong(), hitAt("o", 1200, "jad-1", "ranged", "ranged", true)}, 2, {}, ""},
        {"the earliest candidate wins",
         {wrong(), hitAt("late", 1800, "jad-0", "ranged", "ranged", true),
          hitAt("early", 1200, "jad-3", "ranged", "ranged", true)},
         2,
         {"w"},
         "jad-3"},
        {"at one instant the source that sorts first",
         {wrong(), hitAt("z", 1200, "jad-3", "ranged", "ranged", true),
          hitAt("y", 1200, "jad-2", "ranged", "ranged", true)},
         2,
         {"w"},
         "jad-2"},
        {"no active prayer",
         {hitAt("w", 600, "jad-1", "magic", {}, false), hitAt("o", 1200, "jad-2", "ranged", "ranged", true)},
         2,
         {},
         ""},
    };
    for (const Case& c : cases) {
        const auto context = prayerContext(c.impacts, c.window);
        EXPECT_EQ(flagged(WrongPriorityDetector("wrong-priority"), context), c.flagged) << c.name;
        const auto events = WrongPriorityDetector("wrong-priority").detect(context);
        // Cases that expect no event leave prayedAgainst empty, so there is evidence to compare
        // only when something was found.
        if (!events.empty()) {
            EXPECT_EQ(events[0].evidenceJSON,
                      R"({"prayedAgainstSource":")" + c.prayedAgainst + R"(","source":"jad-1","wave":1})")
                << c.name;
        }
    }
}

// A wrong hit is flagged when a boundary lies one to W ticks before it. Boundaries come from two
// places: the start of a wave, and the last hit of another attacker, which is taken as its death.
// The evidence names the nearer one, and a tie goes to the wave.
TEST(PrayerMistakeTransitionMiss, WaveStartsAndAttackerDeaths) {
    struct Case {
        const char* name;
        std::vector<AttemptPrayerImpact> impacts;
        std::vector<AttemptSplit> splits;
        ImpactIds flagged;
        std::string boundary;
    };
    // A split finds this record through eventID, which places the start of wave 2 at 6000 ms.
    const std::vector<AttemptEventRecord> events = {{.id = "e",
                                                     .attemptID = "a1",
                                                     .eventID = "wave-2",
                                                     .type = "WAVE",
                                                     .occurredAt = afterStart(6000),
                                                     .payloadJSON = ""}};
    // Has no elapsed time, so its start can come from the wave-2 event alone.
    const AttemptSplit wave2{.id = "s2",
                             .attemptID = "a1",
                             .eventID = "wave-2",
                             .ordinal = 2,
                             .label = "Wave 2",
                             .elapsedMilliseconds = std::nullopt};
    // No event is called "gone", so the start is the attempt's start plus 12000 ms, one tick
    // before the hit at 12600.
    const AttemptSplit fallback{.id = "s3",
                                .attemptID = "a1",
                                .eventID = "gone",
                                .ordinal = 3,
                                .label = "Wave 3",
                                .elapsedMilliseconds = 12000};
    // With no event and no elapsed time it must add no boundary. Treating the missing time as zero
    // would put a wave at the attempt's start and flag the hit at 600 ms, one tick later.
    const AttemptSplit neither{.id = "s4",
                               .attemptID = "a1",
                               .eventID = "gone",
                               .ordinal = 4,
                               .label = "Wave 4",
                               .elapsedMilliseconds = std::nullopt};
    const auto wrong = [](std::int64_t ms) { return hitAt("w", ms, "jad-1", "magic", "ranged", false); };
    // The window is 2 ticks throughout. In the tie, the wave and jad-2's last hit are both at
    // 6000, 1 tick before 6600. In the last case the wave is 2 ticks before 7200 and jad-2's hit
    // at 6600 is 1, so the death is reported. An attacker's own earlier hit gives no boundary, as
    // the one-attacker case shows.
    const Case cases[] = {
        {"same tick as a wave start", {wrong(6000)}, {wave2}, {}, ""},
        {"one tick after a wave start", {wrong(6600)}, {wave2}, {"w"}, "wave"},
        {"a split without its event falls back to start + elapsed", {wrong(12600)}, {fallback}, {"w"}, "wave"},
        {"a split with neither gives no boundary", {wrong(600)}, {neither}, {}, ""},
        {"one attacker and no splits", {hitAt("c", 0, "jad-1", "magic", "magic", true), wrong(600)}, {}, {}, ""},
        {"another attacker's last hit",
         {hitAt("d", 6000, "jad-2", "ranged", "ranged", true), wrong(7200)},
         {},
         {"w"},
         "attacker-death"},
        {"equal distance reports the wave",
         {hitAt("d", 6000, "jad-2", "ranged", "ranged", true), wrong(6600)},
         {wave2},
         {"w"},
         "wave"},
        {"the nearer boundary wins",
         {hitAt("d", 6600, "jad-2", "ranged", "ranged", true), wrong(7200)},
         {wave2},
         {"w"},
         "attacker-death"},
    };
    for (const Case& c : cases) {
        const auto context = prayerContext(c.impacts, 2, c.splits, events);
        EXPECT_EQ(flagged(TransitionMissDetector("transition-miss"), context), c.flagged) << c.name;
        const auto found = TransitionMissDetector("transition-miss").detect(context);
        if (!found.empty()) {
            // Parsed rather than compared as text, since the boundary is the one key of interest
            // here; the next test compares the full layout.
            EXPECT_EQ(nlohmann::json::parse(found[0].evidenceJSON).at("boundary"), c.boundary) << c.name;
        }
    }
}

TEST(PrayerMistakeDetectors, EventsAndEvidence) {
    // "w" is a late switch, a wrong priority and a transition miss at once.
    auto context = prayerContext(
        {hitAt("d", 0, "jad-3", "magic", "magic", true), hitAt("w", 900, "a/b", "magic", "ranged", false, std::nullopt),
         hitAt("x", 1500, "jad-2", "ranged", "ranged", true), hitAt("y", 1500, "a/b", "magic", "magic", true)});
    // The correction is y, from the same attacker a/b and 600 ms after w, which is 1 tick.
    const auto late = LateSwitchDetector("late-switch").detect(context);
    ASSERT_EQ(late.size(), 1U);
    const MistakeEvent& event = late[0];
    EXPECT_EQ(event.id, PrayerDetectorSupport::deterministicID(*context.kind("late-switch"), "a1", "w"));
    EXPECT_EQ(event.profileID, "p1");
    EXPECT_EQ(event.kindID, "late-switch");
    EXPECT_EQ(event.attemptID, "a1");
    EXPECT_EQ(event.simResultID, std::nullopt);
    EXPECT_EQ(event.encounterSlug, "fight-caves");
    EXPECT_EQ(event.wave, std::nullopt);
    EXPECT_EQ(event.tick, 2);  // 1.5 ticks rounds away from zero
    EXPECT_EQ(event.at, afterStart(900));
    EXPECT_EQ(event.detectorVersion, 2);
    // Compared as whole text: the keys come in alphabetical order and the slash in a/b is not
    // escaped.
    EXPECT_EQ(event.evidenceJSON,
              R"({"activePrayer":"ranged","correctedByNext":true,"expectedPrayer":"magic","source":"a/b"})");

    // The boundary is jad-3's last hit at 0 ms, 1.5 ticks before w and rounded to 2, which is just
    // inside the window. jad-2's last hit comes after w and cannot serve.
    const auto transition = TransitionMissDetector("transition-miss").detect(context);
    ASSERT_EQ(transition.size(), 1U);
    EXPECT_EQ(transition[0].evidenceJSON,
              R"({"activePrayer":"ranged","boundary":"attacker-death","expectedPrayer":"magic"})");
    // Index 1 is w. Without a wave the evidence leaves the key out, as above; with one it is
    // written as a number.
    context.attempt->prayerImpacts[1].wave = 4;
    EXPECT_EQ(TransitionMissDetector("transition-miss").detect(context)[0].evidenceJSON,
              R"({"activePrayer":"ranged","boundary":"attacker-death","expectedPrayer":"magic","wave":4})");

    // The same attempt twice gives the same events; kinds never share an id.
    const auto priority = WrongPriorityDetector("wrong-priority").detect(context);
    ASSERT_EQ(priority.size(), 1U);
    EXPECT_EQ(priority, WrongPriorityDetector("wrong-priority").detect(context));
    EXPECT_NE(priority[0].id, late[0].id);

    // Telemetry that is not UTF-8 still gives its event, with "{}".
    context.attempt->prayerImpacts[1].source = "bad\xff";
    // Index 3 is y, and it has to change along with w. Corrections are matched by attacker, so a
    // new source on w alone would leave it without a correction and there would be no event to
    // look at.
    context.attempt->prayerImpacts[3].source = "bad\xff";
    const auto broken = LateSwitchDetector("late-switch").detect(context);
    ASSERT_EQ(broken.size(), 1U);
    EXPECT_EQ(broken[0].evidenceJSON, "{}");
}

}  // namespace
}  // namespace orvane
