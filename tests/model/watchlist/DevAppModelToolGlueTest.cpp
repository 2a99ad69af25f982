#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "model/DevAppModel.h"
#include "support/DevAppModelFixtures.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;
using testing::makeProfile;

struct GlueNotice {
    std::string title;
    std::string body;
};

// Records immediate notices, the kind that watchlist alerts post. Timer and reset calls are
// accepted and dropped, so they cannot disturb the counts.
class GlueRecordingScheduler final : public TimerNotificationScheduling {
public:
    OrvaneNotificationPermission permission() override { return OrvaneNotificationPermission::allowed; }
    OrvaneNotificationPermission schedule(const GrowTimer&, const NotificationPreferences&) override {
        return OrvaneNotificationPermission::notRequested;
    }
    void cancelTimer(const std::string&) override {}
    void setResetNotification(const std::string&, const std::string&, RoutineCadence, std::optional<std::int64_t>, bool,
                              const NotificationPreferences&) override {}
    void postMissedResetNotification(const std::string&, const std::string&, RoutineCadence,
                                     const NotificationPreferences&) override {}
    void postImmediateNotification(const std::string& title, const std::string& body,
                                   const NotificationPreferences&) override {
        posted.push_back({title, body});
    }
    std::vector<GlueNotice> posted;
};

// The real store whose practice-result save and mistake read fail on demand.
class GlueStore final : public SQLitePlayerDatabase {
public:
    using SQLitePlayerDatabase::SQLitePlayerDatabase;
    // Fails before the base class runs, so a failed save leaves no row behind.
    SimResult saveSimResult(const SimResult& result) override {
        if (failSave) {
            throw std::runtime_error("disk I/O error");
        }
        return SQLitePlayerDatabase::saveSimResult(result);
    }
    std::vector<MistakeEvent> fetchMistakeEvents(const std::string& profileID, const std::optional<std::string>& kindID,
                                                 std::int64_t limit) override {
        if (failMistakeRead) {
            throw std::runtime_error("mistake table unreadable");
        }
        return SQLitePlayerDatabase::fetchMistakeEvents(profileID, kindID, limit);
    }
    // Atomic because the store may be called off the test's thread while the test flips the flag.
    std::atomic<bool> failSave{false};
    std::atomic<bool> failMistakeRead{false};
};

// The prices service: every latest answer quotes the item ids the test sets;
// each call may move the clock, as a slow answer would.
class GluePricesTransport final : public HTTPTransport {
public:
    explicit GluePricesTransport(std::shared_ptr<testing::ManualClock> clock) : clock_(std::move(clock)) {}
    // Moves the clock before returning, so the caller sees the time at which the answer arrived.
    // Paths other than /latest get a valid but empty list.
    HTTPTransportResponse send(const HTTPRequest& request) override {
        ++calls;
        clock_->advance(answerDelay);
        if (request.url.find("/latest") != std::string::npos) {
            return HTTPTransportResponse(latestBody, 200, {});
        }
        return HTTPTransportResponse(R"({"data":[]})", 200, {});
    }
    std::string latestBody = R"({"data":{}})";
    std::chrono::milliseconds answerDelay{0};
    std::atomic<int> calls{0};

private:
    std::shared_ptr<testing::ManualClock> clock_;
};

// Writes each call down as a short text, so one comparison checks which calls were made, in which
// order and for whom. A missing profile appears as "-".
class CountingDrillReviews final : public PracticeDrillReviews {
public:
    Task<void> loadWeaknessProfile(std::shared_ptr<PlayerDatabase>, std::optional<std::string> profileID,
                                   std::vector<MistakeKindDef>) override {
        calls.push_back("weakness " + profileID.value_or("-"));
        co_return;
    }
    Task<void> loadPostDrillReview(SimResult result, std::shared_ptr<PlayerDatabase>,
                                   std::optional<std::string> profileID, std::vector<MistakeKindDef>) override {
        calls.push_back("review " + result.id() + " " + profileID.value_or("-"));
        co_return;
    }
    void clearPostDrillReview() override { calls.push_back("clear review"); }
    std::vector<std::string> calls;
};

WatchlistItem glueWatched(std::int64_t itemID, Instant addedAt, std::optional<WatchlistAlertDirection> direction,
                          std::optional<std::int64_t> price) {
    return WatchlistItem{
        .profileID = "p1", .itemID = itemID, .alertDirection = direction, .alertPrice = price, .addedAt = addedAt};
}

GameItem glueItem(std::int64_t id, std::string name) {
    GameItem item;
    item.id = id;
    item.name = std::move(name);
    return item;
}

// The minute offset sets the drill's time, so a larger minute means a newer result.
SimResult glueDrill(const std::string& id, int minute) {
    return SimResult(id, "p1", "jad-waves", "graded", 1, 1000, 0.5, "{}",
                     DevAppModelHarness::startTime() + std::chrono::minutes(minute));
}

// Opens the store while the model is being constructed, which lets tests seed rows through store
// before start() runs bootstrap.
class DevAppModelToolGlue : public ::testing::Test {
protected:
    void SetUp() override {
        harness.playerStoreOpener = [this](Instant now) {
            store =
                std::make_shared<GlueStore>(harness.dataFolder() / "player.db", harness.dataFolder() / "Backups", now);
            return store;
        };
        auto collaborators = harness.collaborators();
        // Replaces the harness's own transport and scheduler; this has to happen before the
        // collaborators are moved into the model.
        collaborators.httpTransport = transport;
        collaborators.notificationScheduler = scheduler;
        model = std::make_unique<DevAppModel>(DevAppModelMode::normal, std::move(collaborators));
        // Counts every change signal from here on, start-up included, so tests compare it with a
        // value taken just before the step they check.
        changes = model->objectWillChange.connect([this] { ++announced; });
    }
    void createProfile() {
        store->createProfile(makeProfile("p1", "Zezima", AccountType::main, true, DevAppModelHarness::startTime()));
    }
    // Creates p1 unless a test already has, so it can be called after seeding. The drain lets work
    // queued by start-up settle before a test takes its baseline counts.
    void start(bool withProfile = true) {
        if (withProfile && store->fetchProfiles().empty()) {
            createProfile();
        }
        harness.run(model->bootstrap());
        harness.drainFor(200ms);
    }
    // Stores the watched item together with a cached price, so bootstrap can evaluate the alert
    // without asking the service. Call it before start(), and create the profile first.
    void watchWithAlert(std::int64_t itemID, WatchlistAlertDirection direction, std::int64_t threshold,
                        std::int64_t high) {
        store->addWatchlistItem(glueWatched(itemID, harness.clock->now(), direction, threshold));
        CachedPrice price;
        price.itemID = itemID;
        price.high = high;
        price.low = high;
        price.fetchedAt = harness.clock->now();
        store->upsertPriceCache({price});
    }
    // Runs a task on the harness and hands back its value. The lambda captures nothing: its
    // arguments live in the coroutine frame, while captures would die with the temporary lambda.
    // The final dereference needs the task to have completed.
    template <typename T>
    T await(Task<T> task) {
        std::optional<T> out;
        harness.run([](Task<T> inner, std::optional<T>& value) -> Task<void> { value = co_await std::move(inner); }(
                                                                   std::move(task), out));
        return *out;
    }
    GEWatchlistModel& watchlist() { return model->geWatchlistModel(); }

    DevAppModelHarness harness;
    std::shared_ptr<GlueStore> store;
    std::shared_ptr<GluePricesTransport> transport = std::make_shared<GluePricesTransport>(harness.clock);
    std::shared_ptr<GlueRecordingScheduler> scheduler = std::make_shared<GlueRecordingScheduler>();
    std::unique_ptr<DevAppModel> model;
    // Declared after model, so it is destroyed first and the callback is disconnected while the
    // model still exists.
    SignalConnection changes;
    int announced = 0;
};

TEST_F(DevAppModelToolGlue, WatchlistAlertsAreNamedAndEachNewOneIsNoticedOnce) {
    createProfile();
    // All three alerts are due at start-up: 5 is above 1, 950 is below 1000 and 2,150,000 is above
    // 2,000,000. That makes the three notices expected below.
    watchWithAlert(995, WatchlistAlertDirection::above, 1, 5);
    watchWithAlert(12345, WatchlistAlertDirection::below, 1000, 950);
    watchWithAlert(4151, WatchlistAlertDirection::above, 2'000'000, 2'150'000);
    start();
    model->items.set({glueItem(4151, "Abyssal whip"), glueItem(7, "Other")});
    // Keyed by item id, so the checks don't depend on the order of the alerts.
    const auto names = [&] {
        std::map<std::int64_t, std::string> byItem;
        for (const auto& alert : watchlist().watchlistAlerts()) {
            byItem.emplace(alert.itemID, alert.itemName);
        }
        return byItem;
    };
    // Start-up evaluated before the pack's items were there.
    EXPECT_EQ(names().at(995), "Coins");
    // Coins has its name without the pack; an item nobody can name yet shows its id instead.
    EXPECT_EQ(names().at(12345), "Item 12345");
    EXPECT_EQ(names().at(4151), "Item 4151");
    ASSERT_EQ(scheduler->posted.size(), 3u);
    EXPECT_EQ(scheduler->posted[0].title, "GE watchlist alert");

    // A new threshold is a new alert: one more notice, the others stay quiet.
    harness.run(model->updateWatchlistAlert(4151, WatchlistAlertDirection::above, 1'000'000));
    harness.drainFor(50ms);
    // The changed threshold caused a new evaluation, and by now the pack's items are loaded, so
    // the name resolves.
    EXPECT_EQ(names().at(4151), "Abyssal whip");
    ASSERT_EQ(scheduler->posted.size(), 4u);
    EXPECT_EQ(scheduler->posted[3].title, "GE watchlist alert");
    // 2,150,000 is shown as 2.1M, not 2.2M.
    EXPECT_EQ(scheduler->posted[3].body, "Abyssal whip is 2.1M gp (alert above 1.0M gp).");
    // Evaluates again with nothing changed. The drain gives an unwanted fifth notice time to
    // arrive before the count is checked.
    model->recomputeWatchlistAlerts();
    harness.drainFor(50ms);
    EXPECT_EQ(scheduler->posted.size(), 4u);
}

TEST_F(DevAppModelToolGlue, RefreshingAnEmptyWatchlistOnlyAnnounces) {
    start();
    const auto reachability = model->lastPricesReachability();
    const auto before = announced;
    const auto calls = transport->calls.load();
    // Even a forced refresh has no ids to ask for, so it makes no request and leaves the recorded
    // reachability alone.
    harness.run(model->refreshWatchlist(true));
    EXPECT_EQ(model->lastPricesReachability(), reachability);
    EXPECT_EQ(transport->calls.load(), calls);
    EXPECT_EQ(announced, before + 1);
}

TEST_F(DevAppModelToolGlue, AWatchedItemRefreshesAndRecordsTheService) {
    createProfile();
    // The cached price of 1,000,000 is below the threshold, so start-up raises no alert and the
    // single notice at the end comes from the refresh.
    watchWithAlert(4151, WatchlistAlertDirection::above, 2'000'000, 1'000'000);
    start();
    // Ages the cached price by an hour, so that the unforced refresh below asks the service again.
    harness.clock->advance(1h);
    transport->latestBody = R"({"data":{"4151":{"high":2500000,"highTime":null,"low":2400000,"lowTime":null}}})";
    harness.run(model->refreshWatchlist(false));
    harness.drainFor(50ms);
    EXPECT_EQ(model->lastPricesReachability().detail, "Latest prices fetched");
    EXPECT_EQ(model->diagnosticsSnapshot().prices.detail, "Latest prices fetched");
    ASSERT_EQ(watchlist().watchlistAlerts().size(), 1u);
    EXPECT_EQ(scheduler->posted.size(), 1u);
}

TEST_F(DevAppModelToolGlue, AnAlertUpdateWithoutAProfileStillEvaluatesTheLoadedWatchlist) {
    start(false);
    CachedPrice price;
    price.itemID = 4151;
    price.high = 10;
    // Set directly in the model, since without a profile there is no stored watchlist to load.
    watchlist().watchlistItems.set({glueWatched(4151, harness.clock->now(), WatchlistAlertDirection::above, 5)});
    watchlist().watchlistPrices.set({{4151, price}});
    const auto before = announced;
    harness.run(model->updateWatchlistAlert(4151, WatchlistAlertDirection::below, 1));
    // The price of 10 is above 5 but not below 1, so one alert shows that the loaded setting was
    // evaluated and the requested change was not applied.
    EXPECT_EQ(watchlist().watchlistAlerts().size(), 1u);
    EXPECT_EQ(announced, before + 1);
}

TEST_F(DevAppModelToolGlue, ReAddingAWatchedItemKeepsItsAlertAndAddedTime) {
    start();
    const auto addedAt = harness.clock->now() - 1h;
    // Added to the store after start-up, so the model has not loaded it when it is asked to add
    // the same item.
    store->addWatchlistItem(glueWatched(4151, addedAt, WatchlistAlertDirection::above, 100));
    // A leftover message, there to show that a successful add clears it.
    model->companionIssue.set("old problem");
    harness.run(model->addWatchlistItem(4151));
    EXPECT_EQ(model->companionIssue(), std::nullopt);
    const auto listed = store->fetchWatchlist("p1");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].alertPrice, 100);
    EXPECT_EQ(listed[0].addedAt, addedAt);
    // The load and the forced refresh still ran.
    ASSERT_EQ(watchlist().watchlistItems().size(), 1u);
    EXPECT_EQ(model->lastPricesReachability().detail, "Latest prices fetched");

    // An id not yet watched does add a row, so the single row above came from recognising the
    // duplicate.
    harness.run(model->addWatchlistItem(560));
    EXPECT_EQ(store->fetchWatchlist("p1").size(), 2u);
}

TEST_F(DevAppModelToolGlue, RankedMoneyMethodsWithoutASnapshotHaveUnknownLevels) {
    start();
    GameMoneyMethod method;
    method.slug = "runite";
    method.name = "Runite ore";
    method.requirements.skills = {{"Mining", 85}};
    model->moneyMethods.set({method});
    // Without levels the Mining 85 requirement can be neither met nor failed. The method stays in
    // the ranking, marked unknown.
    model->currentSnapshot.set(std::nullopt);
    const auto ranked = model->rankedMoneyMethods({});
    ASSERT_EQ(ranked.size(), 1u);
    EXPECT_EQ(ranked[0].eligibility.kind, EligibilityState::Kind::unknown);
}

TEST_F(DevAppModelToolGlue, SimResultsPublishTheNewestHundredAndAFailedMistakeReadShowsNone) {
    createProfile();
    // 150 drills a minute apart, more than the model publishes: the hundred newest run from d149
    // down to d50.
    for (int minute = 0; minute < 150; ++minute) {
        store->saveSimResult(glueDrill("d" + std::to_string(minute), minute));
    }
    start();
    ASSERT_EQ(model->simResults().size(), 100u);
    EXPECT_EQ(model->simResults().front().id(), "d149");

    // Planted so that the empty list afterwards shows the failed read cleared it, rather than that
    // it was empty all along.
    model->mistakeEvents.set({MistakeEvent{}});
    model->simResultsIssue.set("older problem");
    store->failMistakeRead = true;
    harness.run(model->loadSimResults());
    EXPECT_TRUE(model->mistakeEvents().empty());
    // The results themselves loaded, so the older problem is cleared, and the failed mistake read
    // is not reported in its place.
    EXPECT_EQ(model->simResultsIssue(), std::nullopt);
}

TEST_F(DevAppModelToolGlue, AFailedSimResultStoreAnswersFalseAndSaysWhy) {
    start();
    auto reviews = std::make_shared<CountingDrillReviews>();
    // Attached after start-up, so the list below holds nothing but calls caused by the drills.
    model->setPracticeDrillReviews(reviews);
    EXPECT_TRUE(await(model->saveDrillAndReview(glueDrill("d1", 1))));
    EXPECT_EQ(model->simResults().size(), 1u);
    // The weakness profile is reloaded before the review of the new drill is asked for.
    EXPECT_EQ(reviews->calls, (std::vector<std::string>{"weakness p1", "review d1 p1"}));

    store->failSave = true;
    const auto before = announced;
    // Recording alone asks for no review, as the final list shows: this failed call added nothing
    // to it.
    EXPECT_FALSE(await(model->recordDrillSimResult(glueDrill("d2", 2))));
    EXPECT_EQ(model->simResultsIssue(), "disk I/O error");
    EXPECT_EQ(announced, before + 1);
    // No stored attempt, so no review of it: the earlier one is taken down.
    EXPECT_FALSE(await(model->saveDrillAndReview(glueDrill("d3", 3))));
    EXPECT_EQ(reviews->calls, (std::vector<std::string>{"weakness p1", "review d1 p1", "clear review"}));
}

TEST_F(DevAppModelToolGlue, TheProbeRecordsTheAnswerTimeNotTheLocalTime) {
    start();
    const auto asked = harness.clock->now();
    transport->answerDelay = 3s;
    bool finished = false;
    // The model and the flag are passed as references and must outlive the detached task;
    // drainUntil below waits for it to finish before they go out of scope.
    startDetached([](DevAppModel& m, bool& done) -> Task<void> {
        co_await m.probePricesReachability();
        done = true;
    }(*model, finished));
    // The answer arrives on the worker; the main thread records it later.
    while (transport->calls.load() == 0) {
        std::this_thread::sleep_for(1ms);
    }
    // The call counter goes up at the start of send, so this pause leaves send time to add its 3
    // seconds before the delay is cleared and the clock moves on.
    std::this_thread::sleep_for(100ms);
    transport->answerDelay = 0s;
    harness.clock->advance(10s);
    harness.drainUntil([&] { return finished; });
    EXPECT_EQ(model->lastPricesReachability().status, ServiceReachabilityStatus::reachable);
    // The main thread records the answer at asked + 13s, the 3 seconds of the answer plus the 10
    // added here. A checkedAt of asked + 3s must therefore have been taken on arrival.
    EXPECT_EQ(model->lastPricesReachability().checkedAt, asked + 3s);
    EXPECT_EQ(model->lastPricesReachability().detail, "Reachable");
    EXPECT_EQ(model->diagnosticsSnapshot().prices, model->lastPricesReachability());
}

TEST_F(DevAppModelToolGlue, ADeathSuggestionWithoutAnActiveProfileGivesNone) {
    start(false);
    DeathAttemptSuggestion suggestion;
    suggestion.deathEventID = "death-1";
    suggestion.encounterSlug = "inferno";
    suggestion.occurredAt = harness.clock->now();
    // With no profile to file the attempt under, the answer is empty rather than an error.
    EXPECT_EQ(await(model->acceptDeathAttemptSuggestion(suggestion, std::nullopt)), std::nullopt);
}

TEST_F(DevAppModelToolGlue, BankLinesAreNamedByThePackItems) {
    start();
    model->items.set({glueItem(4151, "Abyssal whip")});
    ASSERT_TRUE(model->bankItemNameResolver());
    EXPECT_EQ(model->bankItemNameResolver()(4151), "Abyssal whip");
    // An id the pack doesn't know gives nothing, not a made-up name, so the caller decides what to
    // show.
    EXPECT_EQ(model->bankItemNameResolver()(1), std::nullopt);

    BankSnapshot snapshot;
    snapshot.id = "s1";
    snapshot.profileID = "p1";
    snapshot.eventID = "e1";
    snapshot.capturedAt = harness.clock->now();
    snapshot.source = "runelite_connect";
    store->insertBankSnapshot(snapshot, {{4151, 1, 2'000'000, 2'000'000}});
    // The snapshot went straight into the store, so this reload is what brings its lines, and
    // their names, into the bank model.
    harness.run(model->reloadCompanionData("p1"));
    EXPECT_EQ(model->bankValueModel().bankItemNames().at(4151), "Abyssal whip");

    // Held weakly: once the model is gone it names nothing.
    const auto resolver = model->bankItemNameResolver();
    // Disconnects the change callback before the model it listens to is destroyed. The local
    // resolver lives on past both.
    changes.reset();
    model.reset();
    EXPECT_EQ(resolver(4151), std::nullopt);
}

}  // namespace
}  // namespace orvane
