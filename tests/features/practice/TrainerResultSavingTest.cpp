/*
 * Checks how a finished drill becomes a stored SimResult. TrainerResultSaving::start takes the
 * press (trainer kind, duration, metrics) and the fields (mode, accuracy, seed), adds the profile,
 * the time and a new id, and hands the result to the store. The outcome comes back through a
 * callback, guarded by a weak token that tells whether the trainer still exists. A missing
 * database or profile ends the save before the store is called.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/practice/TrainerResultSaving.h"
#include "support/FakeTrainerResultStore.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::FakeTrainerResultStore;

// Runs one save and returns its outcome. The callback writes to a local by reference and the token
// is a temporary that ends with the start() statement, so this helper works only with a store that
// answers before start() returns.
TrainerSaveOutcome runTrainerSave(FakeTrainerResultStore& store, TrainerResultPress press, TrainerResultFields fields) {
    std::optional<TrainerSaveOutcome> outcome;
    TrainerResultSaving::start(store, std::move(press), std::move(fields), std::make_shared<const bool>(true),
                               [&](TrainerSaveOutcome done) { outcome = std::move(done); });
    // The fake finishes every call at once.
    EXPECT_TRUE(outcome.has_value());
    // The expectation above does not stop the test, so a save without an answer yields a failed
    // outcome here and not a read of an empty optional.
    return outcome.value_or(TrainerSaveOutcome{"never finished"});
}

TEST(TrainerResultSaving, AStoredResultCarriesThePressTheProfileAndAFreshId) {
    FakeTrainerResultStore store;
    const auto outcome = runTrainerSave(store, {CombatTrainerKind::sol, 12'345, R"({"correct":3,"total":4})"},
                                        {"Phase 1 cues", 0.75, 84});
    EXPECT_TRUE(outcome.stored());
    ASSERT_EQ(store.saved.size(), 1u);
    const SimResult& result = store.saved.front();
    EXPECT_EQ(result.scenarioSlug(), "legacy-sol");
    EXPECT_EQ(result.profileID(), "p1");
    EXPECT_EQ(result.mode(), "Phase 1 cues");
    EXPECT_EQ(result.seed(), 84u);
    EXPECT_EQ(result.durationMilliseconds(), 12'345);
    EXPECT_DOUBLE_EQ(result.accuracy(), 0.75);
    EXPECT_EQ(result.metricsJSON(), R"({"correct":3,"total":4})");
    // The time of recording comes from the store's clock, which keeps it predictable in a test.
    EXPECT_EQ(result.recordedAt(), store.clockNow);
    // 36 characters is the length of a UUID in text form, 32 hex digits and 4 hyphens. The next
    // check requires its letters to be lower case.
    EXPECT_EQ(result.id().size(), 36u);
    EXPECT_EQ(result.id().find_first_of("ABCDEF"), std::string::npos);
    EXPECT_EQ(store.calls, std::vector<std::string>{"record"});
    EXPECT_EQ(store.issue, std::nullopt);
}

TEST(TrainerResultSaving, TwoSavesGetTheirOwnIds) {
    FakeTrainerResultStore store;
    // The kind, metrics and fields are the same both times, so the ids cannot be drawn from those
    // alone.
    runTrainerSave(store, {CombatTrainerKind::jad, 1, "{}"}, {"Single Jad", 1, 42});
    runTrainerSave(store, {CombatTrainerKind::jad, 2, "{}"}, {"Single Jad", 1, 42});
    ASSERT_EQ(store.saved.size(), 2u);
    EXPECT_NE(store.saved[0].id(), store.saved[1].id());
}

TEST(TrainerResultSaving, AFailedWriteIsTheOutcome) {
    FakeTrainerResultStore store;
    store.failure = "disk I/O error";
    const auto outcome = runTrainerSave(store, {CombatTrainerKind::flick, 5, "{}"}, {"1-tick", 0, 0});
    // The store's own words are passed on without a prefix; adding one is left to the caller.
    EXPECT_EQ(outcome.failure, "disk I/O error");
}

TEST(TrainerResultSaving, WithoutAStoreOrAProfileNothingIsWrittenOrReported) {
    struct Case {
        bool database;
        std::optional<std::string> profile;
        std::string reason;
    };
    // Each case takes away one condition and keeps the other, so the reason shows which check
    // stopped the save.
    for (const Case& c : {Case{false, "p1", "No player database is open."},
                          Case{true, std::nullopt, TrainerResultSaving::noActiveProfileText}}) {
        SCOPED_TRACE(c.reason);
        FakeTrainerResultStore store;
        store.database = c.database;
        store.profileID = c.profile;
        const auto outcome = runTrainerSave(store, {CombatTrainerKind::jad, 1, "{}"}, {"Single Jad", 1, 42});
        EXPECT_EQ(outcome.failure, c.reason);
        EXPECT_TRUE(store.calls.empty());
        EXPECT_EQ(store.issue, std::nullopt);
    }
}

TEST(TrainerResultSaving, ATrainerGoneBeforeTheEndHearsNothing) {
    FakeTrainerResultStore store;
    auto alive = std::make_shared<const bool>(true);
    std::weak_ptr<const bool> weak = alive;
    // Drops the last owner before the save starts, because the fake store answers inside start()
    // and a later reset would come after the callback.
    alive.reset();
    bool heard = false;
    TrainerResultSaving::start(store, {CombatTrainerKind::jad, 1, "{}"}, {"Single Jad", 1, 42}, weak,
                               [&](TrainerSaveOutcome) { heard = true; });
    EXPECT_FALSE(heard);
    // The expired token silences only the callback. The result itself is still written, so closing
    // a trainer does not lose it.
    EXPECT_EQ(store.saved.size(), 1u);
}

TEST(TrainerResultSaving, DurationIsWholeMillisecondsAndNeverNegative) {
    const MonotonicInstant start{std::chrono::hours(1)};
    // 1999 microseconds is cut to 1 ms, not rounded up to 2.
    EXPECT_EQ(TrainerResultSaving::durationMilliseconds(start, start + 1999us), 1);
    EXPECT_EQ(TrainerResultSaving::durationMilliseconds(start, start + 61s), 61'000);
    // An end before the start would give -5, which is raised to 0.
    EXPECT_EQ(TrainerResultSaving::durationMilliseconds(start, start - 5ms), 0);
}

}  // namespace
}  // namespace orvane
