/*
 * Follows a death from the stored event to a suggested combat attempt and, once accepted, to an
 * attempt in the trends. The fixture gives the model a real store with an insert that can be
 * refused and is counted, and it counts the model's change announcements. Tests call start to
 * bootstrap, store deaths past the model, wait for the observation to list them as suggestions,
 * and answer through accept. Refusal, a missing profile, and the loading of trends at start-up and
 * after a telemetry post are covered too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>

#include "model/DevAppModel.h"
#include "support/DevAppModelFixtures.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;
using testing::makeProfile;

// The real store whose inferred-attempt insert fails while asked to, and counts its calls.
class InferredAttemptStore final : public SQLitePlayerDatabase {
public:
    using SQLitePlayerDatabase::SQLitePlayerDatabase;
    std::optional<CombatAttempt> insertInferredAttemptFromDeath(const std::string& profileID,
                                                                const std::string& deathEventID,
                                                                const std::string& encounterSlug, Instant occurredAt,
                                                                const std::string& id) override {
        // Counted before the failure check, so a refused insert counts as a call as well.
        ++inserts;
        if (failing) {
            throw std::runtime_error("attempt insert refused: disk full");
        }
        return SQLitePlayerDatabase::insertInferredAttemptFromDeath(profileID, deathEventID, encounterSlug, occurredAt,
                                                                    id);
    }
    // Atomic, like the counter below, so the test can use it even while another thread is inside
    // the store.
    std::atomic<bool> failing{false};
    std::atomic<int> inserts{0};
};

class DevAppModelAttempts : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before makeModel, which opens the store through it. The fixture and the
        // model then share one store, ready for use even before start.
        harness.playerStoreOpener = [this](Instant now) {
            store = std::make_shared<InferredAttemptStore>(harness.dataFolder() / "player.db",
                                                           harness.dataFolder() / "Backups", now);
            return store;
        };
        model = harness.makeModel();
        // Connected before bootstrap, so start-up announcements are counted too; tests set
        // announced back to 0 before the step they check.
        changes = model->objectWillChange.connect([this] { ++announced; });
    }
    // Passing false skips the creation of the profile and nothing else. One test uses it to have
    // no profile, another because it has already stored "p1".
    void start(bool withProfile = true) {
        if (withProfile) {
            store->createProfile(makeProfile("p1", "Zezima", AccountType::main, true, DevAppModelHarness::startTime()));
        }
        harness.run(model->bootstrap());
        // Lets work queued by bootstrap finish, so that its announcements do not fall into a count
        // a test starts later.
        harness.drainFor(300ms);
    }
    // A Dink death in the Inferno's region, written behind the model's back.
    void storeDeath(const std::string& eventID) {
        // The playerName equals the rsn of "p1", and region 9043 is the one that yields the
        // "inferno" slug.
        store->ingestEvent(PlayerEventSource::dink,
                           R"({"type":"DEATH","playerName":"Zezima","eventId":")" + eventID +
                               R"(","extra":{"location":{"regionId":9043}}})",
                           harness.clock->now());
    }
    // Runs the model's coroutine to its end and returns the attempt, or nullopt when none was
    // made. The suggestion is taken by value, so it stays valid when the model rebuilds the list
    // it came from.
    std::optional<CombatAttempt> accept(DeathAttemptSuggestion suggestion, std::optional<std::string> slug) {
        std::optional<CombatAttempt> answer;
        harness.run([](DevAppModel& m, DeathAttemptSuggestion s, std::optional<std::string> encounter,
                       std::optional<CombatAttempt>& out) -> Task<void> {
            auto task = m.acceptDeathAttemptSuggestion(std::move(s), std::move(encounter));
            out = co_await task;
        }(*model, std::move(suggestion), std::move(slug), answer));
        return answer;
    }
    AttemptTrendsModel& trends() { return model->attemptTrendsModel(); }

    DevAppModelHarness harness;
    std::shared_ptr<InferredAttemptStore> store;
    std::unique_ptr<DevAppModel> model;
    // Declared after model, so it is destroyed first and is disconnected while the model still
    // exists.
    SignalConnection changes;
    int announced = 0;
};

TEST_F(DevAppModelAttempts, AnAcceptedDeathBecomesTheNewAttemptAndLeavesTheSuggestions) {
    start();
    EXPECT_EQ(trends().loadedKinds(), model->mistakeKinds());
    storeDeath("death-1");
    storeDeath("death-2");
    // The store observation's reload brings the suggestions.
    ASSERT_TRUE(harness.drainUntil([&] { return trends().deathAttemptSuggestions().size() == 2; }));
    // A copy, because accepting changes the list, and the id is needed again at the end.
    const auto suggestion = trends().deathAttemptSuggestions().front();
    EXPECT_EQ(suggestion.encounterSlug, "inferno");

    announced = 0;
    const auto attempt = accept(suggestion, std::string("inferno"));
    ASSERT_TRUE(attempt.has_value());
    EXPECT_EQ(attempt->outcome, AttemptOutcome::death);
    EXPECT_EQ(attempt->source, "inferred");
    EXPECT_EQ(attempt->encounterSlug, "inferno");
    // At least one, as the number of announcements is not part of the promise.
    EXPECT_GE(announced, 1);
    ASSERT_EQ(trends().attempts().size(), 1u);
    EXPECT_EQ(trends().attempts().front(), *attempt);
    // Of the two deaths one has become an attempt; the check below makes sure the one left is the
    // other.
    ASSERT_EQ(trends().deathAttemptSuggestions().size(), 1u);
    EXPECT_NE(trends().deathAttemptSuggestions().front().deathEventID, suggestion.deathEventID);
    EXPECT_FALSE(trends().attemptsIssue().has_value());
}

TEST_F(DevAppModelAttempts, ARefusedInsertIsReportedInTheTrendsIssue) {
    start();
    storeDeath("death-1");
    ASSERT_TRUE(harness.drainUntil([&] { return trends().deathAttemptSuggestions().size() == 1; }));
    // Switched on after the suggestion has arrived, so that accepting it is the step that fails.
    store->failing = true;
    announced = 0;

    // The store's exception does not escape the model: the caller gets nullopt and the text goes
    // to attemptsIssue.
    EXPECT_FALSE(accept(trends().deathAttemptSuggestions().front(), std::nullopt).has_value());
    EXPECT_EQ(trends().attemptsIssue(), "attempt insert refused: disk full");
    EXPECT_GE(announced, 1);
    EXPECT_TRUE(trends().attempts().empty());
}

TEST_F(DevAppModelAttempts, WithoutAnActiveProfileNothingIsWritten) {
    start(false);
    announced = 0;
    // Built by hand, since no profile is active for the model to list suggestions for.
    const DeathAttemptSuggestion suggestion{"death-1", "inferno", "The Inferno", 9043, harness.clock->now()};
    EXPECT_FALSE(accept(suggestion, std::nullopt).has_value());
    // The store was not even asked, which an empty answer alone would not show.
    EXPECT_EQ(store->inserts, 0);
    // A change is announced although nothing was written.
    EXPECT_GE(announced, 1);
    EXPECT_FALSE(trends().attemptsIssue().has_value());
}

TEST_F(DevAppModelAttempts, StartUpAndACompanionPostLoadTheTrendsOfEveryEncounter) {
    store->createProfile(makeProfile("p1", "Zezima", AccountType::main, true, DevAppModelHarness::startTime()));
    // Stored before bootstrap, so it can be listed below only if start-up loads the trends.
    store->insertManualAttempt("p1", "inferno", AttemptOutcome::death, 12, std::nullopt, std::nullopt);
    start(false);
    ASSERT_EQ(trends().attempts().size(), 1u);
    // The post below belongs to this category, so it is switched on first.
    harness.run(model->setConnectCategory(ConnectEventCategory::combatTelemetry, true));

    // A telemetry post of another encounter: its attempt is listed when the
    // post's delivery ends.
    std::optional<IngestDelivery> delivered;
    harness.run([](DevAppModel& m, Instant at, std::optional<IngestDelivery>& out) -> Task<void> {
        auto task = m.ingestEvent(PlayerEventSource::runeLiteConnect,
                                  R"({"category":"combat_telemetry","eventId":"t1","rsn":"Zezima",)"
                                  R"("type":"ATTEMPT_STARTED","data":{"encounter":"fortis-colosseum","wave":1}})",
                                  at, std::nullopt);
        out = co_await task;
    }(*model, harness.clock->now(), delivered));
    ASSERT_EQ(delivered, IngestDelivery::stored);
    // Checked with no draining in between: the attempt must be listed by the time ingestEvent
    // completes. The first one is in "inferno", the second in "fortis-colosseum".
    ASSERT_EQ(trends().attempts().size(), 2u);
    const auto& listed = trends().attempts();
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(),
                            [](const CombatAttempt& a) { return a.encounterSlug == "fortis-colosseum"; }));
    // No encounter is selected, so a post for one of them has not narrowed the trends to it.
    EXPECT_FALSE(trends().weaknessProfile().encounterSlug.has_value());
}

}  // namespace
}  // namespace orvane
