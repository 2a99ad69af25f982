/*
 * Checks when the model derives mistakes, how often it does so, and what it keeps when a step
 * fails. The fixture joins the model to a SQLite store whose rebuild can be made to throw and to a
 * derivation that logs the ids it is given. Whole-profile rebuilds raise mistakeRebuildRuns(),
 * while a telemetry post derives its own attempt without raising it. Start-up work has to be
 * drained before kinds are set, or its rebuilds could blur the counts. Work that no test awaits
 * directly is waited for by draining the harness.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/mistakes/DeterministicMistakeID.h"
#include "model/DevAppModel.h"
#include "support/DevAppModelFixtures.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;
using testing::makeProfile;

// One finding per attempt and per drill, and a log of what was derived.
class MistakesCountingDerivation final : public MistakeDerivation {
public:
    // Throws before logging when failing is set, so attempts() lists only the calls that
    // succeeded. The drill overload ignores the flag.
    std::vector<MistakeEvent> deriveMistakes(const AttemptDetail& detail,
                                             const std::vector<MistakeKindDef>&) const override {
        if (failing) {
            throw std::runtime_error("the detectors broke");
        }
        std::lock_guard lock(mutex_);
        attempts_.push_back(detail.attempt.id);
        return {finding(detail.attempt.profileID, detail.attempt.id, std::nullopt, detail.attempt.startedAt)};
    }
    std::vector<MistakeEvent> deriveMistakes(const SimResult& drill,
                                             const std::vector<MistakeKindDef>&) const override {
        std::lock_guard lock(mutex_);
        drills_.push_back(drill.id());
        return {finding(drill.profileID(), drill.id(), drill.id(), drill.recordedAt())};
    }
    // Returns a copy made under the lock, so a test can index it even if another derivation is
    // logged meanwhile.
    std::vector<std::string> attempts() const {
        std::lock_guard lock(mutex_);
        return attempts_;
    }
    std::atomic<bool> failing{false};

private:
    // The id is made from just the kind and the key, so the time plays no part in it. Exactly one
    // of simResultID and attemptID is set: a drill passes its id twice, as key and as result id,
    // while an attempt passes nullopt and its key becomes the attempt id.
    static MistakeEvent finding(const std::string& profileID, const std::string& key,
                                const std::optional<std::string>& simResultID, Instant at) {
        MistakeEvent event;
        event.id = DeterministicMistakeID::make("late-switch", key);
        event.profileID = profileID;
        event.kindID = "late-switch";
        if (simResultID) {
            event.simResultID = simResultID;
        } else {
            event.attemptID = key;
        }
        event.at = at;
        event.evidenceJSON = "{}";
        event.detectorVersion = 1;
        return event;
    }

    // The derivation methods are const, so the logs and their mutex have to be mutable to record a
    // call.
    mutable std::mutex mutex_;
    mutable std::vector<std::string> attempts_;
    mutable std::vector<std::string> drills_;
};

// The real store whose rebuild fails while asked to, as a full disk would.
class MistakesFailingStore final : public SQLitePlayerDatabase {
public:
    using SQLitePlayerDatabase::SQLitePlayerDatabase;
    // Throws before the real rebuild starts, so rows already stored are left as they were. Other
    // store calls, such as saves and reads, are not affected by the flag.
    MistakeBackfillSummary rebuildMistakeEvents(const std::optional<std::string>& profileID,
                                                const std::vector<MistakeKindDef>& kinds,
                                                const MistakeDerivation& derivation) override {
        if (failing) {
            throw std::runtime_error("disk I/O error");
        }
        return SQLitePlayerDatabase::rebuildMistakeEvents(profileID, kinds, derivation);
    }
    std::atomic<bool> failing{false};
};

// The minute sets how recent a result is; apart from the id, the other fields are the same for
// each result.
SimResult mistakesPracticeResult(const std::string& id, int minute) {
    return SimResult(id, "p1", "jad-waves", "graded", 1, 1000, 0.5, "{}",
                     DevAppModelHarness::startTime() + std::chrono::minutes(minute));
}

// The arguments are pasted into the JSON unescaped, so they must not contain quotes or
// backslashes. The payload has no time of its own; post() passes the harness clock's time beside
// it.
std::string mistakesTelemetryPost(const std::string& eventID, const std::string& encounter) {
    return R"({"category":"combat_telemetry","eventId":")" + eventID +
           R"(","rsn":"Zezima","type":"ATTEMPT_STARTED","data":{"encounter":")" + encounter + R"(","wave":1}})";
}

class DevAppModelMistakes : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps a shared pointer to the store that the model is given, so tests can write behind
        // the model's back and make its rebuilds fail. It has to run before createProfile below,
        // which uses that pointer.
        harness.playerStoreOpener = [this](Instant now) {
            store = std::make_shared<MistakesFailingStore>(harness.dataFolder() / "player.db",
                                                           harness.dataFolder() / "Backups", now);
            return store;
        };
        auto collaborators = harness.collaborators();
        // The fixture keeps its own pointer to the same derivation, to read the log and switch
        // failing while the model uses it.
        collaborators.mistakeDerivation = derivation;
        model = std::make_unique<DevAppModel>(DevAppModelMode::normal, std::move(collaborators));
        store->createProfile(makeProfile("p1", "Zezima", AccountType::main, true, DevAppModelHarness::startTime()));
    }
    // Pass false when a test needs further setup before any derivation may run; it then sets the
    // kinds itself.
    void start(bool withKinds = true) {
        harness.run(model->bootstrap());
        // Whatever start-up's own writes set off is over before kinds load.
        harness.drainFor(300ms);
        if (withKinds) {
            model->mistakeKinds.set({{"late-switch", "Late", "", 1, MistakeSourceGrade::synced, std::nullopt, {}, {}}});
        }
    }
    // Gives nullopt both when no kinds are loaded and when the rebuild throws; a throw also leaves
    // its message in simResultsIssue(). The summary comes back through a reference because the
    // task itself returns nothing.
    std::optional<MistakeBackfillSummary> derive(std::optional<std::string> profileID) {
        std::optional<MistakeBackfillSummary> summary;
        harness.run([](DevAppModel& model, std::optional<std::string> id,
                       std::optional<MistakeBackfillSummary>& out) -> Task<void> {
            out = co_await model.deriveMistakeEvents(std::move(id));
        }(*model, std::move(profileID), summary));
        return summary;
    }
    IngestDelivery post(const std::string& payload) {
        // Starting from failed means that a task which never assigns an answer cannot pass for a
        // stored post.
        IngestDelivery delivery = IngestDelivery::failed;
        harness.run([](DevAppModel& model, std::string body, Instant at, IngestDelivery& out) -> Task<void> {
            out = co_await model.ingestEvent(PlayerEventSource::runeLiteConnect, std::move(body), at, std::nullopt);
        }(*model, payload, harness.clock->now(), delivery));
        return delivery;
    }
    std::size_t storedEvents() { return store->fetchMistakeEvents("p1", std::nullopt, 1000).size(); }

    // Members are destroyed in reverse order, so the model goes first, followed by the fixture's
    // pointers to the store and derivation, and the harness last. Keep the model declared after
    // them.
    DevAppModelHarness harness;
    std::shared_ptr<MistakesCountingDerivation> derivation = std::make_shared<MistakesCountingDerivation>();
    std::shared_ptr<MistakesFailingStore> store;
    std::unique_ptr<DevAppModel> model;
};

TEST_F(DevAppModelMistakes, AnExternalPracticeResultEndsInAtMostTwoRebuildsThenQuiet) {
    start();
    const auto before = model->mistakeRebuildRuns();
    // Written behind the model's back: the store-change pass reloads and derives.
    store->saveSimResult(mistakesPracticeResult("d1", 1));
    harness.drainUntil([&] { return model->mistakeEvents().size() == 1; });
    // The first event can appear while a second rebuild is still due, so this drain lets it finish
    // before the runs are counted. The later drain then shows that the count has stopped, meaning
    // the rebuild's own writes do not keep setting off new ones.
    harness.drainFor(300ms);
    const auto runs = model->mistakeRebuildRuns() - before;
    EXPECT_GE(runs, 1u);
    EXPECT_LE(runs, 2u);
    harness.drainFor(300ms);
    EXPECT_EQ(model->mistakeRebuildRuns() - before, runs);
    ASSERT_EQ(model->simResults().size(), 1u);
    EXPECT_EQ(model->mistakeEvents().front().simResultID, "d1");
}

TEST_F(DevAppModelMistakes, WithoutKindsNothingIsRebuiltAndStoredRowsStay) {
    start(false);
    // This row has no attempt or drill behind it, so a rebuild that cleared the profile could not
    // derive it again and the final count would show the loss.
    store->saveMistakeEvents({[] {
        MistakeEvent event;
        event.id = DeterministicMistakeID::make("late-switch", "kept");
        event.profileID = "p1";
        event.kindID = "late-switch";
        event.at = DevAppModelHarness::startTime();
        event.evidenceJSON = "{}";
        event.detectorVersion = 1;
        return event;
    }()});
    harness.drainFor(200ms);
    EXPECT_EQ(derive(std::string("p1")), std::nullopt);
    EXPECT_EQ(derive(std::nullopt), std::nullopt);
    EXPECT_EQ(model->mistakeRebuildRuns(), 0u);
    EXPECT_EQ(storedEvents(), 1u);
}

TEST_F(DevAppModelMistakes, AFailedRebuildIsReportedAndASuccessDoesNotClearIt) {
    start();
    store->failing = true;
    EXPECT_EQ(derive(std::string("p1")), std::nullopt);
    EXPECT_EQ(model->simResultsIssue(), "disk I/O error");
    store->failing = false;
    // The profile has no attempts or drills, so a rebuild that works reports three zeros, which
    // differs from the nullopt of a failed one.
    EXPECT_EQ(derive(std::string("p1")), (MistakeBackfillSummary{0, 0, 0}));
    EXPECT_EQ(model->simResultsIssue(), "disk I/O error");
}

TEST_F(DevAppModelMistakes, TheNewestHundredPracticeResultsArePublished) {
    // Minutes 0 to 149 make d149 the newest. The newest hundred end at d50, since 149 - 50 + 1 =
    // 100.
    for (int minute = 0; minute < 150; ++minute) {
        store->saveSimResult(mistakesPracticeResult("d" + std::to_string(minute), minute));
    }
    start();
    ASSERT_EQ(model->simResults().size(), 100u);
    EXPECT_EQ(model->simResults().front().id(), "d149");
    EXPECT_EQ(model->simResults().back().id(), "d50");
}

TEST_F(DevAppModelMistakes, ARecordedDrillIsSavedReloadedAndDerived) {
    start();
    const auto before = model->mistakeRebuildRuns();
    // Saving, reloading and deriving are all finished when the awaited task ends, so the checks
    // need no extra draining.
    harness.run(model->recordDrillSimResult(mistakesPracticeResult("d1", 1)));
    EXPECT_EQ(model->simResults().size(), 1u);
    ASSERT_EQ(model->mistakeEvents().size(), 1u);
    EXPECT_EQ(model->mistakeRebuildRuns() - before, 1u);

    // The same id again: the save fails and nothing else happens.
    harness.run(model->recordDrillSimResult(mistakesPracticeResult("d1", 2)));
    EXPECT_NE(model->simResultsIssue(), std::nullopt);
    EXPECT_EQ(model->mistakeRebuildRuns() - before, 1u);
}

TEST_F(DevAppModelMistakes, RequestsDuringARunFoldIntoOneFollowUp) {
    start();
    const auto before = model->mistakeRebuildRuns();
    int finished = 0;
    for (int request = 0; request < 4; ++request) {
        // The tasks are started without waiting, so the later three requests find the first one's
        // run under way and share a single run after it: four requests, two runs. Each task holds
        // references to the model and the counter, so the test must not end before all four have
        // finished.
        startDetached([](DevAppModel& model, int& done) -> Task<void> {
            co_await model.deriveMistakeEvents(std::string("p1"));
            ++done;
        }(*model, finished));
    }
    harness.drainUntil([&] { return finished == 4; });
    EXPECT_EQ(model->mistakeRebuildRuns() - before, 2u);
}

TEST_F(DevAppModelMistakes, ATelemetryPostDerivesOnlyTheAttemptItTouched) {
    start(false);
    // With no kinds loaded yet, whatever enabling the category sets off cannot derive anything. It
    // is drained before the kinds go in, so the baseline count taken afterwards stays steady.
    harness.run(model->setConnectCategory(ConnectEventCategory::combatTelemetry, true));
    harness.drainFor(100ms);
    model->mistakeKinds.set({{"late-switch", "Late", "", 1, MistakeSourceGrade::synced, std::nullopt, {}, {}}});
    const auto before = model->mistakeRebuildRuns();
    post(mistakesTelemetryPost("t1", "inferno"));
    ASSERT_EQ(derivation->attempts().size(), 1u);
    post(mistakesTelemetryPost("t2", "fight-caves"));
    const auto attempts = derivation->attempts();
    // Deriving the first attempt again on the second post would leave three entries here, not two.
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_NE(attempts[0], attempts[1]);
    EXPECT_EQ(model->mistakeEvents().size(), 2u);
    // Other companion events start no derivation; no whole-profile rebuild ran.
    post(R"({"category":"core","eventId":"s1","rsn":"Zezima","type":"SKILL_CHANGED","data":{"skill":"Attack"}})");
    EXPECT_EQ(derivation->attempts().size(), 2u);
    EXPECT_EQ(model->mistakeRebuildRuns(), before);
    EXPECT_EQ(storedEvents(), 2u);
}

// The derivation runs in the post's own commit; when it throws, the post is
// still kept and answered as stored, and the failure is shown.
TEST_F(DevAppModelMistakes, ATelemetryPostWhoseDerivationFailsIsStillStoredAndTheFailureShown) {
    start(false);
    harness.run(model->setConnectCategory(ConnectEventCategory::combatTelemetry, true));
    harness.drainFor(100ms);
    model->mistakeKinds.set({{"late-switch", "Late", "", 1, MistakeSourceGrade::synced, std::nullopt, {}, {}}});
    EXPECT_EQ(post(mistakesTelemetryPost("t1", "inferno")), IngestDelivery::stored);
    // One event from a working derivation gives the failing post something that it must leave in
    // place.
    ASSERT_EQ(storedEvents(), 1u);

    derivation->failing = true;
    EXPECT_EQ(post(mistakesTelemetryPost("t2", "fight-caves")), IngestDelivery::stored);
    EXPECT_EQ(model->simResultsIssue(), "the detectors broke");
    // Both attempts are stored but only the first has a mistake, so the failed derivation cost the
    // second post its finding and nothing else.
    EXPECT_EQ(store->fetchAttempts("p1").size(), 2u);
    // The list still shows what the store holds.
    EXPECT_EQ(storedEvents(), 1u);
    EXPECT_EQ(model->mistakeEvents().size(), 1u);
}

}  // namespace
}  // namespace orvane
