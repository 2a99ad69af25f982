/*
 * Checks how the trainers model loads a weakness profile, builds a review after a drill and swaps
 * drill sessions. A canned store answers rows or throws, the model hands what it read to recording
 * builders, and the tests compare the model's observable values with the builders' marks. Loads
 * are coroutines that wait on two hand-driven queues, so a test decides when their work runs.
 * Store, log and clocks stay reachable from the fixture, so a test can change them between calls
 * to steer the next one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/practice/PracticeTrainersModel.h"
#include "foundation/ManualExecutor.h"
#include "storage/player/SQLitePlayerDatabase.h"
#include "support/FakeDrillTickTimer.h"
#include "support/TempDirectory.h"
#include "support/WeaknessFixtures.h"

namespace orvane {
namespace {

namespace wf = weakness_fixtures;

const Instant kHubBase{std::chrono::seconds(1'770'000'000)};

// Attempt, detail, result and mistake reads answer canned rows and fail on
// demand; the rest is the real store in a temp folder.
class HubCannedStore final : public SQLitePlayerDatabase {
public:
    // The detail read throws exactly this text, so a test can compare the model's issue with the
    // whole message.
    static constexpr const char* failureText = "player.db contains an unsupported attempt detail: broken";

    explicit HubCannedStore(const std::filesystem::path& folder)
        : SQLitePlayerDatabase(folder / "player.db", folder / "Backups", kHubBase) {}

    std::vector<CombatAttempt> attemptRows;
    std::map<std::string, AttemptDetail> detailRows;
    std::vector<SimResult> simRows;
    std::vector<MistakeEvent> mistakeRows;
    std::map<std::string, std::vector<MistakeEvent>> resultMistakes;
    // When false, mistakeEventStore() answers null, which makes this a store that keeps no mistake
    // events.
    bool keepsMistakeEvents = true;
    // Holds method names as they are passed to failIf. The detail read does not look here; it
    // fails through failingDetailID alone.
    std::set<std::string> failing;
    // Fails the detail read of this attempt only.
    std::optional<std::string> failingDetailID;
    // Counts the canned reads, also those that throw, because the increment comes before the
    // failure check. A 0 therefore proves that none of them was even tried.
    int reads = 0;
    std::vector<std::string> detailIDsRead;

    std::vector<CombatAttempt> fetchAttempts(const std::string&, const std::optional<std::string>&) override {
        ++reads;
        failIf("fetchAttempts");
        return attemptRows;
    }
    std::optional<AttemptDetail> fetchAttemptDetail(const std::string& id) override {
        ++reads;
        // Recorded before the throw and the lookup, so the ids of failed and missing details are
        // listed too.
        detailIDsRead.push_back(id);
        if (failingDetailID == id) {
            throw std::runtime_error(failureText);
        }
        const auto found = detailRows.find(id);
        // A missing row is an ordinary empty answer, unlike the throw above: the load goes on
        // without that detail.
        return found == detailRows.end() ? std::nullopt : std::optional(found->second);
    }
    std::vector<SimResult> fetchSimResults(const std::string&, const std::optional<std::string>&,
                                           std::int64_t limit) override {
        ++reads;
        // The limit is only recorded. The canned rows come back in full whatever it is, so a test
        // has to check the limit itself.
        lastResultLimit = limit;
        failIf("fetchSimResults");
        return simRows;
    }
    std::vector<MistakeEvent> fetchMistakeEvents(const std::string&, const std::optional<std::string>&,
                                                 std::int64_t limit) override {
        ++reads;
        lastEventLimit = limit;
        failIf("fetchMistakeEvents");
        return mistakeRows;
    }
    std::vector<MistakeEvent> fetchMistakeEventsForSimResult(const std::string& id) override {
        ++reads;
        failIf("fetchMistakeEventsForSimResult");
        // Indexing the map adds an empty list for an unknown id, so a result without stocked
        // mistakes reads as having none and does not fail.
        return resultMistakes[id];
    }
    MistakeEventStore* mistakeEventStore() override {
        return keepsMistakeEvents ? SQLitePlayerDatabase::mistakeEventStore() : nullptr;
    }

    std::int64_t lastResultLimit = 0;
    std::int64_t lastEventLimit = 0;

private:
    void failIf(const std::string& call) const {
        if (failing.contains(call)) {
            // The text names the call, so a test can tell which read the model reported.
            throw std::runtime_error(std::string("cannot read ") + call);
        }
    }
};

// Time stands still until a test moves the public instant, which makes values derived from it
// exact.
class HubStepClock final : public Clock {
public:
    Instant now() const override { return at; }
    Instant at = kHubBase;
};

// A worker that runs its newest job first, to finish a later load first.
class HubStackExecutor final : public Executor {
public:
    void post(std::function<void()> work) override { jobs_.push_back(std::move(work)); }
    // The job leaves the queue before it runs, because it may post another one and change the
    // deque meanwhile. False means that nothing was queued, which lets a draining loop notice a
    // stall.
    bool runNewest() {
        if (jobs_.empty()) {
            return false;
        }
        auto job = std::move(jobs_.back());
        jobs_.pop_back();
        job();
        return true;
    }

private:
    std::deque<std::function<void()>> jobs_;
};

// A higher index is an older attempt: "a0" starts at the base instant and "a3" three hours before
// it. Rows added in index order are therefore newest first.
CombatAttempt hubAttempt(int index) {
    CombatAttempt attempt;
    attempt.id = "a" + std::to_string(index);
    attempt.profileID = "p1";
    attempt.encounterSlug = "inferno";
    attempt.startedAt = kHubBase - std::chrono::hours(index);
    return attempt;
}

// Scenarios made here differ only in slug and title, so tests tell them apart by those. The
// summary is also the status message that a newly opened session shows.
DrillScenarioDefinition hubScenario(std::string slug, std::string title) {
    DrillScenarioDefinition scenario;
    scenario.slug = std::move(slug);
    scenario.title = std::move(title);
    scenario.summary = "Pray against the cue.";
    scenario.map = ArenaMap::make(11, 11, {});
    scenario.playerSpawn = {5, 8};
    scenario.actors = {{.id = "jad",
                        .kind = "jad",
                        .label = "Jad",
                        .size = 3,
                        .spawn = {4, 1},
                        .cycleTicks = 8,
                        .firstAttackTick = 4,
                        .styles = {"magic"},
                        .maxHit = 20,
                        .meleeRange = 1}};
    return scenario;
}

// The builders record what they were given and answer marked values.
struct HubBuilderLog {
    // Numbers the profiles, so the mark on a profile tells which build made it.
    int weaknessBuilds = 0;
    // The ids and the two counts below describe the last weakness build only, while the review
    // lists grow with each review.
    std::vector<std::string> detailIDs;
    std::size_t resultCount = 0;
    std::size_t eventCount = 0;
    std::vector<std::string> reviewTitles;
    std::vector<WeaknessProfile> reviewProfiles;
};

// The slug serves as a mark here: two profiles with different marks compare unequal, and nothing
// else in them is set.
WeaknessProfile markedProfile(const std::string& slug) {
    WeaknessProfile profile;
    profile.encounterSlug = slug;
    return profile;
}

class PracticeTrainersModelTest : public ::testing::Test {
protected:
    // The body runs after all the members are initialised, so the model and the timer clock
    // already exist. Sessions get fake timers on a clock the fixture owns, so a drill can be
    // played without waiting for real time.
    PracticeTrainersModelTest() {
        model.setSessionServices(
            {timerClock, [this] { return std::make_unique<testing::FakeDrillTickTimer>(*timerClock); }, nullptr});
    }

    // The builders keep a pointer to the log, so the log has to outlive any model that was given
    // them.
    PracticeTrainersModel::Builders builders() {
        PracticeTrainersModel::Builders b;
        b.weakness = [log = &log](const std::vector<MistakeEvent>& events, const std::vector<AttemptDetail>& details,
                                  const std::vector<SimResult>& results, const std::vector<MistakeKindDef>&) {
            ++log->weaknessBuilds;
            // Each build replaces the ids of the one before; without this a second load would seem
            // to have read twice as many details.
            log->detailIDs.clear();
            for (const auto& detail : details) {
                log->detailIDs.push_back(detail.attempt.id);
            }
            log->resultCount = results.size();
            log->eventCount = events.size();
            return markedProfile("built-" + std::to_string(log->weaknessBuilds));
        };
        b.review = [log = &log](const SimResult& result, const std::vector<MistakeEvent>& events,
                                const std::vector<MistakeKindDef>&, const WeaknessProfile& profile,
                                const std::string& title) {
            log->reviewTitles.push_back(title);
            log->reviewProfiles.push_back(profile);
            PostDrillReviewSummary summary;
            summary.scenarioTitle = title;
            // Joins the result's id and the number of events, so comparing one string checks both
            // inputs, as in "known:2".
            summary.headline = result.id() + ":" + std::to_string(events.size());
            return summary;
        };
        return b;
    }

    // Drives a load to its end on the test's own thread, running the jobs it queues until the
    // wrapper coroutine sets the flag.
    void run(Task<void> task) {
        bool finished = false;
        // The lambda captures nothing because the closure is gone after this statement, while its
        // coroutine may still be suspended. What it needs is passed as parameters, which live in
        // the coroutine's frame; the flag is a reference to the local above.
        startDetached([](Task<void> inner, bool& flag) -> Task<void> {
            co_await std::move(inner);
            flag = true;
        }(std::move(task), finished));
        while (!finished) {
            // The worker gets a turn only when the main queue is empty. If both are empty while
            // the load is unfinished, nothing can resume it, so the helper reports a failure
            // instead of looping forever.
            if (!main.runOne() && !worker.runOne()) {
                ADD_FAILURE() << "the load waits on nothing either queue will run";
                return;
            }
        }
    }
    // The defaults describe a load that has everything it needs, so a test passes only the part it
    // wants to take away.
    void loadWeakness(std::shared_ptr<PlayerDatabase> database, std::optional<std::string> profile = "p1",
                      std::vector<MistakeKindDef> kinds = {wf::kind("late-switch")}) {
        run(model.loadWeaknessProfile(std::move(database), std::move(profile), std::move(kinds)));
    }
    void loadReview(const SimResult& result) {
        run(model.loadPostDrillReview(result, store, std::string("p1"), {wf::kind("late-switch")}));
    }
    // Attempts are appended and each gets a matching detail, while results and mistakes are
    // replaced. A second call would thus list the same attempts twice.
    void stock(int attempts) {
        for (int i = 0; i < attempts; ++i) {
            const auto attempt = hubAttempt(i);
            store->attemptRows.push_back(attempt);
            AttemptDetail detail;
            detail.attempt = attempt;
            store->detailRows[attempt.id] = detail;
        }
        store->simRows = {wf::result("r1", 1, 2), wf::result("r2", 2, 2)};
        store->mistakeRows = wf::events(5, "late-switch", std::nullopt, std::string("r1"));
    }

    // Members are built in this order and destroyed in reverse. The folder has to exist before the
    // store gets a path in it, and the queues, clock and log have to exist before the model that
    // is built from them.
    testing::TempDirectory folder;
    ManualExecutor main;
    ManualExecutor worker;
    std::shared_ptr<HubCannedStore> store = std::make_shared<HubCannedStore>(folder.path());
    std::shared_ptr<HubStepClock> wallClock = std::make_shared<HubStepClock>();
    std::shared_ptr<testing::FakeMonotonicClock> timerClock = std::make_shared<testing::FakeMonotonicClock>();
    HubBuilderLog log;
    PracticeTrainersModel model{main,
                                worker,
                                {hubScenario("single-jad", "Single Jad"), hubScenario("multi-jad-6", "Six Jads")},
                                wallClock,
                                builders()};
};

TEST_F(PracticeTrainersModelTest, NothingToReadLeavesTheEmptyProfileAndNoIssue) {
    stock(3);
    struct Case {
        const char* name;
        bool database;
        bool keepsEvents;
        std::optional<std::string> profile;
        bool kinds;
    };
    // Each case takes away exactly one of the four things a load needs and keeps the other three.
    const std::vector<Case> cases{
        {"no database", false, true, "p1", true},
        {"a store without mistake events", true, false, "p1", true},
        {"no active profile", true, true, std::nullopt, true},
        {"no mistake kinds", true, true, "p1", false},
    };
    for (const auto& c : cases) {
        // Stale values are set first, to show that the load actively resets both and does not
        // merely leave them alone.
        model.weaknessProfile.set(markedProfile("stale"));
        model.weaknessIssue.set("old failure");
        store->keepsMistakeEvents = c.keepsEvents;
        store->reads = 0;
        loadWeakness(c.database ? store : nullptr, c.profile,
                     c.kinds ? std::vector<MistakeKindDef>{wf::kind("late-switch")} : std::vector<MistakeKindDef>{});
        EXPECT_EQ(model.weaknessProfile(), WeaknessProfile::empty()) << c.name;
        EXPECT_EQ(model.weaknessIssue(), std::nullopt) << c.name;
        // The check has to come before the first read: rows are stocked, so a late check would
        // show up in this count.
        EXPECT_EQ(store->reads, 0) << c.name;
    }
    EXPECT_EQ(log.weaknessBuilds, 0);
}

TEST_F(PracticeTrainersModelTest, ReadsTheNewestHundredDetailsThenEveryResultAndEvent) {
    stock(150);
    store->detailRows.erase("a7");  // an attempt without a stored detail
    loadWeakness(store);

    ASSERT_EQ(store->detailIDsRead.size(), 100u);
    EXPECT_EQ(store->detailIDsRead.front(), "a0");
    EXPECT_EQ(store->detailIDsRead.back(), "a99");
    // The missing detail still uses up one of the hundred reads: "a7" is asked for and skipped,
    // and "a100" is not fetched in its place. That leaves 99 details, with "a8" moved up to index
    // 7.
    ASSERT_EQ(log.detailIDs.size(), 99u);
    EXPECT_EQ(log.detailIDs[7], "a8");
    EXPECT_EQ(log.resultCount, 2u);
    EXPECT_EQ(log.eventCount, 5u);
    // Only details are capped. Results and mistakes are asked for with the largest limit, so the
    // profile rests on the whole history.
    EXPECT_EQ(store->lastResultLimit, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(store->lastEventLimit, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(model.weaknessProfile(), markedProfile("built-1"));
    EXPECT_EQ(model.weaknessIssue(), std::nullopt);
}

TEST_F(PracticeTrainersModelTest, AnyFailedReadEmptiesTheProfileAndKeepsItsText) {
    struct Case {
        const char* failing;
        std::string text;
    };
    const std::vector<Case> cases{
        {"detail", HubCannedStore::failureText},
        {"fetchAttempts", "cannot read fetchAttempts"},
        {"fetchSimResults", "cannot read fetchSimResults"},
        {"fetchMistakeEvents", "cannot read fetchMistakeEvents"},
    };
    stock(20);
    for (const auto& c : cases) {
        // Starts each case from a filled profile, so an empty one afterwards must come from the
        // failed load.
        model.weaknessProfile.set(markedProfile("earlier"));
        // Both kinds of failure are reset, so only the current case's read fails and its text
        // cannot come from the case before.
        store->failing.clear();
        store->failingDetailID.reset();
        if (std::string(c.failing) == "detail") {
            store->failingDetailID = "a5";  // after five good reads
        } else {
            store->failing.insert(c.failing);
        }
        loadWeakness(store);
        EXPECT_EQ(model.weaknessProfile(), WeaknessProfile::empty()) << c.failing;
        EXPECT_EQ(model.weaknessIssue(), c.text) << c.failing;
    }
    // One failed read is enough to skip the build; a profile is not made from the part that was
    // read.
    EXPECT_EQ(log.weaknessBuilds, 0);

    // A load that works again clears the issue.
    store->failing.clear();
    store->failingDetailID.reset();
    loadWeakness(store);
    EXPECT_EQ(model.weaknessIssue(), std::nullopt);
}

TEST_F(PracticeTrainersModelTest, ReviewTitlesAndFailures) {
    stock(2);
    // Loaded first because the review builder is handed the model's current profile, which line of
    // results the check on "built-1" follows.
    loadWeakness(store);
    store->resultMistakes["known"] = wf::events(2, "late-switch", std::nullopt, std::string("known"));

    const SimResult known("known", "p1", "multi-jad-6", "graded", 1, 1000, 1, "{}", kHubBase);
    loadReview(known);
    ASSERT_TRUE(model.postDrillReview());
    EXPECT_EQ(model.postDrillReview()->scenarioTitle, "Six Jads");
    EXPECT_EQ(model.postDrillReview()->headline, "known:2");
    EXPECT_EQ(log.reviewProfiles.back(), markedProfile("built-1"));  // built against the loaded profile

    const SimResult unknown("other", "p1", "zuk-wave-69", "graded", 1, 1000, 1, "{}", kHubBase);
    loadReview(unknown);
    // A slug that is not among the model's scenarios is used unchanged as the title.
    EXPECT_EQ(model.postDrillReview()->scenarioTitle, "zuk-wave-69");

    store->failing.insert("fetchMistakeEventsForSimResult");
    loadReview(known);
    // A failed review read drops the earlier review, so the review of another result does not stay
    // on show. The failure goes to the shared issue, and the loaded profile is kept.
    EXPECT_EQ(model.postDrillReview(), std::nullopt);
    EXPECT_EQ(model.weaknessIssue(), "cannot read fetchMistakeEventsForSimResult");
    EXPECT_EQ(model.weaknessProfile(), markedProfile("built-1"));

    // Without a usable store: no review, the issue stays.
    store->failing.clear();
    loadReview(known);
    // A review has to be present before the store is made unusable, or its absence afterwards
    // would prove nothing.
    ASSERT_TRUE(model.postDrillReview());
    store->keepsMistakeEvents = false;
    loadReview(known);
    EXPECT_EQ(model.postDrillReview(), std::nullopt);
    // The issue outlasts both the successful review and the one without a store. In these tests it
    // is a weakness load that clears it.
    EXPECT_EQ(model.weaknessIssue(), "cannot read fetchMistakeEventsForSimResult");
}

TEST_F(PracticeTrainersModelTest, OpeningAScenarioPausesTheOpenDrillAndClearsTheReview) {
    int sessionNotices = 0;
    const auto observed = model.activeSession.observe([&](const auto&) { ++sessionNotices; });

    model.openScenario(model.scenarios()[0], 90, 70, 0, true);
    // Keeps hold of the session that is about to be replaced, so its paused state can still be
    // checked afterwards.
    const auto first = model.activeSession();
    ASSERT_TRUE(first);
    first->play();
    ASSERT_TRUE(first->isPlaying());
    EXPECT_EQ(first->scenario().slug, "single-jad");
    EXPECT_TRUE(first->audioCuesEnabled());
    PostDrillReviewSummary review;
    review.headline = "old";
    model.postDrillReview.set(review);

    model.openScenario(model.scenarios()[1], 99, 99, 0, false);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(model.postDrillReview(), std::nullopt);
    ASSERT_TRUE(model.activeSession());
    EXPECT_NE(model.activeSession(), first);
    EXPECT_EQ(model.activeSession()->scenario().slug, "multi-jad-6");
    EXPECT_FALSE(model.activeSession()->isPlaying());
    EXPECT_EQ(model.activeSession()->statusMessage(), "Pray against the cue.");
    // One notice for each opening: the model goes straight from the first session to the second,
    // with no empty value announced between them.
    EXPECT_EQ(sessionNotices, 2);

    // The hub's close step: paused, no session, no review.
    model.activeSession()->play();
    const auto second = model.activeSession();
    model.postDrillReview.set(review);
    model.closeDrill();
    EXPECT_FALSE(second->isPlaying());
    EXPECT_EQ(model.activeSession(), nullptr);
    EXPECT_EQ(model.postDrillReview(), std::nullopt);
    // Closing adds a single notice, for the change to no session.
    EXPECT_EQ(sessionNotices, 3);
}

TEST_F(PracticeTrainersModelTest, SeedsAreTheWallClocksMilliseconds) {
    wallClock->at = kHubBase + std::chrono::microseconds(1'500);
    model.openScenario(model.scenarios()[0], 99, 99, 0, true);
    const auto firstSeed = model.activeSession()->seed();
    wallClock->at += std::chrono::microseconds(400);  // the same millisecond
    model.openScenario(model.scenarios()[1], 99, 99, 0, true);
    EXPECT_EQ(model.activeSession()->seed(), firstSeed);
    // The base is 1'770'000'000 seconds and the added 1'500 microseconds are cut to 1 millisecond,
    // hence the final 1. With 400 more the offset is 1'900 microseconds, which is still 1.
    EXPECT_EQ(firstSeed, 1'770'000'000'001u);
    wallClock->at += std::chrono::milliseconds(1);
    model.openScenario(model.scenarios()[1], 99, 99, 0, true);
    // The offset is now 2'900 microseconds, which is cut to 2, so the seed grows by exactly one.
    EXPECT_EQ(model.activeSession()->seed(), firstSeed + 1);
}

TEST_F(PracticeTrainersModelTest, EqualWritesStayQuiet) {
    int notices = 0;
    const auto observed = model.scenarios.observe([&](const auto&) { ++notices; });
    const auto same = model.scenarios();
    model.scenarios.setIfChanged(same);
    // Writing an equal value must not wake observers, while the shorter list below gives exactly
    // one notice.
    EXPECT_EQ(notices, 0);
    model.scenarios.setIfChanged({same[1]});
    EXPECT_EQ(notices, 1);

    stock(2);
    int profileNotices = 0;
    const auto profileObserved = model.weaknessProfile.observe([&](const auto&) { ++profileNotices; });
    loadWeakness(store);
    // Resetting the counter makes the second build answer "built-1" again. Without it the mark
    // would be "built-2", a real change and a second notice.
    log.weaknessBuilds = 0;  // the next build answers the same profile
    loadWeakness(store);
    // The one notice is the change from the empty profile to "built-1". It also shows that a
    // reload does not announce an empty profile while it is reading.
    EXPECT_EQ(profileNotices, 1);
}

TEST_F(PracticeTrainersModelTest, AnOlderLoadFinishingLastDoesNotOverwriteTheNewerOne) {
    HubStackExecutor stack;
    // A separate model is needed because the fixture's own is tied to the ordinary worker queue.
    // It shares the builders, so its builds are counted in the same log.
    PracticeTrainersModel racing{main, stack, {}, wallClock, builders()};
    stock(3);
    const auto kinds = std::vector<MistakeKindDef>{wf::kind("late-switch")};
    bool olderDone = false;
    bool newerDone = false;
    // Both loads are started before any queue is run, so their reads wait on the stack together
    // and the second one lies on top.
    startDetached([](Task<void> load, bool& done) -> Task<void> {
        co_await std::move(load);
        done = true;
    }(racing.loadWeaknessProfile(store, std::string("p1"), kinds), olderDone));
    startDetached([](Task<void> load, bool& done) -> Task<void> {
        co_await std::move(load);
        done = true;
    }(racing.loadWeaknessProfile(store, std::string("p1"), kinds), newerDone));
    // The newer load's read runs first and is applied first.
    while (!(olderDone && newerDone)) {
        if (!main.runOne() && !stack.runNewest()) {
            FAIL() << "stuck";
        }
    }
    // The older load is not cancelled: it still reads and builds, and only its outcome is dropped.
    EXPECT_EQ(log.weaknessBuilds, 2);
    EXPECT_EQ(racing.weaknessProfile(), markedProfile("built-1"));  // the newer load's build ran first
}

}  // namespace
}  // namespace orvane
