/*
 * Checks that posting a telemetry event also derives and stores the mistakes of the attempt it
 * touched, within the same commit. A stub derivation returns a predictable number of findings, or
 * throws when its flag is set. The fixture hands that stub and a one-entry kind list to the store
 * with each post. The tests then look at the post's result, the stored findings and the change
 * notifications.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "storage/player/EventStoreTest.h"
#include "storage/player/MistakeEventStore.h"

namespace orvane {
namespace {

// One finding per wave the attempt reached, or a failure when told to.
class WaveFindings final : public MistakeDerivation {
public:
    // The number of findings equals the deepest wave, so a test can read from the row count which
    // state of the attempt was derived: wave 3 gives 3 rows.
    std::vector<MistakeEvent> deriveMistakes(const AttemptDetail& attempt,
                                             const std::vector<MistakeKindDef>&) const override {
        if (fails) {
            throw std::runtime_error("the detectors broke");
        }
        std::vector<MistakeEvent> found;
        // An attempt that has not reached a wave counts as 0, so the loop does not run and nothing
        // is found.
        for (std::int64_t wave = 1; wave <= attempt.attempt.deepestWave.value_or(0); ++wave) {
            MistakeEvent event;
            Uuid::Bytes bytes{};
            // The wave is the last byte of the id, which makes ids repeatable and distinct within
            // one attempt for waves up to 255. Two attempts would produce the same ids, so a test
            // should give findings to one attempt only.
            bytes[15] = static_cast<std::uint8_t>(wave);
            event.id = Uuid(bytes);
            event.profileID = attempt.attempt.profileID;
            // Matches the id of the one kind that the fixture passes along.
            event.kindID = "late-prayer";
            event.attemptID = attempt.attempt.id;
            event.wave = wave;
            event.at = attempt.attempt.startedAt;
            event.evidenceJSON = "{}";
            found.push_back(event);
        }
        return found;
    }
    // The interface also covers simulation results, which these posts never involve.
    std::vector<MistakeEvent> deriveMistakes(const SimResult&, const std::vector<MistakeKindDef>&) const override {
        return {};
    }
    // Tests may flip this between posts, since the fixture passes this same object each time.
    bool fails = false;
};

class PostMistakesInCommitTest : public testing::EventStoreTest {
protected:
    // Sends a payload through the path under test; the second argument sets how its receipt time
    // is spaced from the other posts.
    MistakeEventStore::RederivingIngest post(const std::string& payload, int second) {
        return store->ingestEventRederivingMistakes(PlayerEventSource::runeLiteConnect, payload, recent(second),
                                                    kinds, derivation);
    }
    std::vector<MistakeKindDef> kinds{{"late-prayer", "Late prayer", "", 1, MistakeSourceGrade::synced, std::nullopt, {}, {}}};
    WaveFindings derivation;
};

// The first post opens the attempt and the second brings it to wave 3. The findings must appear
// without a separate call to derive them.
TEST_F(PostMistakesInCommitTest, ATelemetryPostStoresItsAttemptsFindingsInItsOwnCommit) {
    const auto started = post(telemetry("t1", "ATTEMPT_STARTED", R"({"encounter":"Inferno"})"), 0);
    ASSERT_EQ(started.attemptIDs.size(), 1u);
    const auto attemptID = started.attemptIDs.front();
    // The attempt exists but has no wave yet, so the derivation ran over nothing.
    EXPECT_TRUE(store->fetchMistakeEventsForAttempt(attemptID).empty());

    auto changes = store->observeChanges();
    // Discards what the observer already holds, so the next value read belongs to the wave post.
    changes->tryNext();
    const auto wave = post(telemetry("t2", "WAVE", R"({"encounter":"Inferno","wave":3,"elapsedMs":95000})"), 1);
    EXPECT_TRUE(wave.ingested.wasInserted);
    EXPECT_EQ(wave.attemptIDs, (std::vector<std::string>{attemptID}));
    EXPECT_EQ(wave.rederiveFailure, std::nullopt);
    EXPECT_EQ(store->fetchMistakeEventsForAttempt(attemptID).size(), 3u);
    // The event and its findings were one commit: observers heard one change.
    EXPECT_EQ(changes->tryNext(), wave.ingested.committedChangeCount);
    EXPECT_EQ(changes->tryNext(), std::nullopt);
}

// Both payloads must be stored as events yet name no attempts and report no failure: having
// nothing to derive is a normal outcome.
TEST_F(PostMistakesInCommitTest, WhatIsNotAProfilesTelemetryDerivesNothing) {
    struct Case {
        std::string name;
        std::string payload;
    };
    const std::vector<Case> cases = {
        {"a Connect event of another kind", R"({"category":"skills","eventId":"s1","rsn":"Iron Man","type":"SKILL_CHANGED","data":{"skill":"Attack","level":50}})"},
        {"telemetry of a player with no profile", telemetry("t9", "ATTEMPT_STARTED", R"({"encounter":"Inferno"})", "Stranger")},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto stored = post(test.payload, 5);
        EXPECT_TRUE(stored.ingested.wasInserted);
        EXPECT_TRUE(stored.attemptIDs.empty());
        EXPECT_EQ(stored.rederiveFailure, std::nullopt);
    }
    EXPECT_EQ(count("mistake_event"), "0");
}

// A derivation that throws must cost neither the event nor the attempt's progress.
TEST_F(PostMistakesInCommitTest, AFailedDerivationIsUndoneAloneAndTheEventKept) {
    const auto started = post(telemetry("t1", "ATTEMPT_STARTED", R"({"encounter":"Inferno"})"), 0);
    post(telemetry("t2", "WAVE", R"({"encounter":"Inferno","wave":2,"elapsedMs":5000})"), 1);
    const auto attemptID = started.attemptIDs.front();
    // Two findings from wave 2 are the baseline that the failed derivation must leave alone.
    ASSERT_EQ(store->fetchMistakeEventsForAttempt(attemptID).size(), 2u);

    derivation.fails = true;
    const auto wave = post(telemetry("t3", "WAVE", R"({"encounter":"Inferno","wave":4,"elapsedMs":9000})"), 2);
    EXPECT_TRUE(wave.ingested.wasInserted);
    // The exception does not escape the post; its message is returned in the result instead.
    EXPECT_EQ(wave.rederiveFailure, "the detectors broke");
    EXPECT_TRUE(wave.attemptIDs.empty());
    EXPECT_EQ(count("event", "id = '" + wave.ingested.event.id + "'"), "1");
    // The attempt took the wave; its findings stay as the last derivation left them.
    EXPECT_EQ(store->fetchAttempts("p1").front().deepestWave, 4);
    // Had the wave 4 derivation been stored there would be 4 rows, and had the old ones been
    // cleared first, 0.
    EXPECT_EQ(store->fetchMistakeEventsForAttempt(attemptID).size(), 2u);
}

}  // namespace
}  // namespace orvane
