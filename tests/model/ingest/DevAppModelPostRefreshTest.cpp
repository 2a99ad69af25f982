/*
 * These tests count store reads to pin down how the model refreshes its lists, both after a post
 * and after a change written straight to the store. A subclass of the real SQLite store logs each
 * read by name and can hold one of them back; a rig puts it under a bootstrapped model and sends
 * events through the model's ingest call. The tests clear the log, act, then compare the counts
 * and the model's lists with what the store itself returns. Passes can go on after a post has been
 * answered, so a rig settles before its log is cleared, and a test settles before it claims that a
 * read never happened.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "model/DevAppModel.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;

// The real store with a log of the reads a post or a store-change pass
// makes, and a gate that holds one read until the test lets it go.
class ReadCountingStore final : public SQLitePlayerDatabase {
public:
    using SQLitePlayerDatabase::SQLitePlayerDatabase;

    // Compares whole entries, not prefixes. The fact reads log their type and key too, so
    // "fetchFacts boss kc" finds one while "fetchFacts" alone finds none of them.
    std::size_t count(std::string_view call) const {
        std::lock_guard lock(mutex_);
        return static_cast<std::size_t>(std::count(calls_.begin(), calls_.end(), call));
    }
    // A read that is being held is not in this number until it is let go.
    std::size_t total() const {
        std::lock_guard lock(mutex_);
        return calls_.size();
    }
    // Empties the log only; an armed hold stays armed.
    void clear() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }
    // The next `call` waits in the store until `release`.
    void hold(std::string call) {
        // Arm this before the change that leads to the read. The text must equal the full logged
        // entry, and the flag is reset so that an earlier hold is not taken for this one.
        std::lock_guard lock(mutex_);
        held_ = std::move(call);
        isHolding_ = false;
    }
    // Turns true once a read has arrived at the gate, and stays true after `release` until the
    // next `hold`.
    bool isHolding() const {
        std::lock_guard lock(mutex_);
        return isHolding_;
    }
    void release() {
        {
            // The empty name is what the waiting read checks for, so it changes under the lock;
            // otherwise the wake-up could fall between that check and the sleep and be lost.
            std::lock_guard lock(mutex_);
            held_.clear();
        }
        // Sent after the lock is dropped, so a woken read does not at once block on the mutex
        // again.
        released_.notify_all();
    }

    std::vector<PlayerGoal> fetchGoals(const std::string& p) override {
        // Each override notes first and queries second. A held read has therefore not touched the
        // database yet, and once released it returns the rows as they are then, not as they were
        // when it arrived.
        note("fetchGoals");
        return SQLitePlayerDatabase::fetchGoals(p);
    }
    std::vector<RawPlayerEvent> fetchRecentEvents(const std::optional<std::string>& p, std::int64_t limit) override {
        note("fetchRecentEvents");
        return SQLitePlayerDatabase::fetchRecentEvents(p, limit);
    }
    std::vector<PlayerNote> fetchNotes(const std::string& p) override {
        note("fetchNotes");
        return SQLitePlayerDatabase::fetchNotes(p);
    }
    std::vector<PlayerSessionSummary> fetchSessions(const std::string& p) override {
        note("fetchSessions");
        return SQLitePlayerDatabase::fetchSessions(p);
    }
    std::vector<LootRecord> fetchLoot(const std::string& p, std::int64_t limit) override {
        note("fetchLoot");
        return SQLitePlayerDatabase::fetchLoot(p, limit);
    }
    std::vector<DeathRecord> fetchDeaths(const std::string& p, std::int64_t limit) override {
        note("fetchDeaths");
        return SQLitePlayerDatabase::fetchDeaths(p, limit);
    }
    std::vector<PersonalBestRecord> fetchPersonalBests(const std::string& p,
                                                       const std::optional<std::string>& boss) override {
        note("fetchPersonalBests");
        return SQLitePlayerDatabase::fetchPersonalBests(p, boss);
    }
    std::vector<FactObservation> fetchCompletionFacts(const std::string& p, const std::string& type) override {
        note("fetchCompletionFacts");
        return SQLitePlayerDatabase::fetchCompletionFacts(p, type);
    }
    std::vector<FactObservation> fetchFactsForEntityType(const std::string& p, const std::string& type,
                                                         const std::string& key) override {
        note("fetchFactsForEntityType " + type + " " + key);
        return SQLitePlayerDatabase::fetchFactsForEntityType(p, type, key);
    }
    std::map<std::string, std::int64_t> fetchHighestIntegerFactPerEntity(const std::string& p, const std::string& type,
                                                                         const std::string& key) override {
        note("fetchHighestIntegerFactPerEntity " + type + " " + key);
        return SQLitePlayerDatabase::fetchHighestIntegerFactPerEntity(p, type, key);
    }
    std::vector<FactObservation> fetchFacts(const std::string& p, const std::string& type, const std::string& entity,
                                            const std::string& key) override {
        // The entity is left out of the entry, so one count covers the history reads of every
        // entity with this type and key.
        note("fetchFacts " + type + " " + key);
        return SQLitePlayerDatabase::fetchFacts(p, type, entity, key);
    }

private:
    void note(std::string call) {
        // Waiting gives up the mutex, so other threads can still log reads and the test can still
        // poll `isHolding` while one read is stuck here.
        std::unique_lock lock(mutex_);
        if (!held_.empty() && call == held_) {
            isHolding_ = true;
            released_.wait(lock, [&] { return held_.empty(); });
        }
        // Logged after the wait, which keeps a held read out of the counts until it goes ahead.
        calls_.push_back(std::move(call));
    }

    mutable std::mutex mutex_;
    std::condition_variable released_;
    // Empty means that no read is held back.
    std::string held_;
    bool isHolding_ = false;
    std::vector<std::string> calls_;
};

// A bootstrapped model (so the store observation runs) over the counting
// store, with one active profile "Zezima" that has received a first event.
class PostRig {
public:
    PostRig() {
        // Fills `store` when the model opens its database; until then it is null. The lambda keeps
        // `this`, so the rig must stay where it is while the model may call it.
        harness.playerStoreOpener = [this](Instant now) -> std::shared_ptr<PlayerDatabase> {
            store = std::make_shared<ReadCountingStore>(harness.dataFolder() / "player.db",
                                                        harness.dataFolder() / "Backups", now);
            return store;
        };
        model = harness.makeModel();
        harness.run(model->bootstrap());
        // Queued before the profile is created, so that a request made on the way gets this empty
        // 404 as its answer.
        harness.transport->script(HTTPTransportResponse("", 404, {}));
        harness.run(model->createProfile("Zezima", "Zezima", AccountType::main));
        // The first event also stores a setting, which is a change of its own.
        post("LOGIN", "{}");
        // Without this wait, reads from the set-up's own passes could land in the log after it is
        // cleared and be counted against a test.
        settle();
        store->clear();
    }

    // Waits until the store has been left alone for a while, so every pass
    // a change started has ended.
    void settle() {
        // Quiet means one round of 150 ms without a new log entry; 40 rounds allow about six
        // seconds. Don't call this while a read is held: it is not logged yet, so the store would
        // look quiet.
        for (int round = 0; round < 40; ++round) {
            const auto before = store->total();
            harness.drainFor(150ms);
            if (store->total() == before) {
                return;
            }
        }
        ADD_FAILURE() << "the store never went quiet";
    }

    IngestDelivery post(const std::string& type, const std::string& extra) {
        // Each post is received one second later than the one before even if the clock stands
        // still: the first at now + 1 s, the second at now + 2 s.
        return postAt(type, extra, harness.clock->now() + std::chrono::seconds(posted_ + 1));
    }

    IngestDelivery postAt(const std::string& type, const std::string& extra, Instant receivedAt) {
        // The counter gives every post of a rig its own event id, post1, post2 and so on, so none
        // passes for a repeat. `extra` goes in unescaped and must be valid JSON.
        const auto payload = fmt::format(R"({{"type":"{}","playerName":"Zezima","eventId":"post{}","extra":{}}})", type,
                                         ++posted_, extra);
        std::optional<IngestDelivery> result;
        // The lambda captures nothing because it is a temporary that is gone before the coroutine
        // ends; parameters live in the coroutine's own frame. `out` refers to the local above,
        // hence the drain before returning.
        startDetached([](DevAppModel& m, std::string p, Instant at, std::optional<IngestDelivery>& out) -> Task<void> {
            auto task = m.ingestEvent(PlayerEventSource::dink, std::move(p), at, std::nullopt);
            out = co_await task;
        }(*model, payload, receivedAt, result));
        harness.drainUntil([&] { return result.has_value(); });
        // If the drain ends without an answer, the post counts as failed.
        return result.value_or(IngestDelivery::failed);
    }

    // The number makes the id, so goals that should coexist need different numbers.
    PlayerGoal goal(int number) const {
        PlayerGoal g;
        g.id = fmt::format("g{}", number);
        g.profileID = model->activeProfileID().value_or("");
        g.title = fmt::format("Goal {}", number);
        g.createdAt = DevAppModelHarness::startTime();
        return g;
    }

    // Declared first and so destroyed last: the model goes before the store handle, and both
    // before the harness they were built on.
    DevAppModelHarness harness;
    std::shared_ptr<ReadCountingStore> store;
    std::unique_ptr<DevAppModel> model;

private:
    int posted_ = 0;
};

TEST(DevAppModelPostRefresh, APostReadsOnlyTheListsItsEventTouches) {
    struct Case {
        const char* type;
        const char* extra;
        // The lists an event changes take it from what the store returned,
        // without a read; a new best time reads the best times alone.
        std::size_t loot, deaths, personalBests;
    };
    // The numbers are rows expected in the model's lists; the last one is also the number of
    // best-time reads. The two KILL_COUNT cases differ by the time: without it nothing is read,
    // with it there is one read and one row.
    const Case cases[] = {
        {"LOGIN", "{}", 0, 0, 0},
        {"LOOT", R"({"source":"Goblin","items":[{"id":995,"name":"Coins","quantity":5,"priceEach":1}]})", 1, 0, 0},
        {"DEATH", R"({"valueLost":300})", 0, 1, 0},
        {"KILL_COUNT", R"({"boss":"Zulrah","count":10})", 0, 0, 0},
        {"KILL_COUNT", R"({"boss":"Zulrah","count":10,"time":"PT1M5S","isPersonalBest":true})", 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A new rig for each case, so the lists hold only what this one event added.
        PostRig rig;
        ASSERT_EQ(rig.post(c.type, c.extra), IngestDelivery::stored);
        // Published before the post's answer.
        ASSERT_FALSE(rig.model->recentEvents().empty());
        EXPECT_EQ(rig.model->recentEvents().front().type, c.type);
        EXPECT_EQ(rig.model->loot().size(), c.loot);
        EXPECT_EQ(rig.model->deaths().size(), c.deaths);
        // Lets any pass the post started finish, so that the zeros below cover late reads as well.
        rig.settle();

        const auto& store = *rig.store;
        EXPECT_EQ(store.count("fetchRecentEvents"), 0u);
        EXPECT_EQ(store.count("fetchSessions"), 0u);
        EXPECT_EQ(store.count("fetchLoot"), 0u);
        EXPECT_EQ(store.count("fetchDeaths"), 0u);
        EXPECT_EQ(store.count("fetchPersonalBests"), c.personalBests);
        EXPECT_EQ(rig.model->personalBests().size(), c.personalBests);
        // No full reload, and no read of a fact's history.
        EXPECT_EQ(store.count("fetchGoals"), 0u);
        EXPECT_EQ(store.count("fetchNotes"), 0u);
        EXPECT_EQ(store.count("fetchCompletionFacts"), 0u);
        EXPECT_EQ(store.count("fetchFactsForEntityType boss kc"), 0u);
        EXPECT_EQ(store.count("fetchHighestIntegerFactPerEntity boss kc"), 0u);
        EXPECT_EQ(store.count("fetchFacts boss kc"), 0u);
        EXPECT_FALSE(rig.model->companionIssue().has_value());
    }
}

TEST(DevAppModelPostRefresh, FoldedListsMatchWhatTheStoreListsAfterEachPost) {
    PostRig rig;
    // An hour past the clock keeps the set-up's LOGIN in a session of its own.
    const auto start = rig.harness.clock->now() + std::chrono::hours(1);
    const auto profileID = *rig.model->activeProfileID();
    const std::string loot = R"({"source":"Goblin","items":[{"id":995,"name":"Coins","quantity":5,"priceEach":1}]})";
    const std::string death = R"({"valueLost":300})";
    const std::string best = R"({"boss":"Zulrah","count":10,"time":"PT1M5S","isPersonalBest":true})";
    struct Post {
        int minutes;  // after the first
        std::string type;
        std::string extra;
        bool mergesSessions;  // then the lists are read, loot and deaths too
    };
    // Later posts, gaps that start sessions, posts back-filled into a gap
    // (one joins two sessions), one inside a session.
    const std::vector<Post> posts = {
        {0, "LOOT", loot, false},    {10, "DEATH", death, false},     {50, "LOOT", loot, false},
        {55, "LOGIN", "{}", false},  {30, "LOOT", loot, true},        {200, "DEATH", death, false},
        {5, "LOOT", loot, false},    {199, "LOOT", loot, false},      {120, "LOGIN", "{}", false},
        {85, "DEATH", death, false}, {86, "KILL_COUNT", best, false},
    };
    for (const auto& post : posts) {
        SCOPED_TRACE(post.minutes);
        rig.store->clear();
        const auto before = rig.model->sessions();
        // Taken before the post, since the model is asked below what has changed since this
        // revision.
        const auto seen = rig.model->sessions.revision();
        ASSERT_EQ(rig.postAt(post.type, post.extra, start + std::chrono::minutes(post.minutes)),
                  IngestDelivery::stored);
        // What the Sessions page may leave uncompared: known only for a fold.
        const auto unchangedBefore = rig.model->sessionsUnchangedBefore(seen);
        ASSERT_EQ(unchangedBefore.has_value(), !post.mergesSessions);
        if (unchangedBefore) {
            const auto startingBefore = [&](const std::vector<PlayerSessionSummary>& list) {
                std::vector<PlayerSessionSummary> kept;
                // Strictly earlier: a session starting exactly at the returned instant is allowed
                // to have changed.
                std::copy_if(list.begin(), list.end(), std::back_inserter(kept),
                             [&](const auto& summary) { return summary.session.startedAt < *unchangedBefore; });
                return kept;
            };
            EXPECT_EQ(startingBefore(rig.model->sessions()), startingBefore(before));
        }
        // The post at minute 30 links minutes 0 to 10 with 50 to 55, so each of the four lists is
        // read once; the others, such as minute 10, read none.
        const std::size_t reads = post.mergesSessions ? 1 : 0;
        EXPECT_EQ(rig.store->count("fetchRecentEvents"), reads);
        EXPECT_EQ(rig.store->count("fetchSessions"), reads);
        EXPECT_EQ(rig.store->count("fetchLoot"), reads);
        EXPECT_EQ(rig.store->count("fetchDeaths"), reads);
        // Naming the base class bypasses the logging override, so these comparison reads are
        // neither counted nor held.
        EXPECT_EQ(rig.model->recentEvents(), rig.store->SQLitePlayerDatabase::fetchRecentEvents(profileID, 300));
        EXPECT_EQ(rig.model->sessions(), rig.store->SQLitePlayerDatabase::fetchSessions(profileID));
        EXPECT_EQ(rig.model->loot(), rig.store->SQLitePlayerDatabase::fetchLoot(profileID, 300));
        EXPECT_EQ(rig.model->deaths(), rig.store->SQLitePlayerDatabase::fetchDeaths(profileID, 300));
        EXPECT_EQ(rig.model->personalBests(),
                  rig.store->SQLitePlayerDatabase::fetchPersonalBests(profileID, std::nullopt));
    }
    // The set-up's LOGIN, minutes 0 to 86, minute 120, and minutes 199 to 200.
    EXPECT_EQ(rig.model->sessions().size(), 4u);
}

TEST(DevAppModelPostRefresh, KillCountsFoldInAsTheHighestSeen) {
    PostRig rig;
    // The last count is lower than the one before, so a fold that kept the newest value would end
    // at 11 instead of 12.
    for (const int count : {10, 12, 11}) {
        rig.post("KILL_COUNT", fmt::format(R"({{"boss":"Zulrah","count":{}}})", count));
    }
    EXPECT_EQ(rig.model->bossKillCounts(), (std::map<std::string, std::int64_t>{{"zulrah", 12}}));
    rig.settle();
    // What a full reload of the store folds gives the same map.
    rig.harness.run(rig.model->reloadCompanionData(*rig.model->activeProfileID()));
    EXPECT_EQ(rig.model->bossKillCounts(), (std::map<std::string, std::int64_t>{{"zulrah", 12}}));
}

TEST(DevAppModelPostRefresh, ChangesArrivingDuringAPassAreAnsweredByOneMorePass) {
    PostRig rig;
    rig.store->hold("fetchGoals");
    rig.store->createGoal(rig.goal(1));
    // The test goes on draining while the read waits, which works only because that read runs on
    // another thread.
    rig.harness.drainUntil([&] { return rig.store->isHolding(); });
    for (int number = 2; number <= 5; ++number) {
        rig.store->createGoal(rig.goal(number));
    }
    rig.store->release();

    rig.harness.drainUntil([&] { return rig.model->goals().size() == 5; });
    // The held read queries after its release and may already return all five goals, so the wait
    // above can end before the second pass; settling lets that one be counted too.
    rig.settle();
    EXPECT_EQ(rig.model->goals().size(), 5u) << "the last change is never lost";
    EXPECT_EQ(rig.store->count("fetchGoals"), 2u) << "the held pass, then one for the four changes behind it";
}

TEST(DevAppModelPostRefresh, AStaleReadNeverOverwritesAFresherPublish) {
    // A post that reads its lists, and one that would fold into them.
    for (const auto* type : {"DEATH", "LOGIN"}) {
        SCOPED_TRACE(type);
        PostRig rig;
        // A change from elsewhere starts a full pass, which reads the newest
        // events and is then held before it publishes them.
        rig.store->hold("fetchNotes");
        rig.store->createGoal(rig.goal(1));
        rig.harness.drainUntil([&] { return rig.store->isHolding(); });

        // Both types carry the same extra, but only DEATH adds a row to the deaths.
        ASSERT_EQ(rig.post(type, R"({"valueLost":300})"), IngestDelivery::stored);
        ASSERT_FALSE(rig.model->recentEvents().empty());
        EXPECT_EQ(rig.model->recentEvents().front().type, type);
        // The held pass would be dropped behind a fold, and with it what it saw.
        EXPECT_EQ(rig.store->count("fetchRecentEvents"), 2u) << "the pass's read, then the post's";

        // The held pass now resumes with events it read before the post, and must not put them
        // over the newer list.
        rig.store->release();
        rig.settle();
        ASSERT_FALSE(rig.model->recentEvents().empty());
        EXPECT_EQ(rig.model->recentEvents().front().type, type);
        EXPECT_EQ(rig.model->deaths().size(), std::string(type) == "DEATH" ? 1u : 0u);
        // The goal that started the held pass still has to reach the model.
        EXPECT_EQ(rig.model->goals().size(), 1u);

        // The post's read named the loot without reading it; the next post
        // folds into the loot all the same.
        rig.store->clear();
        ASSERT_EQ(
            rig.post("LOOT", R"({"source":"Goblin","items":[{"id":995,"name":"Coins","quantity":5,"priceEach":1}]})"),
            IngestDelivery::stored);
        EXPECT_EQ(rig.store->count("fetchLoot"), 0u);
        EXPECT_EQ(rig.model->loot().size(), 1u);
    }
}

}  // namespace
}  // namespace orvane
