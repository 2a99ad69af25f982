/*
 * Runs DevAppModel's companion reload over a SQLite player store that logs its reads and can fail
 * one of them, and checks what the reload publishes and where a failure ends it. The nine lists
 * come first, then the routine history and the timer marks, then the completion maps and the audit
 * report, and the fact maps with the boosted levels. A failure in the lists, the history or a
 * timer mark ends the whole reload, while a failed completion read ends only its own stage.
 * ReloadRig joins store, scheduler and model; tests write to the store, reload and compare.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "foundation/GameDay.h"
#include "model/DevAppModel.h"
#include "records/settings/AppSettingsKey.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;

// The real store with a call log and one operation that can be made to
// fail; `failing` names it (with its entity type for completion facts).
class FaultyPlayerDatabase final : public SQLitePlayerDatabase {
public:
    using SQLitePlayerDatabase::fetchNotes;
    using SQLitePlayerDatabase::fetchPersonalBests;
    using SQLitePlayerDatabase::SQLitePlayerDatabase;

    // One name is held at a time, so a new call replaces the earlier one. It must equal the text
    // an override passes to note(), including the entity type and key where those are part of it.
    void failOn(std::string call) {
        std::lock_guard lock(mutex_);
        failing_ = std::move(call);
    }
    // Returns a copy made under the lock, so the caller can walk through it while the store goes
    // on logging.
    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    void clearCalls() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }
    // Takes no lock of its own, because calls() already does and this mutex cannot be locked twice
    // by one thread. Only whole entries match, so "fetchCompletionFacts" without its type would
    // count nothing.
    std::size_t count(std::string_view call) const {
        const auto list = calls();
        return static_cast<std::size_t>(std::count(list.begin(), list.end(), call));
    }

    // Like the overrides below, this calls note() before the base class. When note() throws, the
    // real operation is not reached, so a failed read returns nothing.
    std::vector<PlayerGoal> fetchGoals(const std::string& p) override {
        note("fetchGoals");
        return SQLitePlayerDatabase::fetchGoals(p);
    }
    std::vector<PlayerRoutine> fetchRoutines(const std::string& p, const std::string& runDate) override {
        note("fetchRoutines");
        return SQLitePlayerDatabase::fetchRoutines(p, runDate);
    }
    std::vector<GrowTimer> fetchActiveGrowTimers(const std::string& p) override {
        note("fetchActiveGrowTimers");
        return SQLitePlayerDatabase::fetchActiveGrowTimers(p);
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
    std::vector<RoutineRunHistory> fetchRoutineHistory(const std::string& routineID) override {
        note("fetchRoutineHistory");
        return SQLitePlayerDatabase::fetchRoutineHistory(routineID);
    }
    // The one write among these overrides. A failure made here leaves the timer unmarked in the
    // database, since the base call is skipped.
    void markGrowTimerNotified(const std::string& id) override {
        note("markGrowTimerNotified");
        SQLitePlayerDatabase::markGrowTimerNotified(id);
    }
    // The entity type is part of the logged name, so a test can fail the "diary_task" read while
    // the "quest" read before it still works.
    std::vector<FactObservation> fetchCompletionFacts(const std::string& p, const std::string& type) override {
        note("fetchCompletionFacts " + type);
        return SQLitePlayerDatabase::fetchCompletionFacts(p, type);
    }
    std::optional<StoredAuditReport> fetchLatestAuditReport(const std::string& p) override {
        note("fetchLatestAuditReport");
        return SQLitePlayerDatabase::fetchLatestAuditReport(p);
    }
    // Type and key both belong to the name, as in "fetchFactsForEntityType collection_log logged".
    std::vector<FactObservation> fetchFactsForEntityType(const std::string& p, const std::string& type,
                                                         const std::string& key) override {
        note("fetchFactsForEntityType " + type + " " + key);
        return SQLitePlayerDatabase::fetchFactsForEntityType(p, type, key);
    }
    // Here too the key tells reads of one type apart: "skill level" can fail without "skill
    // boosted_level" being named.
    std::vector<FactObservation> fetchNewestIntegerFactsForEntityType(const std::string& p, const std::string& type,
                                                                      const std::string& key) override {
        note("fetchNewestIntegerFactsForEntityType " + type + " " + key);
        return SQLitePlayerDatabase::fetchNewestIntegerFactsForEntityType(p, type, key);
    }

private:
    // The failing call throws before it is logged, so calls() holds just the operations that got
    // past this point. If the third list read fails, the log has two entries. The message is the
    // text the tests expect as the companion issue.
    void note(std::string call) {
        std::lock_guard lock(mutex_);
        if (call == failing_) {
            throw std::runtime_error("disk I/O error in " + call);
        }
        calls_.push_back(std::move(call));
    }

    // Guards both fields below. It is mutable so that calls(), a const method, can lock it.
    mutable std::mutex mutex_;
    std::string failing_;
    std::vector<std::string> calls_;
};

// Keeps the preferences along with the text, so a test can see which settings the scheduler was
// handed for that notice.
struct PostedNotice {
    std::string title;
    std::string body;
    NotificationPreferences preferences;
};

// Records only immediate notices, the kind a death produces. The other requests are accepted
// without a trace, so due timers and routine resets do not disturb the counts of posted notices.
class ReloadNoticeScheduler final : public TimerNotificationScheduling {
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
                                   const NotificationPreferences& preferences) override {
        posted.push_back({title, body, preferences});
    }
    std::vector<PostedNotice> posted;
};

// A model over the faulty store and a recording scheduler, with one
// active profile "Zezima".
class ReloadRig {
public:
    // The opener is set before the collaborators are taken, so that the model opens the faulty
    // store, and it keeps the same object in `store` for the tests to write to. It captures
    // `this`, so a rig must stay where it was built.
    ReloadRig() {
        harness.playerStoreOpener = [this](Instant now) -> std::shared_ptr<PlayerDatabase> {
            store = std::make_shared<FaultyPlayerDatabase>(harness.dataFolder() / "player.db",
                                                           harness.dataFolder() / "Backups", now);
            return store;
        };
        auto collaborators = harness.collaborators();
        collaborators.notificationScheduler = scheduler;
        model = std::make_unique<DevAppModel>(DevAppModelMode::normal, std::move(collaborators));
        profileID = addProfile("Zezima");
    }

    // The creation's hiscores fetch finds no player, so no snapshot or audit is stored.
    std::string addProfile(const std::string& rsn) {
        // Scripted before the creation, because creating a profile with an RSN sends its request
        // within the same run.
        harness.transport->script(HTTPTransportResponse("", 404, {}));
        harness.run(model->createProfile(rsn, rsn, AccountType::main));
        for (const auto& profile : model->profiles()) {
            if (profile.rsn == rsn) {
                return profile.id;
            }
        }
        ADD_FAILURE() << "no profile " << rsn;
        return {};
    }

    // Stores a Dink event for the RSN at the harness's start time plus `offset`.
    void ingest(const std::string& rsn, const std::string& type, const std::string& extra,
                std::chrono::seconds offset) {
        // The counter is shared by the whole test program, so events that are otherwise equal,
        // such as two deaths with the same payload, still get different event ids.
        static int next = 0;
        // `extra` goes in without quotes and must itself be a JSON value. The doubled braces are
        // how fmt writes a single literal brace.
        const auto payload =
            fmt::format(R"({{"type":"{}","playerName":"{}","eventId":"e{}","extra":{}}})", type, rsn, ++next, extra);
        store->ingestEvent(PlayerEventSource::dink, payload, DevAppModelHarness::startTime() + offset);
    }

    void reload(const std::string& id) { harness.run(model->reloadCompanionData(id)); }
    void reload() { reload(profileID); }

    // Declared before the model, so the model is destroyed first, while the harness it was built
    // from still exists.
    DevAppModelHarness harness;
    std::shared_ptr<FaultyPlayerDatabase> store;
    std::shared_ptr<ReloadNoticeScheduler> scheduler = std::make_shared<ReloadNoticeScheduler>();
    std::unique_ptr<DevAppModel> model;
    std::string profileID;
};

// `value` is raw JSON text: "12" is an integer, while "\"13\"" is a string. Several tests depend
// on that difference.
FactObservation fact(const std::string& profileID, const std::string& type, const std::string& key,
                     const std::string& factKey, const std::string& value, std::chrono::seconds offset) {
    static int next = 0;
    FactObservation observation;
    observation.id = fmt::format("f{}", ++next);
    observation.profileID = profileID;
    observation.entityType = type;
    observation.entityKey = key;
    observation.factKey = factKey;
    observation.valueJSON = value;
    observation.source = FactSource::synced;
    observation.observedAt = DevAppModelHarness::startTime() + offset;
    return observation;
}

// Gives a timer that became ready an hour before the harness's start time, so a reload at that
// time finds it due unless the caller changes readyAt.
GrowTimer dueTimer(const std::string& id, const std::string& profileID) {
    GrowTimer timer;
    timer.id = id;
    timer.profileID = profileID;
    timer.kind = "herb";
    timer.label = "Herbs";
    timer.startedAt = DevAppModelHarness::startTime() - 2h;
    timer.readyAt = DevAppModelHarness::startTime() - 1h;
    return timer;
}

TEST(DevAppModelReload, WithoutAStoreNothingChanges) {
    DevAppModelHarness harness;
    auto model = harness.makeModel(DevAppModelMode::testHost);
    model->companionIssue.set("earlier");
    // One blank goal serves as a marker: a reload that assigned the list would remove it.
    model->goals.set(std::vector<PlayerGoal>(1));
    harness.run(model->reloadCompanionData("p1"));
    EXPECT_EQ(model->goals().size(), 1u);
    EXPECT_EQ(model->companionIssue(), "earlier");
}

TEST(DevAppModelReload, LongListsShowTheNewestThreeHundred) {
    ReloadRig rig;
    const std::string item = R"({"source":"Goblin","items":[{"id":995,"name":"Coins","quantity":5,"priceEach":1}]})";
    // The events come one second apart, at 0 s to 399 s. The newest 300 are those from 100 s to
    // 399 s, listed newest first, so the front is at 399 s and the back at 399 - 299 = 100 s. The
    // same events fill the recent events list up to its own limit.
    for (int i = 0; i < 400; ++i) {
        rig.ingest("Zezima", "LOOT", item, std::chrono::seconds(i));
    }
    rig.reload();
    ASSERT_EQ(rig.model->loot().size(), 300u);
    EXPECT_EQ(rig.model->loot().front().at, DevAppModelHarness::startTime() + 399s);
    EXPECT_EQ(rig.model->loot().back().at, DevAppModelHarness::startTime() + 100s);
    ASSERT_EQ(rig.model->recentEvents().size(), 300u);
    EXPECT_EQ(rig.model->recentEvents().front().receivedAt, DevAppModelHarness::startTime() + 399s);
    EXPECT_EQ(rig.model->sessions().size(), 1u);
    EXPECT_TRUE(rig.model->routineHistory().empty());
    EXPECT_FALSE(rig.model->companionIssue().has_value());
}

// Each list is set to one blank entry first, so "changed" means the reload
// assigned it (the store's lists are empty).
TEST(DevAppModelReload, AFailingListKeepsTheEarlierOnesAndStops) {
    // The order matters: it is the order in which the reload reads the lists, and the checks below
    // use a read's index as the number of reads that came before it.
    const char* const loads[] = {"fetchGoals",        "fetchRoutines", "fetchActiveGrowTimers",
                                 "fetchRecentEvents", "fetchNotes",    "fetchSessions",
                                 "fetchLoot",         "fetchDeaths",   "fetchPersonalBests"};
    for (std::size_t failing = 0; failing < std::size(loads); ++failing) {
        SCOPED_TRACE(loads[failing]);
        ReloadRig rig;
        auto& m = *rig.model;
        m.goals.set(std::vector<PlayerGoal>(1));
        m.routines.set(std::vector<PlayerRoutine>(1));
        m.growTimers.set(std::vector<GrowTimer>(1));
        m.recentEvents.set(std::vector<RawPlayerEvent>(1));
        m.notes.set(std::vector<PlayerNote>(1));
        m.sessions.set(std::vector<PlayerSessionSummary>(1));
        m.loot.set(std::vector<LootRecord>(1));
        m.deaths.set(std::vector<DeathRecord>(1));
        m.personalBests.set(std::vector<PersonalBestRecord>(1));
        m.pinnedNotesOrder.set({"kept"});
        m.routineHistory.set({{"kept", {}}});
        m.bossKillCounts.set({{"kept", 1}});
        // Starting without an issue and with an empty log means that whatever is found afterwards
        // comes from this reload.
        m.companionIssue.set(std::nullopt);
        rig.store->clearCalls();
        rig.store->failOn(loads[failing]);

        rig.reload();

        const std::size_t sizes[] = {m.goals().size(),        m.routines().size(), m.growTimers().size(),
                                     m.recentEvents().size(), m.notes().size(),    m.sessions().size(),
                                     m.loot().size(),         m.deaths().size(),   m.personalBests().size()};
        // Lists read before the failure now hold the store's empty result, and the failing one and
        // those after it keep their blank entry. When "fetchNotes" (index 4) fails, the first four
        // are empty and the other five still have one.
        for (std::size_t i = 0; i < std::size(sizes); ++i) {
            EXPECT_EQ(sizes[i], i < failing ? 0u : 1u) << loads[i];
        }
        EXPECT_EQ(m.companionIssue(), std::string("disk I/O error in ") + loads[failing]);
        // No step after the lists ran.
        EXPECT_EQ(m.pinnedNotesOrder(), std::vector<std::string>{"kept"});
        EXPECT_EQ(m.routineHistory().count("kept"), 1u);
        EXPECT_EQ(m.bossKillCounts().count("kept"), 1u);
        // The failing call is not logged, so the count equals its index. One more entry would mean
        // that the reload went on to another logged read.
        EXPECT_EQ(rig.store->calls().size(), failing);
    }
}

TEST(DevAppModelReload, AFailedHistoryOrTimerMarkEndsTheReload) {
    for (const char* failing : {"fetchRoutineHistory", "markGrowTimerNotified"}) {
        SCOPED_TRACE(failing);
        ReloadRig rig;
        PlayerRoutine routine;
        routine.id = "r1";
        routine.profileID = rig.profileID;
        routine.title = "Daily herbs";
        rig.store->createRoutine(routine);
        rig.store->createGrowTimer(dueTimer("t1", rig.profileID));
        // This first reload has no fault. It shows that the routine and the timer load normally,
        // and it marks "t1" as notified.
        rig.reload();
        ASSERT_EQ(rig.model->routineHistory().count("r1"), 1u);
        ASSERT_FALSE(rig.model->companionIssue().has_value());

        PlayerGoal goal;
        goal.id = "g1";
        goal.profileID = rig.profileID;
        goal.title = "Fire cape";
        goal.createdAt = DevAppModelHarness::startTime();
        rig.store->createGoal(goal);
        // "t1" is already marked, so a new due timer is needed; without it the second reload would
        // have nothing to mark and the fault in markGrowTimerNotified would not be met.
        rig.store->createGrowTimer(dueTimer("t2", rig.profileID));
        rig.model->routineHistory.set({{"kept", {}}});
        rig.model->bossKillCounts.set({{"kept", 1}});
        rig.store->clearCalls();
        rig.store->failOn(failing);
        rig.reload();

        // The goals are read before both failing steps, so the new goal is published even though
        // the reload ends early.
        EXPECT_EQ(rig.model->goals().size(), 1u);
        EXPECT_EQ(rig.model->companionIssue(), std::string("disk I/O error in ") + failing);
        // The kill counts and the audit report belong to later stages, so the marker must survive
        // and the report must not be read.
        EXPECT_EQ(rig.model->bossKillCounts().count("kept"), 1u);
        EXPECT_EQ(rig.store->count("fetchLatestAuditReport"), 0u);
        // Checked only for the history failure, because the history is read before the timers are
        // marked and may already be replaced when a mark fails.
        if (std::string(failing) == "fetchRoutineHistory") {
            EXPECT_EQ(rig.model->routineHistory().count("kept"), 1u);
        }
    }
}

TEST(DevAppModelReload, OnlyDueUnmarkedTimersAreMarked) {
    ReloadRig rig;
    const auto now = DevAppModelHarness::startTime();
    // `notified` is the flag stored before the reload and `marked` tells whether the reload must
    // set it. A timer ready exactly at the current time counts as due, and one ready a second
    // later does not.
    const struct {
        const char* id;
        Instant readyAt;
        bool notified;
        bool marked;
    } timers[] = {
        {"due-now", now, false, true},
        {"overdue", now - 1s, false, true},
        {"due-later", now + 1s, false, false},
        {"already-marked", now - 1h, true, false},
    };
    for (const auto& t : timers) {
        auto timer = dueTimer(t.id, rig.profileID);
        timer.readyAt = t.readyAt;
        rig.store->createGrowTimer(timer);
        // Done before the log is cleared, so that this mark is not counted with those made by the
        // reload.
        if (t.notified) {
            rig.store->markGrowTimerNotified(t.id);
        }
    }
    rig.store->clearCalls();
    rig.reload();
    // The two are "due-now" and "overdue"; "already-marked" is past its time as well but must not
    // be marked again.
    EXPECT_EQ(rig.store->count("markGrowTimerNotified"), 2u);
    // The published list still shows the flags as read.
    for (const auto& timer : rig.model->growTimers()) {
        const auto it =
            std::find_if(std::begin(timers), std::end(timers), [&](const auto& t) { return t.id == timer.id; });
        ASSERT_NE(it, std::end(timers));
        EXPECT_EQ(timer.isNotified, it->notified) << timer.id;
    }
    // The qualified call goes straight to the base class, past the logging override, and reads the
    // flags as they are now stored.
    for (const auto& timer : rig.store->SQLitePlayerDatabase::fetchActiveGrowTimers(rig.profileID)) {
        const auto it =
            std::find_if(std::begin(timers), std::end(timers), [&](const auto& t) { return t.id == timer.id; });
        // In the store a timer is flagged if it was so before or was due in this reload, unlike in
        // the published list, which was read before the marks were made.
        EXPECT_EQ(timer.isNotified, it->notified || it->marked) << timer.id;
    }
}

TEST(DevAppModelReload, CompletionMapsStopAtTheFirstFailingReadAndTheReloadGoesOn) {
    ReloadRig rig;
    auto& m = *rig.model;
    rig.store->setCompletionFact(rig.profileID, "quest", "cooks-assistant", true, DevAppModelHarness::startTime());
    rig.store->setCompletionFact(rig.profileID, "diary_task", "d1", true, DevAppModelHarness::startTime());
    rig.store->setCompletionFact(rig.profileID, "achievement_diary", "varrock-hard", true,
                                 DevAppModelHarness::startTime());
    rig.store->appendFact(fact(rig.profileID, "boss", "zulrah", "kc", "12", 0s), std::nullopt);
    const ResolvedFact old{};
    // The "old" entries stand out from anything in the store, so they show which maps the reload
    // left alone.
    m.diaryTaskCompletionFacts.set({{"old", old}});
    m.caTaskCompletionFacts.set({{"old", old}});
    m.caTaskNameCompletionFacts.set({{"old", old}});
    rig.store->clearCalls();
    // The quest facts are read before this one, so the quest map is replaced, while the diary map
    // and the two maps after it keep their entry.
    rig.store->failOn("fetchCompletionFacts diary_task");
    rig.reload();

    EXPECT_EQ(m.questCompletionFacts().count("cooks-assistant"), 1u);
    EXPECT_EQ(m.diaryTaskCompletionFacts().count("old"), 1u);
    EXPECT_EQ(m.caTaskCompletionFacts().count("old"), 1u);
    EXPECT_EQ(m.caTaskNameCompletionFacts().count("old"), 1u);
    EXPECT_EQ(rig.store->count("fetchLatestAuditReport"), 0u);
    EXPECT_EQ(m.companionIssue(), "disk I/O error in fetchCompletionFacts diary_task");
    // The reload carried on with the fact maps.
    EXPECT_EQ(m.bossKillCounts(), (std::map<std::string, std::int64_t>{{"zulrah", 12}}));

    rig.store->failOn("");
    // With the fault lifted, the maps are assigned again: "d1" replaces "old", and a map without
    // facts in the store becomes empty instead of keeping its old entry.
    rig.reload();
    EXPECT_EQ(m.diaryTaskCompletionFacts().count("d1"), 1u);
    // Whole diaries a plug-in reported done come with the task maps.
    EXPECT_EQ(m.diaryCompletionFacts().count("varrock-hard"), 1u);
    EXPECT_TRUE(m.caTaskCompletionFacts().empty());
    EXPECT_FALSE(m.audit().latestAuditReport().has_value());
    // A run that worked leaves the earlier text.
    EXPECT_EQ(m.companionIssue(), "disk I/O error in fetchCompletionFacts diary_task");
}

TEST(DevAppModelReload, FactMapsAndBoostedLevelsFromTheStore) {
    ReloadRig rig;
    auto& m = *rig.model;
    const auto& p = rig.profileID;
    // For zulrah the highest integer wins: 12 beats the later 11, and the quoted 13 is no integer.
    // A negative count becomes 0. Only a lower-case true means logged; "True" gives false but
    // keeps its entry. A boost is listed when it is above the base level: Attack 75 over 70 is,
    // Defence 70 over 70 is not. Without a base level, Prayer 5 is listed and Magic 0 is not.
    for (const auto& observation : {
             fact(p, "boss", "zulrah", "kc", "12", 1s),
             fact(p, "boss", "zulrah", "kc", "\"13\"", 2s),
             fact(p, "boss", "zulrah", "kc", "11", 3s),
             fact(p, "boss", "vorkath", "kc", "-3", 1s),
             fact(p, "collection_log", "pet-snakeling", "logged", "true", 1s),
             fact(p, "collection_log", "tanzanite-fang", "logged", "True", 1s),
             fact(p, "skill", "Attack", "level", "70", 1s),
             fact(p, "skill", "Attack", "boosted_level", "75", 1s),
             fact(p, "skill", "Defence", "level", "70", 1s),
             fact(p, "skill", "Defence", "boosted_level", "70", 1s),
             fact(p, "skill", "Prayer", "boosted_level", "5", 1s),
             fact(p, "skill", "Magic", "boosted_level", "0", 1s),
         }) {
        rig.store->appendFact(observation, std::nullopt);
    }
    // No fact in the store mentions Ranged, so its absence after the reload shows that the map is
    // replaced and not merged.
    m.connectBoostedLevels.set({{"Ranged", 99}});
    rig.reload();
    EXPECT_EQ(m.bossKillCounts(), (std::map<std::string, std::int64_t>{{"vorkath", 0}, {"zulrah", 12}}));
    EXPECT_EQ(m.collectionLogFacts(),
              (std::map<std::string, bool>{{"pet-snakeling", true}, {"tanzanite-fang", false}}));
    EXPECT_EQ(m.connectBoostedLevels(), (std::map<std::string, std::int64_t>{{"Attack", 75}, {"Prayer", 5}}));

    // A failed level read leaves the boosts as they were; the kill counts
    // already read keep their new value when the log read fails.
    rig.store->appendFact(fact(p, "boss", "zulrah", "kc", "20", 4s), std::nullopt);
    rig.store->failOn("fetchNewestIntegerFactsForEntityType skill level");
    rig.reload();
    EXPECT_EQ(m.connectBoostedLevels(), (std::map<std::string, std::int64_t>{{"Attack", 75}, {"Prayer", 5}}));
    EXPECT_EQ(m.companionIssue(), "disk I/O error in fetchNewestIntegerFactsForEntityType skill level");
    rig.store->failOn("fetchFactsForEntityType collection_log logged");
    // Emptied first, because the store does hold two facts for this map; if it is still empty
    // afterwards, the failed read assigned nothing.
    m.collectionLogFacts.set({});
    rig.reload();
    // The count rises from 12 to 20 because the kill counts are published before the collection
    // log is read.
    EXPECT_EQ(m.bossKillCounts().at("zulrah"), 20);
    EXPECT_TRUE(m.collectionLogFacts().empty());
}

// The newest boosted reading of a skill decides after a reload, as it does on
// the ingest path: a boost that wore off (or turned into a drain) stays gone.
TEST(DevAppModelReload, TheNewestBoostedReadingOfASkillDecides) {
    // `expected` without a value means that the skill must have no entry at all, not an entry
    // equal to its base level.
    struct Case {
        const char* name;
        std::vector<const char*> readings;  // boosted levels one second apart; base level 70
        std::optional<std::int64_t> expected;
    };
    // The newest integer reading is compared with base level 70. After 75 and 70 nothing is left,
    // because 70 is not above the base; after 75, 70 and 78 the result is 78. In the last case the
    // newest value is a JSON string, so the 75 before it still decides.
    const std::vector<Case> cases = {
        {"boost wore off", {"75", "70"}, std::nullopt},
        {"boost drained below base", {"75", "65"}, std::nullopt},
        {"boosted again after wearing off", {"75", "70", "78"}, 78},
        {"a newer reading that is no integer is skipped", {"75", "\"70\""}, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReloadRig rig;
        const auto& p = rig.profileID;
        rig.store->appendFact(fact(p, "skill", "Attack", "level", "70", 0s), std::nullopt);
        auto offset = 1s;
        for (const auto* reading : c.readings) {
            // Each reading is observed one second after the one before it, and that time, not its
            // size, makes it the newest.
            rig.store->appendFact(fact(p, "skill", "Attack", "boosted_level", reading, offset), std::nullopt);
            offset += 1s;
        }
        rig.reload();
        const auto boosted = rig.model->connectBoostedLevels();
        const auto found = boosted.find("Attack");
        EXPECT_EQ(found == boosted.end() ? std::nullopt : std::optional(found->second), c.expected);
    }
}

TEST(DevAppModelReload, ANewDeathOfTheSameProfileIsAnnouncedOnce) {
    ReloadRig rig;
    const auto other = rig.addProfile("Lynx Titan");
    const std::string located = R"({"location":{"regionId":10546,"plane":0}})";
    const std::string unlocated = R"({"valueLost":300})";
    // Refers to the scheduler's own list, so the notices of later reloads show up in it without
    // fetching it again.
    auto& posted = rig.scheduler->posted;

    // Deaths already stored at the first reload are only remembered.
    rig.ingest("Zezima", "DEATH", located, 10s);
    rig.reload();
    EXPECT_TRUE(posted.empty());
    rig.reload();
    EXPECT_TRUE(posted.empty());

    // This death differs from the one remembered at 10 s and belongs to the same profile, which
    // are the two conditions for a notice.
    rig.ingest("Zezima", "DEATH", located, 20s);
    rig.model->notifications().notificationsEnabled.set(false);
    rig.reload();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].title, "You died");
    EXPECT_EQ(posted[0].body, "You died at Region 10546 (plane 0). Orvane RS has your grave assistant ready.");
    // The scheduler is told the switch is off and decides itself.
    EXPECT_FALSE(posted[0].preferences.enabled);
    EXPECT_EQ(posted[0].preferences.quietHours, (QuietHoursSchedule{.startMinutes = 1320, .endMinutes = 420}));
    // The death at 20 s is now the remembered one, so a further reload must not announce it again.
    rig.reload();
    EXPECT_EQ(posted.size(), 1u);

    // A profile without deaths leaves the remembered death alone.
    rig.reload(other);
    // This payload has no location, which leads to the other wording of the notice.
    rig.ingest("Zezima", "DEATH", unlocated, 30s);
    rig.reload();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[1].body, "You died at an unknown location. Orvane RS has your grave assistant ready.");

    // After another profile's deaths were seen, a switch back only remembers.
    rig.ingest("Lynx Titan", "DEATH", located, 40s);
    rig.reload(other);
    rig.ingest("Zezima", "DEATH", located, 50s);
    rig.reload();
    EXPECT_EQ(posted.size(), 2u);
    // The reload before this one remembered the death at 50 s for "Zezima" again, so the one at 60
    // s is new for the same profile and brings the count from 2 to 3.
    rig.ingest("Zezima", "DEATH", located, 60s);
    rig.reload();
    EXPECT_EQ(posted.size(), 3u);
}

TEST(DevAppModelReload, ProfileSettingsLoadedWithTheLists) {
    ReloadRig rig;
    auto& m = *rig.model;
    const auto store = rig.store;
    // One routine for each state of the setting: "on" is stored as true, "capital" as True, and
    // "unset" has no value. Only the exact lower-case text may switch the notification on, so the
    // final set holds just "on".
    for (const char* id : {"on", "capital", "unset"}) {
        PlayerRoutine routine;
        routine.id = id;
        routine.profileID = rig.profileID;
        routine.title = id;
        store->createRoutine(routine);
    }
    store->setSettingValue("true", AppSettingsKey::routineResetNotification("on"));
    store->setSettingValue("True", AppSettingsKey::routineResetNotification("capital"));
    PlayerNote pinned;
    pinned.id = "n1";
    pinned.profileID = rig.profileID;
    pinned.bodyMarkdown = "Bring a rake";
    pinned.isPinnedToday = true;
    pinned.createdAt = pinned.updatedAt = DevAppModelHarness::startTime();
    store->createNote(pinned);

    // A saved order is matched against the notes that are pinned. "gone" names no note and is
    // dropped; the other three values are not a JSON list of strings, and the pinned note must
    // still be listed.
    const struct {
        const char* savedOrder;
        std::vector<std::string> expected;
    } orders[] = {
        {R"(["gone","n1"])", {"n1"}},
        {"not json", {"n1"}},
        {R"(["n1",2])", {"n1"}},
        {R"("n1")", {"n1"}},
    };
    for (const auto& order : orders) {
        store->setSettingValue(order.savedOrder, AppSettingsKey::pinnedNotesOrder(rig.profileID));
        // All four cases expect the same result, so the order is emptied each time; otherwise the
        // result of the round before could pass for this one.
        m.pinnedNotesOrder.set({});
        rig.reload();
        EXPECT_EQ(m.pinnedNotesOrder(), order.expected) << order.savedOrder;
    }
    EXPECT_EQ(m.notifications().resetNotificationRoutineIDs(), std::set<std::string>{"on"});
    // Each of the three routines gets an entry in the history, even though none of them has been
    // run.
    EXPECT_EQ(m.routineHistory().size(), 3u);
}

TEST(DevAppModelReload, WeekInReviewDismissalCountsForItsOwnWeekOnly) {
    ReloadRig rig;
    const auto other = rig.addProfile("Lynx Titan");
    // The dismissal is read when a profile is switched to, and switching to the active profile
    // does nothing. Going to the other one first makes the second switch a real one.
    const auto loadSettings = [&] {
        rig.harness.run(rig.model->switchProfile(other));
        rig.harness.run(rig.model->switchProfile(rig.profileID));
    };
    // 2026-03-01 is a Sunday: its week began on Monday 2026-02-23.
    const std::string thisWeek = "2026-02-23";
    // Guards the date written above: if the harness's start time moved to another week, the test
    // would stop here and not fail later for an unclear reason.
    ASSERT_EQ(GameDay::weeklyResetKey(DevAppModelHarness::startTime(), 1), thisWeek);
    // The week is part of the key, so a dismissal needs no clean-up when a new week begins:
    // another week looks under another key.
    const auto key = AppSettingsKey::weekReviewDismissed(rig.profileID, thisWeek);
    // Only the exact text "true" counts; a capital letter or a trailing space makes it no
    // dismissal. The first case publishes the week's key, so the later ones also show that an
    // earlier value is taken back.
    const struct {
        const char* value;
        std::optional<std::string> dismissed;
    } cases[] = {{"true", thisWeek}, {"True", std::nullopt}, {"true ", std::nullopt}};
    for (const auto& c : cases) {
        rig.store->setSettingValue(c.value, key);
        loadSettings();
        EXPECT_EQ(rig.model->weekInReviewDismissedWeekKey(), c.dismissed) << c.value;
    }
    // Stores the valid value again after the last case, so that the clock is the only difference
    // from the case that worked.
    rig.store->setSettingValue("true", key);
    rig.harness.clock->set(DevAppModelHarness::startTime() + 24h);  // Monday: a new week
    loadSettings();
    // The stored "true" still belongs to the week of 2026-02-23, while the model now asks for the
    // week that begins on 2026-03-02 and finds nothing.
    EXPECT_FALSE(rig.model->weekInReviewDismissedWeekKey().has_value());
}

}  // namespace
}  // namespace orvane
