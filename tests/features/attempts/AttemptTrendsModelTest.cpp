/*
 * Tests the model that loads attempts, details, death suggestions, practice results and mistake
 * counts from a store and publishes the trends, weakness profile and death signature drawn from
 * them. The store returns rows set by the test and can be told to fail. Reads run on a worker
 * queue and results are published on a main queue, and the tests run both by hand, so they decide
 * which load finishes first. A typical test stocks the store, runs a load to its end and then
 * compares the published values with the builders' own output.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/attempts/AttemptFilters.h"
#include "features/attempts/AttemptTrendsModel.h"
#include "features/mistakes/DeathSignatureClusterer.h"
#include "features/mistakes/WeaknessProfileBuilder.h"
#include "foundation/ManualExecutor.h"
#include "storage/player/SQLitePlayerDatabase.h"
#include "support/TempDirectory.h"
#include "support/WeaknessFixtures.h"

namespace orvane {
namespace {

namespace wf = weakness_fixtures;

// All rows take their times from this base, so no result depends on the clock.
const Instant kTrendsBase{std::chrono::seconds(1'760'000'000)};

// A store whose attempt reads answer canned rows, fail on demand and are
// counted; everything else is the real SQLite store in a temp folder.
class CannedAttemptStore final : public SQLitePlayerDatabase {
public:
    // The model is expected to publish this text word for word as its issue.
    static constexpr const char* failureText = "database disk image is malformed";

    explicit CannedAttemptStore(const std::filesystem::path& folder)
        : SQLitePlayerDatabase(folder / "player.db", folder / "Backups", kTrendsBase) {}

    // Rows are handed out in the order they stand here, and the tests keep them newest first. They
    // are public so that a test can change the data between two loads.
    std::vector<CombatAttempt> attemptRows;
    std::map<std::string, AttemptDetail> detailRows;
    std::vector<DeathAttemptSuggestion> suggestionRows;
    std::vector<SimResult> simRows;
    std::vector<MistakeEvent> mistakeRows;
    bool keepsMistakeEvents = true;
    // Holds method names. A method named here throws on every call until its name is taken out
    // again.
    std::set<std::string> failing;

    std::vector<std::optional<std::string>> slugsAsked;
    // Keeps the order of the reads, so a test can check which details were asked for and in what
    // sequence. A read that fails is recorded as well.
    std::vector<std::string> detailIDsRead;
    int suggestionReads = 0;

    // Follows the chosen encounter but ignores the profile, so the rows behave as if they all
    // belonged to the one asked for.
    std::vector<CombatAttempt> fetchAttempts(const std::string&, const std::optional<std::string>& slug) override {
        slugsAsked.push_back(slug);
        failIf("fetchAttempts");
        std::vector<CombatAttempt> rows;
        for (const auto& attempt : attemptRows) {
            if (!slug || attempt.encounterSlug == *slug) {
                rows.push_back(attempt);
            }
        }
        return rows;
    }
    // An unknown id is an ordinary answer without a value. That is different from a failing read,
    // which throws.
    std::optional<AttemptDetail> fetchAttemptDetail(const std::string& id) override {
        detailIDsRead.push_back(id);
        failIf("fetchAttemptDetail");
        const auto found = detailRows.find(id);
        return found == detailRows.end() ? std::nullopt : std::optional(found->second);
    }
    std::vector<DeathAttemptSuggestion> fetchDeathAttemptSuggestions(const std::string&, const EncounterCatalog&,
                                                                     std::int64_t) override {
        ++suggestionReads;
        failIf("fetchDeathAttemptSuggestions");
        return suggestionRows;
    }
    // The filter and the limit are ignored: the canned results come back whole.
    std::vector<SimResult> fetchSimResults(const std::string&, const std::optional<std::string>&,
                                           std::int64_t) override {
        failIf("fetchSimResults");
        return simRows;
    }
    std::vector<MistakeEvent> fetchMistakeEvents(const std::string&, const std::optional<std::string>&,
                                                 std::int64_t) override {
        failIf("fetchMistakeEvents");
        return mistakeRows;
    }
    // Makes one entry for each event and does not group them, so three events of the same result
    // arrive as three counts of 1 and the reader has to add them up.
    std::vector<MistakeEventCount> fetchMistakeEventCounts(const std::string&) override {
        failIf("fetchMistakeEventCounts");
        std::vector<MistakeEventCount> counts;
        for (const auto& event : mistakeRows) {
            counts.push_back({event.kindID, event.attemptID, event.simResultID, 1});
        }
        return counts;
    }
    // A null pointer is how a store says that it keeps no mistake events.
    MistakeEventStore* mistakeEventStore() override {
        return keepsMistakeEvents ? SQLitePlayerDatabase::mistakeEventStore() : nullptr;
    }

private:
    void failIf(const std::string& call) const {
        if (failing.contains(call)) {
            throw std::runtime_error(failureText);
        }
    }
};

// A worker queue that can run its newest job first, to finish a later load
// before an earlier one.
class StackExecutor final : public Executor {
public:
    // Posting merely stores the job. Nothing runs until the test calls runNewest, which is what
    // leaves two loads pending at once.
    void post(std::function<void()> work) override { jobs_.push_back(std::move(work)); }
    // Returns false on an empty queue, so a test can assert that a load really has posted its
    // work.
    bool runNewest() {
        if (jobs_.empty()) {
            return false;
        }
        // The job leaves the queue before it runs. It may post another job while running, and a
        // pop_back afterwards would then throw away the new one.
        auto job = std::move(jobs_.back());
        jobs_.pop_back();
        job();
        return true;
    }

private:
    std::deque<std::function<void()>> jobs_;
};

// The hour orders the attempts in time, and each one lasts 40 minutes.
CombatAttempt trendAttempt(const std::string& id, int hour, const std::string& encounter = "inferno",
                           AttemptOutcome outcome = AttemptOutcome::completed, std::int64_t wave = 40) {
    CombatAttempt attempt;
    attempt.id = id;
    attempt.profileID = "p1";
    attempt.encounterSlug = encounter;
    attempt.startedAt = kTrendsBase + std::chrono::hours(hour);
    attempt.endedAt = attempt.startedAt + std::chrono::minutes(40);
    attempt.outcome = outcome;
    attempt.deepestWave = wave;
    attempt.source = "runelite_connect";
    return attempt;
}

// A detail with one split and, for a death, a killing hit at its wave.
AttemptDetail trendDetail(const CombatAttempt& attempt) {
    AttemptDetail detail;
    detail.attempt = attempt;
    detail.splits.push_back({"s-" + attempt.id, attempt.id, "e-" + attempt.id, 1, "Wave 1", 30'000});
    // The hit takes the attempt's deepest wave, so it falls in the same section as the death
    // itself.
    if (attempt.outcome == AttemptOutcome::death) {
        AttemptDeathHit hit;
        hit.attemptID = attempt.id;
        hit.occurredAt = attempt.startedAt;
        hit.wave = attempt.deepestWave;
        hit.attackStyle = "magic";
        detail.deathHits.push_back(hit);
    }
    return detail;
}

// Built once, on first use, and shared by reference for the rest of the run. One encounter has
// sections and the other has none, which lets the tests tell the two cases apart.
const EncounterCatalog& trendsCatalog() {
    static const EncounterCatalog catalog{
        {{"inferno", "The Inferno", {9043}, 69, "", {{"Waves 1-32", 1, 32}, {"Waves 33-66", 33, 66}}},
         {"fight-caves", "TzHaar Fight Cave", {9551}, 63, "", {}}}};
    return catalog;
}

// The number becomes the last byte of the id and sets apart events that are otherwise equal. It is
// cut to eight bits, so only 0 to 255 stay distinct.
MistakeEvent lateSwitch(const std::string& simResultID, int n) {
    MistakeEvent event;
    Uuid::Bytes bytes{};
    bytes[15] = static_cast<std::uint8_t>(n);
    event.id = Uuid(bytes);
    event.profileID = "p1";
    event.kindID = "late-switch";
    event.simResultID = simResultID;
    event.at = kTrendsBase;
    event.evidenceJSON = "{}";
    event.detectorVersion = 1;
    return event;
}

// Shares a stocked store, two hand-run queues and a model. The order of the members matters: they
// are destroyed from last to first, so the model goes before the queues and the store before its
// folder.
class AttemptTrendsModelTest : public ::testing::Test {
protected:
    // `count` attempts an hour apart, newest first, every one with a detail;
    // every third a death.
    void stock(int count, const std::string& encounter = "inferno") {
        // Counting down puts the newest attempt first. Attempts 0, 3, 6 and so on are deaths, so
        // stock(9) holds three of them, and the waves stay between 10 and 59.
        for (int i = count - 1; i >= 0; --i) {
            const auto outcome = i % 3 == 0 ? AttemptOutcome::death : AttemptOutcome::completed;
            auto attempt = trendAttempt(encounter + "-" + std::to_string(i), i, encounter, outcome, 10 + i % 50);
            store->detailRows[attempt.id] = trendDetail(attempt);
            // Attempts are appended, so a second call adds to the first. A test that stocks in a
            // loop has to clear the rows between passes.
            store->attemptRows.push_back(attempt);
        }
        // These three lists are replaced, not extended. The mistakes name "d1", the same id the
        // practice result is made with, so they belong together.
        store->suggestionRows = {{"death-1", "inferno", "The Inferno", 9043, kTrendsBase}};
        store->simRows = {wf::result("d1", 1, 12)};
        store->mistakeRows = {lateSwitch("d1", 1), lateSwitch("d1", 2), lateSwitch("d1", 3)};
    }
    void run(Task<void> task) {
        bool finished = false;
        // The lambda captures nothing and takes what it needs as parameters. Parameters are kept
        // in the coroutine's own frame, whereas captures would vanish with the temporary lambda at
        // the end of this statement while the coroutine is still suspended.
        startDetached([](Task<void> inner, bool& flag) -> Task<void> {
            co_await std::move(inner);
            flag = true;
        }(std::move(task), finished));
        // Main jobs go first, and the worker gets a turn when main has none. If both queues are
        // empty and the task is still unfinished, the test fails here instead of looping forever.
        while (!finished) {
            if (!main.runOne() && !worker.runOne()) {
                ADD_FAILURE() << "the load waits on nothing either queue will run";
                return;
            }
        }
    }
    void load(std::optional<std::string> slug = std::nullopt) {
        run(model.load(std::move(slug), store, std::string("p1"), kinds));
    }

    // Declared before the store that keeps its files there, so the folder is removed after the
    // store is gone.
    testing::TempDirectory folder;
    ManualExecutor main;
    ManualExecutor worker;
    std::shared_ptr<CannedAttemptStore> store = std::make_shared<CannedAttemptStore>(folder.path());
    std::vector<MistakeKindDef> kinds{wf::kind("late-switch", "Late switch")};
    AttemptTrendsModel model{main, worker, trendsCatalog()};
};

TEST_F(AttemptTrendsModelTest, ListsEveryAttemptAndReadsTheNewestHundredDetails) {
    // 150 is above the limit of 100 details, so the full list and the capped details can be told
    // apart.
    stock(150);
    load();

    ASSERT_EQ(model.attempts().size(), 150u);
    ASSERT_EQ(model.attemptDetails().size(), 100u);
    std::vector<std::string> newest;
    for (std::size_t i = 0; i < 100; ++i) {
        newest.push_back(store->attemptRows[i].id);
        EXPECT_EQ(model.attemptDetails()[i].attempt.id, newest.back());
    }
    // Comparing the whole sequence shows that the older 50 are never read and that none of the
    // others is read twice.
    EXPECT_EQ(store->detailIDsRead, newest);
    // The trends take all 150 attempts but just the 100 details, so the wave chart covers runs
    // whose detail was not loaded.
    EXPECT_EQ(model.attemptTrendData(),
              AttemptAnalyzer::trends(store->attemptRows, model.attemptDetails(), trendsCatalog().sectionsBySlug()));
    EXPECT_EQ(model.attemptTrendData().waves.size(), 150u);
    EXPECT_EQ(model.weaknessProfile(), WeaknessProfileBuilder::build(store->mistakeRows, model.attemptDetails(),
                                                                     store->simRows, kinds, std::nullopt));
    EXPECT_NE(model.deathSignature().kind, DeathSignatureReport::Kind::hidden);
    EXPECT_EQ(model.deathAttemptSuggestions(), store->suggestionRows);
    EXPECT_EQ(model.loadedKinds(), kinds);
    EXPECT_FALSE(model.attemptsIssue().has_value());
}

TEST_F(AttemptTrendsModelTest, WithoutStoreOrProfileEverythingClearsButTheIssue) {
    struct Case {
        const char* name;
        bool withStore;
        bool withProfile;
    };
    for (const Case& c : {Case{"no store", false, true}, Case{"no profile", true, false}}) {
        SCOPED_TRACE(c.name);
        stock(5);
        load();
        // A detail has to be selected first, otherwise its clearing could not be seen.
        run(model.loadAttemptDetail("inferno-1", store));
        ASSERT_TRUE(model.selectedAttemptDetail().has_value());
        model.attemptsIssue.set(std::string("earlier trouble"));

        // These differ from the kinds loaded before, which shows that loadedKinds follows the call
        // even when there is nothing to read.
        const std::vector<MistakeKindDef> newKinds{wf::kind("late-eat"), wf::kind("late-switch")};
        run(model.load(std::nullopt, c.withStore ? store : nullptr,
                       c.withProfile ? std::optional<std::string>("p1") : std::nullopt, newKinds));

        EXPECT_TRUE(model.attempts().empty());
        EXPECT_TRUE(model.attemptDetails().empty());
        EXPECT_FALSE(model.selectedAttemptDetail().has_value());
        EXPECT_EQ(model.attemptTrendData(), AttemptTrendData::empty());
        EXPECT_TRUE(model.deathAttemptSuggestions().empty());
        EXPECT_EQ(model.weaknessProfile(), WeaknessProfile::empty());
        EXPECT_EQ(model.deathSignature(), DeathSignatureReport::hidden());
        // This early exit reads nothing, so it neither reports a new issue nor clears the old one.
        EXPECT_EQ(model.attemptsIssue(), "earlier trouble");
        EXPECT_EQ(model.loadedKinds(), newKinds);
        // Stocking appends, so without this the second pass would list each attempt twice.
        store->attemptRows.clear();
    }
}

TEST_F(AttemptTrendsModelTest, WithoutAttemptsTheWeaknessProfileStillComesFromPractice) {
    // Zero attempts still leave one suggestion, one practice result and its three mistakes in the
    // store.
    stock(0);
    model.attemptsIssue.set(std::string("earlier trouble"));
    load();

    EXPECT_TRUE(model.attempts().empty());
    ASSERT_EQ(model.weaknessProfile().ranked.size(), 1u);
    // The three late switches recorded for "d1".
    EXPECT_EQ(model.weaknessProfile().ranked[0].numerator, 3);
    EXPECT_EQ(model.deathSignature(), DeathSignatureReport::hidden());
    // Unlike a load without a store, this one succeeds and therefore clears the earlier issue.
    EXPECT_FALSE(model.attemptsIssue().has_value());
    // Suggestions are read even when there are no attempts, and just once.
    EXPECT_EQ(store->suggestionReads, 1);
    EXPECT_EQ(model.deathAttemptSuggestions().size(), 1u);
}

TEST_F(AttemptTrendsModelTest, AnAttemptWithoutADetailIsListedWithoutOne) {
    stock(3);
    // Removing the middle one shows that its neighbours close up in order. A missing detail is no
    // failure, so no issue is reported.
    store->detailRows.erase("inferno-1");
    load();

    EXPECT_EQ(model.attempts().size(), 3u);
    ASSERT_EQ(model.attemptDetails().size(), 2u);
    EXPECT_EQ(model.attemptDetails()[0].attempt.id, "inferno-2");
    EXPECT_EQ(model.attemptDetails()[1].attempt.id, "inferno-0");
    EXPECT_FALSE(model.attemptsIssue().has_value());
}

TEST_F(AttemptTrendsModelTest, AFailedAttemptOrDetailReadKeepsTheListAndEmptiesWhatIsDrawnFromIt) {
    // The first call fails before any row has arrived, the second after the list was read. Both
    // must leave the model in the same state.
    for (const char* call : {"fetchAttempts", "fetchAttemptDetail"}) {
        SCOPED_TRACE(call);
        stock(6);
        load();
        run(model.loadAttemptDetail("inferno-1", store));
        // Copies of the values that a failed load has to leave alone.
        const auto attempts = model.attempts();
        const auto suggestions = model.deathAttemptSuggestions();
        const auto selected = model.selectedAttemptDetail();
        ASSERT_FALSE(model.attemptDetails().empty());
        ASSERT_FALSE(model.weaknessProfile().ranked.empty());

        // A different list that the failing load must not show.
        store->attemptRows.erase(store->attemptRows.begin());
        store->suggestionRows.clear();
        store->failing = {call};
        load();

        // When the detail read fails, the shorter list has already been fetched. The old one is
        // still shown, so a list may be published only after its details were read.
        EXPECT_EQ(model.attempts(), attempts);
        EXPECT_EQ(model.deathAttemptSuggestions(), suggestions);
        EXPECT_EQ(model.selectedAttemptDetail(), selected);
        EXPECT_TRUE(model.attemptDetails().empty());
        EXPECT_EQ(model.attemptTrendData(), AttemptTrendData::empty());
        EXPECT_EQ(model.weaknessProfile(), WeaknessProfile::empty());
        EXPECT_EQ(model.deathSignature(), DeathSignatureReport::hidden());
        EXPECT_EQ(model.attemptsIssue(), CannedAttemptStore::failureText);
        // The next pass starts with a load that must succeed, and its stocking appends to the
        // rows.
        store->failing.clear();
        store->attemptRows.clear();
    }
}

TEST_F(AttemptTrendsModelTest, AFailedSuggestionReadKeepsEverythingElseOfTheLoad) {
    stock(9);
    // The suggestions are the one read here whose failure is reported without discarding the rest
    // of the load.
    store->failing = {"fetchDeathAttemptSuggestions"};
    load();

    EXPECT_EQ(model.attempts().size(), 9u);
    EXPECT_EQ(model.attemptDetails().size(), 9u);
    EXPECT_FALSE(model.weaknessProfile().ranked.empty());
    // Nine attempts hold three deaths, which is enough for a signature to be shown.
    EXPECT_NE(model.deathSignature(), DeathSignatureReport::hidden());
    EXPECT_TRUE(model.deathAttemptSuggestions().empty());
    EXPECT_EQ(model.attemptsIssue(), CannedAttemptStore::failureText);
}

TEST_F(AttemptTrendsModelTest, MistakeEventsComeOnlyFromAStoreThatKeepsThem) {
    stock(0);
    load();
    ASSERT_EQ(model.weaknessProfile().ranked.size(), 1u);
    EXPECT_EQ(model.weaknessProfile().ranked[0].numerator, 3);

    store->keepsMistakeEvents = false;
    load();
    ASSERT_EQ(model.weaknessProfile().ranked.size(), 1u);
    // The practice result still counts as practice, so the row stays ranked and just its mistakes
    // drop to zero.
    EXPECT_EQ(model.weaknessProfile().ranked[0].numerator, 0);

    // A failing event read is not reported and counts as none.
    store->keepsMistakeEvents = true;
    // With the practice results failing too, there is neither a mistake nor a chance to make one,
    // so the profile is empty. Neither failure is reported.
    store->failing = {"fetchMistakeEventCounts", "fetchSimResults"};
    load();
    EXPECT_EQ(model.weaknessProfile(), WeaknessProfile::empty());
    EXPECT_FALSE(model.attemptsIssue().has_value());
}

TEST_F(AttemptTrendsModelTest, TheDeathSignatureUsesTheChosenEncountersSectionsOnly) {
    stock(9);
    // Collected in the store's order, so the expected reports are built from the same deaths as
    // the model's. The 20 and 0.5 passed below have to match what the model uses.
    std::vector<AttemptDetail> deaths;
    for (const auto& attempt : store->attemptRows) {
        if (attempt.outcome == AttemptOutcome::death) {
            deaths.push_back(store->detailRows[attempt.id]);
        }
    }
    const auto withSections =
        DeathSignatureClusterer::report(deaths, trendsCatalog().sectionsBySlug().at("inferno"), 20, 0.5);
    const auto withoutSections = DeathSignatureClusterer::report(deaths, {}, 20, 0.5);
    // If both reports were equal, the cases below could not show which sections were used.
    ASSERT_NE(withSections, withoutSections);

    const struct {
        std::optional<std::string> slug;
        DeathSignatureReport expected;
    } cases[] = {{"inferno", withSections}, {std::nullopt, withoutSections}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slug.value_or("every encounter"));
        load(c.slug);
        EXPECT_EQ(model.deathSignature(), c.expected);
        // The profile also carries the chosen encounter, and has none when every encounter was
        // loaded.
        EXPECT_EQ(model.weaknessProfile().encounterSlug, c.slug);
    }

    // An encounter the catalogue lacks: its attempts, but no sections.
    for (auto& attempt : store->attemptRows) {
        attempt.encounterSlug = "nowhere";
        // A detail holds its own copy of the attempt, so the slug must be changed there as well as
        // in the list.
        store->detailRows[attempt.id].attempt.encounterSlug = "nowhere";
    }
    // These details were copied earlier and need the same change, or the expected report would be
    // built from other data.
    for (auto& death : deaths) {
        death.attempt.encounterSlug = "nowhere";
    }
    load("nowhere");
    EXPECT_EQ(model.deathSignature(), DeathSignatureClusterer::report(deaths, {}, 20, 0.5));
}

TEST_F(AttemptTrendsModelTest, LoadingOneDetail) {
    stock(3);
    load();
    // Selecting goes through its own read and leaves the loaded list as it was.
    run(model.loadAttemptDetail("inferno-2", store));
    ASSERT_TRUE(model.selectedAttemptDetail().has_value());
    EXPECT_EQ(model.selectedAttemptDetail()->attempt.id, "inferno-2");

    // A failure keeps the selection and reports.
    store->failing = {"fetchAttemptDetail"};
    run(model.loadAttemptDetail("inferno-1", store));
    EXPECT_EQ(model.selectedAttemptDetail()->attempt.id, "inferno-2");
    EXPECT_EQ(model.attemptsIssue(), CannedAttemptStore::failureText);

    // An unknown id selects nothing and clears the issue.
    store->failing.clear();
    run(model.loadAttemptDetail("no-such-attempt", store));
    // The read itself worked and found nothing, so the old selection goes. After a failure it is
    // kept, because nothing is then known about the attempt asked for.
    EXPECT_FALSE(model.selectedAttemptDetail().has_value());
    EXPECT_FALSE(model.attemptsIssue().has_value());

    // Without a store nothing happens.
    run(model.loadAttemptDetail("inferno-2", nullptr));
    // The selection was already empty, so this shows that the call ends without a store and does
    // not select anything.
    EXPECT_FALSE(model.selectedAttemptDetail().has_value());
}

TEST_F(AttemptTrendsModelTest, AReloadOfUnchangedDataWakesNoObserver) {
    // In the second pass each load sets the same issue again. A model that cleared it at the start
    // of a load and set it later would wake its observer twice.
    for (const bool failingSuggestions : {false, true}) {
        SCOPED_TRACE(failingSuggestions ? "suggestions failing" : "all reads succeed");
        stock(12);
        store->failing.clear();
        if (failingSuggestions) {
            store->failing = {"fetchDeathAttemptSuggestions"};
        }
        load();

        // Declared before the connections, so the map is still alive when they are destroyed.
        std::map<std::string, int> heard;
        std::vector<SignalConnection> connections;
        // The returned observer outlives this call, so it copies the name and refers to the map,
        // which lives in the loop body.
        const auto count = [&](const char* name) { return [&heard, name](const auto&) { ++heard[name]; }; };
        connections.push_back(model.attempts.observe(count("attempts")));
        connections.push_back(model.attemptDetails.observe(count("attemptDetails")));
        connections.push_back(model.selectedAttemptDetail.observe(count("selectedAttemptDetail")));
        connections.push_back(model.attemptTrendData.observe(count("attemptTrendData")));
        connections.push_back(model.attemptsIssue.observe(count("attemptsIssue")));
        connections.push_back(model.deathAttemptSuggestions.observe(count("deathAttemptSuggestions")));
        connections.push_back(model.weaknessProfile.observe(count("weaknessProfile")));
        connections.push_back(model.deathSignature.observe(count("deathSignature")));
        connections.push_back(model.loadedKinds.observe(count("loadedKinds")));

        load();
        // The message is evaluated just when the check fails, that is when the map has a first
        // entry to name.
        EXPECT_TRUE(heard.empty()) << heard.begin()->first;

        // A changed list is heard by its own observers only, once.
        store->suggestionRows.push_back({"death-2", "inferno", "The Inferno", 9043, kTrendsBase});
        store->failing.clear();
        load();
        // In the second pass this also shows that a failed read empties the suggestions: the model
        // ended the first pass holding these same two, and had it kept them there would be no
        // change to hear.
        EXPECT_EQ(heard["deathAttemptSuggestions"], 1);
        EXPECT_EQ(heard["attempts"], 0);
        EXPECT_EQ(heard["attemptTrendData"], 0);
        store->attemptRows.clear();
        store->detailRows.clear();
    }
}

TEST_F(AttemptTrendsModelTest, OfOverlappingLoadsTheLastStartedWinsWhole) {
    // Four attempts of one encounter and three of the other, so the size of the list tells which
    // load wrote it: four for the filtered one, seven for the one of every encounter.
    stock(4, "inferno");
    stock(3, "fight-caves");
    StackExecutor stack;
    AttemptTrendsModel overlapped{main, stack, trendsCatalog()};
    AttemptFilters filters{trendsCatalog()};
    filters.selectedEncounterSlug.set(std::string("inferno"));

    // The tool's filtered load starts, the application's load of every
    // encounter starts after it and finishes first.
    startDetached(overlapped.load(std::string("inferno"), store, std::string("p1"), kinds));
    startDetached(overlapped.load(std::nullopt, store, std::string("p1"), kinds));
    // The newest job belongs to the load started last. All its reads are in that one job, so
    // draining the main queue afterwards finishes it.
    ASSERT_TRUE(stack.runNewest());
    main.runUntilIdle();
    ASSERT_EQ(overlapped.attempts().size(), 7u);
    const auto allDetails = overlapped.attemptDetails();
    const auto allTrends = overlapped.attemptTrendData();
    const auto allWeakness = overlapped.weaknessProfile();

    // The filtered load resumes late and writes nothing.
    ASSERT_TRUE(stack.runNewest());
    main.runUntilIdle();
    EXPECT_EQ(overlapped.attempts().size(), 7u);
    EXPECT_EQ(overlapped.attemptDetails(), allDetails);
    EXPECT_EQ(overlapped.attemptTrendData(), allTrends);
    EXPECT_EQ(overlapped.weaknessProfile(), allWeakness);
    // A missing slug marks the profile as the one made for every encounter.
    EXPECT_FALSE(overlapped.weaknessProfile().encounterSlug.has_value());

    // The tool's list still holds only its encounter.
    const auto listed = filters.filteredAttempts(overlapped.attempts(), kTrendsBase + std::chrono::hours(10));
    // The model holds all seven attempts, yet the tool shows four, because it filters what is
    // published and does not rely on which load won.
    ASSERT_EQ(listed.size(), 4u);
    for (const auto& attempt : listed) {
        EXPECT_EQ(attempt.encounterSlug, "inferno");
    }
}

TEST_F(AttemptTrendsModelTest, AFailingLaterLoadLeavesNoValueOfAnEarlierOne) {
    stock(4);
    StackExecutor stack;
    AttemptTrendsModel overlapped{main, stack, trendsCatalog()};

    // The earlier load reads successfully but resumes after the later one failed.
    startDetached(overlapped.load(std::nullopt, store, std::string("p1"), kinds));
    // The reads happen when a job runs, not when its load starts. Both jobs are still waiting
    // here, so the later load, run first, meets the failure, and the earlier one reads after it
    // has been cleared.
    store->failing = {"fetchAttempts"};
    startDetached(overlapped.load(std::nullopt, store, std::string("p1"), kinds));
    ASSERT_TRUE(stack.runNewest());
    main.runUntilIdle();
    store->failing.clear();
    ASSERT_TRUE(stack.runNewest());
    main.runUntilIdle();

    // The earlier load has good rows in hand but is out of date by the time it resumes, so it may
    // neither publish them nor wipe the issue reported by the later one.
    EXPECT_TRUE(overlapped.attempts().empty());
    EXPECT_TRUE(overlapped.attemptDetails().empty());
    EXPECT_TRUE(overlapped.deathAttemptSuggestions().empty());
    EXPECT_EQ(overlapped.weaknessProfile(), WeaknessProfile::empty());
    EXPECT_EQ(overlapped.attemptsIssue(), CannedAttemptStore::failureText);
}

}  // namespace
}  // namespace orvane
