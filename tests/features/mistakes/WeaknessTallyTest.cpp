/*
 * Checks that a tally of mistakes gives the same weakness profile whichever way it came about:
 * from the full events, from grouped counts, or by swapping the events of some attempts in a kept
 * tally. The tests share one history of fights and drills, apply a change both to the tally and to
 * a plain list of events or a second tally, then compare the results. Attempt details live outside
 * the tally and are passed to the profile builder separately, so a test that changes a fight must
 * update both. The last test covers drills whose metrics cannot be parsed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "features/mistakes/WeaknessProfileBuilder.h"
#include "features/mistakes/WeaknessTally.h"
#include "support/WeaknessFixtures.h"

namespace orvane {
namespace {

namespace wf = weakness_fixtures;

// Each kind gets a minOpportunities of 2, so that the gate is the same for all five kinds and
// suits the short history below.
std::vector<MistakeKindDef> tallyKinds() {
    std::vector<MistakeKindDef> kinds;
    for (const char* id : {"late-switch", "wrong-priority", "transition-miss", "ate-through-switch", "combo-death"}) {
        auto kind = wf::kind(id);
        kind.constants["minOpportunities"] = {2.0, ""};
        kinds.push_back(std::move(kind));
    }
    return kinds;
}

// Eight fights a minute apart, fight i with i + 2 wrong hits from two sources
// (the last a death), and ten drills.
struct TallyHistory {
    // The position in this list matches the number in the id, so details[3] is a3.
    std::vector<AttemptDetail> details;
    std::vector<SimResult> results;
    std::vector<MistakeEvent> events;

    TallyHistory() {
        for (int i = 0; i < 8; ++i) {
            // The count i + 2 is at least 2, so taking back() on the next line is valid even for
            // the first fight.
            auto detail = wf::attempt("a" + std::to_string(i), i, i + 2);
            detail.prayerImpacts.back().source = "zek";
            detail.attempt.outcome = i == 7 ? AttemptOutcome::death : AttemptOutcome::completed;
            details.push_back(std::move(detail));
            events.push_back(wf::event("late-switch", "a" + std::to_string(i)));
            // Only a0, a2, a4 and a6 get this second kind, which gives the ranking two kinds with
            // different rates.
            if (i % 2 == 0) {
                events.push_back(wf::event("wrong-priority", "a" + std::to_string(i)));
            }
        }
        for (int i = 0; i < 10; ++i) {
            results.push_back(wf::result("r" + std::to_string(i), i, 3));
            // Drill events carry no attempt id, so replacing attempts must leave them alone.
            events.push_back(wf::event("late-switch", std::nullopt, "r" + std::to_string(i)));
        }
    }
};

// The events left once `attemptIDs` lost theirs and `fresh` came in, as a
// from-scratch read of the store would give them.
std::vector<MistakeEvent> spliced(std::vector<MistakeEvent> events, const std::vector<std::string>& attemptIDs,
                                  const std::vector<MistakeEvent>& fresh) {
    // An event goes when its attempt is listed, even if it names a drill as well. Events without
    // an attempt id stay.
    std::erase_if(events, [&](const MistakeEvent& event) {
        return event.attemptID &&
               std::find(attemptIDs.begin(), attemptIDs.end(), *event.attemptID) != attemptIDs.end();
    });
    events.insert(events.end(), fresh.begin(), fresh.end());
    return events;
}

// A kept tally brought up to date by replacing attempts measures exactly
// what a tally of the final events does, ranks, trends and gates included.
TEST(WeaknessTally, ReplacingAttemptsMatchesATallyFromScratch) {
    struct Case {
        std::string name;
        std::vector<std::string> attemptIDs;
        std::vector<MistakeEvent> fresh;
        // How the touched attempts' details now stand.
        std::function<void(std::vector<AttemptDetail>&)> changeDetails;
        // The encounter the profile is limited to; without a value every fight counts.
        std::optional<std::string> slug;
        // Guards against a case that passes because its change had no effect, or that has an
        // effect where none is due.
        bool changesTheProfile;
    };
    const auto noChange = [](std::vector<AttemptDetail>&) {};
    const std::vector<Case> cases = {
        {"a new fight, newest of all, with its mistakes",
         {"a8"},
         {wf::event("late-switch", "a8"), wf::event("late-switch", "a8"), wf::event("combo-death", "a8")},
         [](std::vector<AttemptDetail>& details) {
             // Position 20 puts this fight after a7, which stands at 7, so it also moves the
             // recent end of the trend.
             auto detail = wf::attempt("a8", 20, 5);
             detail.attempt.outcome = AttemptOutcome::death;
             details.push_back(std::move(detail));
         },
         std::nullopt, true},
        {"a fight growing as its posts arrive: more hits, more mistakes",
         {"a3"},
         {wf::event("late-switch", "a3"), wf::event("late-switch", "a3"), wf::event("late-switch", "a3"),
          wf::event("ate-through-switch", "a3")},
         [](std::vector<AttemptDetail>& details) {
             AttemptPrayerImpact impact;
             impact.source = "xil";
             impact.expectedPrayer = "ranged";
             // a3 starts with 3 + 2 = 5 hits and ends with 7, the new ones from a source it did
             // not have before.
             details[3].prayerImpacts.push_back(impact);
             details[3].prayerImpacts.push_back(impact);
         },
         std::nullopt, true},
        {"a fight whose mistakes are all gone", {"a0", "a2"}, {}, noChange, std::nullopt, true},
        {"an attempt's event that names a drill leaves the drill counts with it",
         {"a5"},
         {wf::event("late-switch", "a5")},
         noChange,
         std::nullopt, true},
        {"an attempt without a detail counts nowhere",
         {"ghost"},
         {wf::event("late-switch", "ghost")},
         noChange,
         std::nullopt,
         false},
        {"one encounter: another boss's fight changes nothing of it",
         {"z1"},
         {wf::event("late-switch", "z1"), wf::event("late-switch", "z1")},
         [](std::vector<AttemptDetail>& details) { details.push_back(wf::attempt("z1", 30, 4, "zulrah")); },
         std::string("inferno"),
         false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Built afresh for each case, since the line below adds to its events.
        TallyHistory history;
        // One of a5's stored events also names a drill.
        history.events.push_back(wf::event("late-switch", "a5", "r4"));
        const auto kinds = tallyKinds();
        WeaknessTally kept(history.events, history.results);
        // Measured once before the change, as a load does.
        const auto before = WeaknessProfileBuilder::build(kept, history.details, kinds, test.slug);

        // A copy, so that the history keeps the state the first profile was measured from.
        auto details = history.details;
        test.changeDetails(details);
        // Everything the kept tally holds for the listed attempts gives way to the fresh events.
        // In the a5 case the event naming r4 leaves too, so the late switches counted for that
        // drill drop from 2 to 1.
        kept.replaceAttempts(test.attemptIDs, test.fresh);
        const auto events = spliced(history.events, test.attemptIDs, test.fresh);

        const auto incremental = WeaknessProfileBuilder::build(kept, details, kinds, test.slug);
        const auto scratch = WeaknessProfileBuilder::build(events, details, history.results, kinds, test.slug);
        EXPECT_EQ(incremental, scratch);
        // Two empty profiles would also be equal, so the comparison above only means something
        // when rows were ranked.
        EXPECT_FALSE(scratch.ranked.empty());
        EXPECT_EQ(incremental != before, test.changesTheProfile);
    }
}

// The events grouped by kind, attempt and drill, as the store counts them.
std::vector<MistakeEventCount> counted(const std::vector<MistakeEvent>& events) {
    // Missing attempt or drill ids are part of the key, so an event of a5 alone and one of a5 with
    // r4 fall into separate groups. The map also hands the groups out in key order, not in the
    // order the events came.
    std::map<std::tuple<std::string, std::optional<std::string>, std::optional<std::string>>, std::int64_t> groups;
    for (const auto& event : events) {
        ++groups[{event.kindID, event.attemptID, event.simResultID}];
    }
    std::vector<MistakeEventCount> counts;
    // Here events is the size of one group and hides the parameter of the same name.
    for (const auto& [key, events] : groups) {
        counts.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), events});
    }
    return counts;
}

// A tally from the store's counts measures what one from the events does,
// also once attempts whose grouped events name drills are replaced.
TEST(WeaknessTally, ATallyFromCountsMatchesOneFromTheEvents) {
    const struct {
        const char* name;
        std::vector<std::string> replaced;
        std::vector<MistakeEvent> fresh;
    } cases[] = {
        {"as loaded", {}, {}},
        {"a fight with three events naming one drill loses them", {"a5"}, {wf::event("late-switch", "a5")}},
        {"a fight re-counted with more events", {"a3"}, wf::events(3, "wrong-priority", "a3")},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TallyHistory history;
        // Three equal events collapse into one count of 3 for a5 and r4. Replacing a5 must take
        // all 3 off the drill, leaving the single event r4 had by itself; taking off one per group
        // would leave 3.
        for (const auto& extra : wf::events(3, "late-switch", "a5", "r4")) {
            history.events.push_back(extra);
        }
        const auto kinds = tallyKinds();
        WeaknessTally fromEvents(history.events, history.results);
        auto fromCounts = WeaknessTally::fromCounts(counted(history.events), history.results);
        fromEvents.replaceAttempts(test.replaced, test.fresh);
        fromCounts.replaceAttempts(test.replaced, test.fresh);
        // Comparing the raw groupings first shows a wrong count even where the profile's rounding
        // or gates might hide it.
        EXPECT_EQ(fromCounts.byAttempt(), fromEvents.byAttempt());
        EXPECT_EQ(fromCounts.byResult(), fromEvents.byResult());
        EXPECT_EQ(WeaknessProfileBuilder::build(fromCounts, history.details, kinds, std::nullopt),
                  WeaknessProfileBuilder::build(fromEvents, history.details, kinds, std::nullopt));
    }
}

// Practice results whose metrics cannot be read count no latencies, as before.
TEST(WeaknessTally, UnreadableDrillMetricsCountNoLatencies) {
    const std::vector<SimResult> results = {
        wf::result("r1", 0, 4),
        SimResult("r0", "p1", "single-jad", "graded", 1, 60'000, 0.5, "not json", wf::kBase),
    };
    // The drill with unreadable metrics stays in the list with zero latencies instead of being
    // dropped. It is passed second but comes out first, so the list does not keep the order of the
    // input.
    const WeaknessTally tally({}, results);
    ASSERT_EQ(tally.drills().size(), 2u);
    EXPECT_EQ(tally.drills()[0].id, "r0");
    EXPECT_EQ(tally.drills()[0].latencyCount, 0);
    EXPECT_EQ(tally.drills()[1].latencyCount, 4);
}

}  // namespace
}  // namespace orvane
