/*
 * Rebuilding mistake events means that the store reads a profile's attempts and drills, passes
 * each to a derivation and replaces the stored findings with what comes back. Most tests use a
 * fake derivation that returns prepared findings and logs the ids it was given, so they can check
 * both what was visited and what was stored. The three numbers in a summary are the attempts
 * visited, the drills visited and the findings returned. Later tests run the shipped derivation
 * through the store's interface, and rebuild single attempts instead of whole profiles.
 */
#include <map>
#include <set>

#include "features/mistakes/MistakeDetectorDerivation.h"
#include "sim/SimResultMetrics.h"
#include "storage/player/PlayerStoreTest.h"

namespace orvane {
namespace {

// Only the low byte of the number is kept, so numbers must stay within 0 to 255; 256 would give
// the same id as 0.
Uuid uuid(int n) {
    Uuid::Bytes bytes{};
    bytes[15] = static_cast<std::uint8_t>(n);
    return Uuid(bytes);
}

// The time is n seconds after the default Instant, so a finding with a higher number is newer.
// Tests that read with a limit of 1 count on this to pick their row.
MistakeEvent finding(int n, const std::string& kind, const std::string& profileID) {
    return {uuid(n),
            profileID,
            kind,
            std::nullopt,
            std::nullopt,
            std::nullopt,
            std::nullopt,
            std::nullopt,
            Instant{} + std::chrono::seconds(n),
            "{}",
            1};
}

// Hands out prepared findings per attempt and per drill, only of the kinds asked for.
class FakeDerivation : public MistakeDerivation {
public:
    std::vector<MistakeEvent> deriveMistakes(const AttemptDetail& attempt,
                                             const std::vector<MistakeKindDef>& kinds) const override {
        // Logged before the lookup, so an attempt without prepared findings still shows up in the
        // visiting order.
        seen.push_back(attempt.attempt.id);
        return ofKinds(byAttempt, attempt.attempt.id, kinds);
    }
    std::vector<MistakeEvent> deriveMistakes(const SimResult& drill,
                                             const std::vector<MistakeKindDef>& kinds) const override {
        seen.push_back(drill.id());
        return ofKinds(byDrill, drill.id(), kinds);
    }

    std::map<std::string, std::vector<MistakeEvent>> byAttempt;
    std::map<std::string, std::vector<MistakeEvent>> byDrill;
    // Mutable because both derive methods are const in the interface, yet have to log their calls.
    // A test that rebuilds twice clears it in between if it checks the second run.
    mutable std::vector<std::string> seen;

private:
    // An id with no prepared findings gives an empty list, and so does an empty list of kinds. The
    // findings keep their prepared order.
    static std::vector<MistakeEvent> ofKinds(const std::map<std::string, std::vector<MistakeEvent>>& findings,
                                             const std::string& id, const std::vector<MistakeKindDef>& kinds) {
        std::vector<MistakeEvent> events;
        const auto found = findings.find(id);
        if (found == findings.end()) {
            return events;
        }
        for (const auto& event : found->second) {
            if (std::any_of(kinds.begin(), kinds.end(), [&](const auto& kind) { return kind.id == event.kindID; })) {
                events.push_back(event);
            }
        }
        return events;
    }
};

// The attempt a-new and the drills d1 and d3 have no prepared findings, so the summaries show that
// they are counted all the same. The three drills share one time, which leaves their order to the
// id.
class MistakeRebuildTest : public testing::PlayerStoreTest {
protected:
    MistakeRebuildTest() {
        addProfile("p1");
        addProfile("p2");
        attempt("a-old", "p1", "2025-01-01T00:00:00.000Z");
        attempt("a-new", "p1", "2025-01-02T00:00:00.000Z");
        attempt("a-p2", "p2", "2025-01-03T00:00:00.000Z");
        for (const auto* id : {"d1", "d2", "d3"}) {
            store->saveSimResult(
                SimResult(id, "p1", "jad-waves", "graded", 1, 1000, 0.5, "{}", at("2025-01-05T00:00:00Z")));
        }
        derivation.byAttempt["a-old"] = {finding(1, "late-prayer", "p1"), finding(2, "wrong-prayer", "p1")};
        derivation.byAttempt["a-p2"] = {finding(3, "late-prayer", "p2")};
        derivation.byDrill["d2"] = {finding(4, "wrong-prayer", "p1")};
    }
    void attempt(const std::string& id, const std::string& profileID, const std::string& startedAt) {
        run("INSERT INTO attempt (id, profile_id, encounter_slug, started_at, outcome, source) VALUES ('" + id +
            "', '" + profileID + "', 'inferno', '" + startedAt + "', 'death', 'dink')");
    }
    // A set drops the order and any repeats, so it answers only which rows exist. The limit of 100
    // is far above what these tests store.
    std::set<int> stored(const std::string& profileID) {
        std::set<int> numbers;
        for (const auto& event : store->fetchMistakeEvents(profileID, std::nullopt, 100)) {
            numbers.insert(event.id.bytes()[15]);
        }
        return numbers;
    }
    // FakeDerivation looks only at the id of a kind; the other fields are fillers.
    static std::vector<MistakeKindDef> kinds(std::initializer_list<const char*> ids) {
        std::vector<MistakeKindDef> kinds;
        for (const auto* id : ids) {
            kinds.push_back({id, id, "", 1, MistakeSourceGrade::synced, std::nullopt, {}, {}});
        }
        return kinds;
    }

    FakeDerivation derivation;
};

TEST_F(MistakeRebuildTest, RebuildsEveryProfileWithExactCounts) {
    const auto summary = store->rebuildMistakeEvents(std::nullopt, kinds({"late-prayer", "wrong-prayer"}), derivation);
    // No profile was named, so both are rebuilt: two attempts of p1 and one of p2, three drills,
    // and 2 + 1 + 1 findings.
    EXPECT_EQ(summary, (MistakeBackfillSummary{3, 3, 4}));
    EXPECT_EQ(stored("p1"), (std::set<int>{1, 2, 4}));
    EXPECT_EQ(stored("p2"), (std::set<int>{3}));
    // Attempts newest first, then the drills newest first (equal times: descending id).
    EXPECT_EQ(derivation.seen, (std::vector<std::string>{"a-new", "a-old", "d3", "d2", "d1", "a-p2"}));
}

TEST_F(MistakeRebuildTest, ReplacesKindsNoLongerFoundAndLeavesOtherProfilesAlone) {
    store->rebuildMistakeEvents(std::nullopt, kinds({"late-prayer", "wrong-prayer"}), derivation);
    // This event's kind is not asked for below, and its version is not the one the findings carry.
    // It must still go, because the rebuild replaces the events of the profile whatever their
    // kind.
    auto stale = finding(9, "retired-kind", "p1");
    stale.detectorVersion = 7;
    store->upsertMistakeEvents({stale});

    const auto summary = store->rebuildMistakeEvents(std::string("p1"), kinds({"late-prayer"}), derivation);
    // Both attempts and all three drills of p1 are visited, but only finding 1 is a late prayer.
    // Findings 2 and 4 are of the other kind and leave the table along with 9.
    EXPECT_EQ(summary, (MistakeBackfillSummary{2, 3, 1}));
    EXPECT_EQ(stored("p1"), (std::set<int>{1}));
    EXPECT_EQ(stored("p2"), (std::set<int>{3}));
}

TEST_F(MistakeRebuildTest, ObserversHearOfARebuildOnlyWhenItChangedRows) {
    auto changes = store->observeChanges();
    changes->tryNext();
    const auto all = kinds({"late-prayer", "wrong-prayer"});

    const auto first = store->rebuildMistakeEvents(std::string("p1"), all, derivation);
    // Three findings are written, yet observers get a single notice for the whole rebuild.
    EXPECT_TRUE(changes->tryNext());
    EXPECT_EQ(changes->tryNext(), std::nullopt);

    const auto again = store->rebuildMistakeEvents(std::string("p1"), all, derivation);
    // The summary counts what was derived and not what was written, so a run that changes no rows
    // reports the same numbers.
    EXPECT_EQ(again, first);
    EXPECT_EQ(changes->tryNext(), std::nullopt);

    // A finding whose evidence changed is a change, even under the same id.
    derivation.byDrill["d2"].front().evidenceJSON = R"({"late":true})";
    store->rebuildMistakeEvents(std::string("p1"), all, derivation);
    EXPECT_TRUE(changes->tryNext());
    EXPECT_EQ(changes->tryNext(), std::nullopt);
    // Findings 2 and 4 both have this kind; the limit of 1 picks 4, the newer one, which is the
    // finding of drill d2.
    EXPECT_EQ(store->fetchMistakeEvents("p1", std::string("wrong-prayer"), 1).front().evidenceJSON, R"({"late":true})");
}

TEST_F(MistakeRebuildTest, AProfileWithNothingToDeriveLosesItsEvents) {
    store->saveMistakeEvents({finding(5, "late-prayer", "p2")});
    // This was the only attempt of p2, and p2 has no drills, so nothing is derived. The stored
    // event has no link to an attempt and can go only by the rebuild clearing the profile.
    run("DELETE FROM attempt WHERE profile_id = 'p2'");
    EXPECT_EQ(store->rebuildMistakeEvents(std::string("p2"), kinds({"late-prayer"}), derivation),
              (MistakeBackfillSummary{0, 0, 0}));
    EXPECT_TRUE(stored("p2").empty());
    // An unknown profile is not an error; it gives a summary of zeros.
    EXPECT_EQ(store->rebuildMistakeEvents(std::string("nobody"), kinds({"late-prayer"}), derivation),
              (MistakeBackfillSummary{0, 0, 0}));
}

TEST_F(MistakeRebuildTest, RepeatedFindingsLeaveOneRowButCountTwice) {
    derivation.byAttempt["a-new"] = {finding(6, "late-prayer", "p1")};
    derivation.byDrill["d1"] = {finding(6, "late-prayer", "p1")};
    // The tick is the only difference between the two findings with id 6, and so tells which one
    // was kept.
    derivation.byDrill["d1"].front().tick = 12;
    const auto summary = store->rebuildMistakeEvents(std::string("p1"), kinds({"late-prayer"}), derivation);
    // Finding 1 from a-old plus finding 6 twice makes three, while the table ends up with two
    // rows.
    EXPECT_EQ(summary.eventsUpserted, 3);
    EXPECT_EQ(stored("p1"), (std::set<int>{1, 6}));
    // Written in order, so the drill's finding is the one kept.
    EXPECT_EQ(store->fetchMistakeEvents("p1", std::nullopt, 1).front().tick, 12);

    auto changes = store->observeChanges();
    changes->tryNext();
    // The attempt's version of finding 6 differs from the stored row, but the drill's version
    // overrides it again. The end result is unchanged, so observers must hear nothing.
    store->rebuildMistakeEvents(std::string("p1"), kinds({"late-prayer"}), derivation);
    EXPECT_EQ(changes->tryNext(), std::nullopt);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// The shipped detectors through the store's capability, as the model reaches them.
TEST_F(MistakeRebuildTest, TheShippedDerivationStoresLateDrillSwitchesThroughTheCapability) {
    // The metrics are encoded by the product's own type, so the derivation reads the same JSON
    // shape as for a real drill. The three values lead to two findings, both linked to this drill.
    store->saveSimResult(SimResult("late", "p2", "jad-waves", "graded", 1, 1000, 0.5,
                                   SimResultMetrics::make({1500, 200, 1800}, 0, 0, 0).encodeJSONString(),
                                   at("2025-01-06T00:00:00Z")));
    PlayerDatabase& database = *store;
    MistakeEventStore* events = database.mistakeEventStore();
    // The interface hands out a pointer, so the test stops here if it is null, before the calls
    // below would use it.
    ASSERT_NE(events, nullptr);
    const MistakeDetectorDerivation shipped;
    // An empty list of kinds still yields both findings here, whereas FakeDerivation would return
    // none for it.
    EXPECT_EQ(events->rebuildMistakeEvents(std::string("p2"), {}, shipped), (MistakeBackfillSummary{1, 1, 2}));
    EXPECT_EQ(events->fetchMistakeEventsForSimResult("late").size(), 2u);
    // The second run replaces the two rows; if it added to them, the read below would find four.
    EXPECT_EQ(events->rebuildMistakeEvents(std::string("p2"), {}, shipped), (MistakeBackfillSummary{1, 1, 2}));
    EXPECT_EQ(events->fetchMistakeEvents("p2", std::nullopt, 10).size(), 2u);
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// Sets the attempt link that finding() leaves empty. A rebuild of single attempts needs it to tell
// which stored rows belong to the attempt.
MistakeEvent attemptFinding(int n, const std::string& kind, const std::string& attemptID) {
    auto event = finding(n, kind, "p1");
    event.attemptID = attemptID;
    return event;
}

// After a telemetry post only the attempts it touched are derived again.
TEST_F(MistakeRebuildTest, OnlyTheGivenAttemptsAreDerivedAndReplaced) {
    derivation.byAttempt["a-old"] = {attemptFinding(1, "late-prayer", "a-old")};
    derivation.byAttempt["a-new"] = {attemptFinding(2, "late-prayer", "a-new")};
    derivation.byDrill["d2"] = {finding(4, "late-prayer", "p1")};
    const auto all = kinds({"late-prayer"});
    store->rebuildMistakeEvents(std::string("p1"), all, derivation);
    derivation.seen.clear();

    derivation.byAttempt["a-new"] = {attemptFinding(5, "late-prayer", "a-new")};
    // A trap for a rebuild that does too much: if a-old were derived again, it would now yield
    // nothing and finding 1 would vanish.
    derivation.byAttempt["a-old"] = {};
    auto changes = store->observeChanges();
    changes->tryNext();
    // One attempt is visited, no drill, and one finding comes back: 5 takes the place of 2.
    EXPECT_EQ(store->rebuildMistakeEventsForAttempts({"a-new"}, all, derivation), (MistakeBackfillSummary{1, 0, 1}));
    EXPECT_EQ(derivation.seen, (std::vector<std::string>{"a-new"}));
    // a-old keeps its stale finding: it was not asked for.
    EXPECT_EQ(stored("p1"), (std::set<int>{1, 4, 5}));
    EXPECT_TRUE(changes->tryNext());

    // Unchanged findings write nothing and tell no observer.
    store->rebuildMistakeEventsForAttempts({"a-new"}, all, derivation);
    EXPECT_EQ(changes->tryNext(), std::nullopt);

    // An attempt that is gone loses its findings; the drill's stay.
    run("DELETE FROM attempt WHERE id = 'a-new'");
    // Neither id has an attempt row now. They are left out of the count and do not make the call
    // fail.
    EXPECT_EQ(store->rebuildMistakeEventsForAttempts({"a-new", "missing"}, all, derivation),
              (MistakeBackfillSummary{0, 0, 0}));
    EXPECT_EQ(stored("p1"), (std::set<int>{1, 4}));
}

TEST_F(MistakeRebuildTest, TelemetryEventIDsLeadToTheirAttemptsOnce) {
    // The id column and the event_id column hold different values, and the lookup below goes by
    // event_id.
    run("INSERT INTO attempt_event (id, attempt_id, event_id, type, occurred_at, payload_json) VALUES "
        "('e1', 'a-old', 'tele-1', 'WAVE', '2025-01-01T00:00:00.000Z', '{}'), "
        "('e2', 'a-new', 'tele-2', 'WAVE', '2025-01-02T00:00:00.000Z', '{}'), "
        "('e3', 'a-old', 'tele-3', 'DEATH', '2025-01-01T00:01:00.000Z', '{}')");
    // tele-3 leads to a-old, the unknown id is skipped, tele-2 adds a-new, and tele-1 leads to
    // a-old again, which is not repeated. Sorting by attempt id would put a-new first.
    EXPECT_EQ(store->attemptIDsForTelemetryEvents({"tele-3", "unknown", "tele-2", "tele-1"}),
              (std::vector<std::string>{"a-old", "a-new"}));
    EXPECT_TRUE(store->attemptIDsForTelemetryEvents({}).empty());
}

}  // namespace
}  // namespace orvane
