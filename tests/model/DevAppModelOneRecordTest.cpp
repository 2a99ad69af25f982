/*
 * Checks that one stored record gives the same answer wherever the application shows it: goals,
 * today's rows, the boss list, the achievement planner, quests, diagnostics and the bank. Fixture
 * payloads go through ingestEvent, and the tests then read the model and the page models built on
 * it. A second start over a copied player database shows what survives in the store. The last test
 * instead posts over real loopback HTTP and records the diagnostics as each reply is given. Tests
 * skip when the shared fixtures they need are absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>

#include "events/EventSlug.h"
#include "features/codex/CAPlannerScreenContent.h"
#include "features/goals/GoalCardFace.h"
#include "features/today/TodayDashboardRows.h"
#include "foundation/AppLog.h"
#include "kit/LocalizedFormatter.h"
#include "model/DevAppModel.h"
#include "model/shell/DevAppCAPlannerScreenModel.h"
#include "model/shell/DevAppGoalsPageModel.h"
#include "model/shell/DevAppTodayPageModel.h"
#include "records/settings/AppSettingsKey.h"
#include "support/DevAppModelHarness.h"
#include "support/LoopbackClient.h"
#include "support/SharedData.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;

// Gives an empty string when the folder is missing, and also when the file cannot be opened.
// Binary mode keeps the bytes exactly as they are stored.
std::string recordFixtureText(const std::string& name) {
    const auto folder = testing::sharedFolder("fixtures/dink");
    if (!folder) {
        return {};
    }
    std::ifstream in(*folder / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Answers the prices service from a script and the hiscores as an account
// that is not ranked, whatever order the model asks them in.
class RecordTransport final : public HTTPTransport {
public:
    // The order of the checks matters. Anything without "/latest" gets a 404, the client's probe
    // item gets an empty 200, and only what remains is logged and given the scripted answer. The
    // log thus holds no probe requests.
    HTTPTransportResponse send(const HTTPRequest& request) override {
        std::lock_guard lock(mutex_);
        if (request.url.find("/latest") == std::string::npos) {
            return HTTPTransportResponse("", 404, {});
        }
        if (request.url.ends_with("/latest?id=" + std::to_string(PricesClient::probeItemID))) {
            return HTTPTransportResponse(R"({"data":{}})", 200, {});
        }
        priceRequests.push_back(request.url);
        return HTTPTransportResponse(pricesBody, pricesStatus, {});
    }
    // Returns a copy made under the mutex, so the caller can loop over it while further requests
    // arrive.
    std::vector<std::string> requests() {
        std::lock_guard lock(mutex_);
        return priceRequests;
    }
    // Changes status and body under one lock, so send() cannot pair a new status with an old body.
    void answer(int status, std::string body) {
        std::lock_guard lock(mutex_);
        pricesStatus = status;
        pricesBody = std::move(body);
    }

private:
    std::mutex mutex_;
    // Prices count as down until a test calls answer().
    int pricesStatus = 503;
    std::string pricesBody;
    std::vector<std::string> priceRequests;
};

// The application model over the shipped content pack and a profile "Dink
// Tester" that the hiscores do not rank; payloads go the listener's road.
class DevAppModelOneRecord : public ::testing::Test {
protected:
    void SetUp() override {
        // Checked before anything is built; a skip here also keeps the test body from running.
        if (!std::filesystem::exists(pack_) || !testing::sharedFolder("fixtures/dink")) {
            GTEST_SKIP() << "the built content pack or the shared fixtures are absent";
        }
        h().bundleGameDatabase(pack_);
        start();
        const auto at = DevAppModelHarness::startTime();
        // The profile and the bank setting go straight into the store ahead of bootstrap, so the
        // model meets them as data from an earlier run.
        model->playerDatabase()->createProfile({.id = "p1",
                                                .name = "Dink Tester",
                                                .rsn = "Dink Tester",
                                                .accountType = AccountType::main,
                                                .isActive = true,
                                                .isArchived = false,
                                                .createdAt = at,
                                                .updatedAt = at});
        model->playerDatabase()->setSettingValue("true", std::string(AppSettingsKey::connectCategoryBankEnabled));
        h().run(model->bootstrap());
    }

    // A new model over a copy of the data folder, as the next start of the
    // application; the last model is left to finish what it was doing first.
    void start() {
        if (model) {
            // Lets pending work reach the old database, after which the model is destroyed before
            // its files are copied. On the first call there is no model and this whole branch is
            // passed over.
            h().drainFor(300ms);
            model.reset();
            auto next = std::make_unique<DevAppModelHarness>();
            for (const auto& entry : std::filesystem::directory_iterator(h().dataFolder())) {
                // Matches by prefix to take SQLite's side files along with the database, as a
                // write-ahead log can hold committed rows that the main file does not have yet.
                if (entry.path().filename().string().starts_with("player.db")) {
                    std::filesystem::copy_file(entry.path(), next->dataFolder() / entry.path().filename());
                }
            }
            next->bundleGameDatabase(pack_);
            // From here h() means the new harness, so the collaborators below belong to it. The
            // copying above had to come first, while h() still named the old one.
            harnesses_.push_back(std::move(next));
        }
        auto collaborators = h().collaborators();
        // One transport serves every start, so its script and its log of requests carry over to
        // the next model.
        collaborators.httpTransport = transport;
        model = std::make_unique<DevAppModel>(DevAppModelMode::normal, std::move(collaborators));
    }

    // Runs the ingest as a detached coroutine and drains the harness until it has an answer. The
    // source and payload are passed as parameters, which live in the coroutine's frame. An ingest
    // that gives no answer reads as failed.
    IngestDelivery post(PlayerEventSource source, std::string payload) {
        std::optional<IngestDelivery> result;
        startDetached([](DevAppModel& m, PlayerEventSource s, std::string p, Instant at,
                         std::optional<IngestDelivery>& out) -> Task<void> {
            auto task = m.ingestEvent(s, std::move(p), at, std::nullopt);
            out = co_await task;
        }(*model, source, std::move(payload), h().clock->now(), result));
        h().drainUntil([&] { return result.has_value(); });
        return result.value_or(IngestDelivery::failed);
    }

    IngestDelivery postDink(const std::string& fixture) {
        return post(PlayerEventSource::dink, recordFixtureText(fixture));
    }

    // The id doubles as the title, and the goal belongs to the profile stored in SetUp.
    PlayerGoal goal(std::string id, GoalType type, GoalTarget target) {
        PlayerGoal made;
        made.id = std::move(id);
        made.profileID = "p1";
        made.type = type;
        made.title = made.id;
        made.target = std::move(target);
        made.createdAt = h().clock->now();
        return made;
    }

    const PlayerGoal& goalNamed(const std::string& id) {
        const auto& goals = model->goals();
        const auto found = std::find_if(goals.begin(), goals.end(), [&](const auto& g) { return g.id == id; });
        EXPECT_NE(found, goals.end()) << id;
        return *found;
    }

    DevAppModelHarness& h() { return *harnesses_.back(); }

    // One per start; each outlives its model.
    std::vector<std::unique_ptr<DevAppModelHarness>> harnesses_ = [] {
        // Built in a lambda because an initializer list copies its elements, and unique_ptr cannot
        // be copied.
        std::vector<std::unique_ptr<DevAppModelHarness>> first;
        first.push_back(std::make_unique<DevAppModelHarness>());
        return first;
    }();
    std::shared_ptr<RecordTransport> transport = std::make_shared<RecordTransport>();
    // Declared after harnesses_ and transport, so it is destroyed before them.
    std::unique_ptr<DevAppModel> model;

private:
    std::filesystem::path pack_{ORVANE_BUILT_GAME_DB};
};

TEST_F(DevAppModelOneRecord, GoalsTodayAndTheLibraryCountWhatDinkReported) {
    // Without skills in a snapshot, the levels checked below have to come from the posted report.
    ASSERT_FALSE(model->currentSnapshot() && !model->currentSnapshot()->skills.empty());
    // The target's slots are used here as skill, boss, level and count: the boss goal fills the
    // second and fourth, the skill goals the first and third. The goals exist before the reports
    // arrive, so a report can complete one.
    for (auto added : {goal("cox", GoalType::bossKC, {std::nullopt, "Chambers of Xeric", std::nullopt, 100}),
                       goal("attack60", GoalType::skillLevel, {"Attack", std::nullopt, 60, std::nullopt}),
                       goal("attack25", GoalType::skillLevel, {"Attack", std::nullopt, 25, std::nullopt})}) {
        h().run(model->addGoal(added));
    }
    ASSERT_EQ(postDink("kill_count.json"), IngestDelivery::stored);
    ASSERT_EQ(postDink("level.json"), IngestDelivery::stored);

    // The Library's count.
    const auto& bosses = model->bosses();
    const auto cox = std::find_if(bosses.begin(), bosses.end(),
                                  [](const auto& b) { return b.hiscoreActivityName == "Chambers of Xeric"; });
    ASSERT_NE(cox, bosses.end());
    EXPECT_EQ(model->bossKillCount(*cox), 69);

    const LocalizedFormatter formatter("en_US");
    {
        // The page models follow this model only.
        DevAppGoalsPageModel page(*model);
        DevAppTodayPageModel today(*model);
        const auto* snapshot = model->currentSnapshot() ? &*model->currentSnapshot() : nullptr;
        const auto todayRows =
            TodayDashboardRows::liveGoals(today.goals(), snapshot, today.xpTable(), today.goalSyncedFacts());
        struct Case {
            const char* id;
            const char* detail;
            bool activeAfter;
        };
        // One report of level 30 leaves the goal of 60 open and passes the goal of 25. The passed
        // goal is no longer active and so must have no row for today, while the open ones show the
        // same detail in both places.
        for (const auto& c : {Case{"cox", "69 / 100 KC", true}, Case{"attack60", "Level 30 / 60", true},
                              Case{"attack25", "Level 30 / 25", false}}) {
            SCOPED_TRACE(c.id);
            const auto& g = goalNamed(c.id);
            const auto face = GoalCardFace::of(page, g, formatter, h().clock->now());
            EXPECT_EQ(face.detail, c.detail);
            EXPECT_EQ(face.source, FactSource::synced);
            // The reached goal was completed as the report arrived.
            EXPECT_EQ(g.state == GoalState::active, c.activeAfter);
            const auto row =
                std::find_if(todayRows.begin(), todayRows.end(), [&](const auto& r) { return r.id == c.id; });
            EXPECT_EQ(row != todayRows.end(), c.activeAfter);
            if (row != todayRows.end()) {
                EXPECT_EQ(row->detail, c.detail);
            }
        }
        const auto coxRow =
            std::find_if(todayRows.begin(), todayRows.end(), [](const auto& r) { return r.id == "cox"; });
        ASSERT_NE(coxRow, todayRows.end());
        // 69 of 100 kills.
        EXPECT_DOUBLE_EQ(coxRow->progress, 0.69);
    }

    // A start-up reads the same from the store.
    start();
    // Only the player database was carried over, so these figures cannot come from the old model's
    // memory.
    h().run(model->bootstrap());
    DevAppGoalsPageModel again(*model);
    EXPECT_EQ(GoalCardFace::of(again, goalNamed("cox"), formatter, h().clock->now()).detail, "69 / 100 KC");
    EXPECT_EQ(GoalCardFace::of(again, goalNamed("attack60"), formatter, h().clock->now()).detail, "Level 30 / 60");
}

TEST_F(DevAppModelOneRecord, TheCombatAchievementPlannerCountsDinkAndItsReportedPoints) {
    const auto log = h().dataFolder() / "logs";
    // The log is opened before the posts, so a line written while they are handled would be
    // caught, and stopped before the file is read.
    ASSERT_TRUE(AppLog::startFile(log));
    ASSERT_EQ(postDink("combat_achievement.json"), IngestDelivery::stored);
    ASSERT_EQ(postDink("combat_achievement-2.json"), IngestDelivery::stored);
    AppLog::stopFile();

    DevAppCAPlannerScreenModel screen(*model);
    const auto input = screen.input();
    const auto content = CAPlannerScreenContent::make(input, model->caPlannerModel());
    // Two reports were stored, yet the line counts a single task for Dink.
    EXPECT_EQ(content.syncLine, "Sync: Connect 0 \u00B7 Dink 1 \u00B7 Manual 0");
    // The newest report's total, not the six points of the one marked task.
    EXPECT_EQ(input.summary.currentPoints, 1465);
    ASSERT_TRUE(input.summary.nextThreshold);
    // The next threshold has to lie above the reported total, which ties it to the 1465 points and
    // not to the marked task.
    EXPECT_GT(input.summary.nextThreshold->points, 1465);

    // The task is in the pack's name map, so no unmapped-name line was written.
    std::ifstream in(log / AppLog::kFileName);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("unmapped CA task name"), std::string::npos) << text.str();
}

TEST_F(DevAppModelOneRecord, UntickingAQuestLeavesItsNoteOnTheLibraryAloneAndOneRuleDecidesDone) {
    ASSERT_EQ(postDink("quest.json"), IngestDelivery::stored);
    const auto slug = EventSlug::make("Dragon Slayer I");
    ASSERT_EQ(model->questIsCompleted(slug), true);

    // Tries to clear a completion that a report supplied, not one ticked by hand.
    h().run(model->toggleQuestCompleted(slug));

    // Kept for review: still done, a note for the page it was cleared on and
    // no failure for the pages that show the shared issue.
    EXPECT_EQ(model->questIsCompleted(slug), true);
    EXPECT_EQ(model->completionNotice(), "Marked as not done. Confirm the change under Settings \u203A Data review.");
    EXPECT_EQ(model->companionIssue(), std::nullopt);
    EXPECT_EQ(DevAppGoalsPageModel(*model).companionIssue(), std::nullopt);

    // A mark whose stored value is not exactly "true" (an older import's
    // " true ") is done nowhere, the audit and money-making included.
    FactObservation imported;
    imported.id = "imported-1";
    imported.profileID = "p1";
    imported.entityType = "quest";
    imported.entityKey = "cooks-assistant";
    imported.factKey = "completed";
    imported.valueJSON = " true ";
    imported.source = FactSource::manual;
    imported.observedAt = h().clock->now();
    // Appended behind the model's back, so the model sees the mark only after the reload below.
    model->playerDatabase()->appendFact(imported, std::nullopt);
    h().run(model->reloadCompanionData("p1"));
    EXPECT_EQ(model->auditInput().completedQuestSlugs, model->completedQuestSlugs());
    EXPECT_FALSE(model->completedQuestSlugs().contains("cooks-assistant"));
    // The odd value still makes the quest a tracked one; it only fails to make it completed.
    EXPECT_TRUE(model->auditInput().trackedQuestSlugs.contains("cooks-assistant"));
}

TEST_F(DevAppModelOneRecord, DiagnosticsCountEveryStoredEventOfAKnownProfileAtOnce) {
    for (const auto* fixture : {"kill_count.json", "loot.json", "death.json"}) {
        ASSERT_EQ(postDink(fixture), IngestDelivery::stored) << fixture;
    }
    // Read straight after the last post, with no reload or extra drain: three stored events must
    // already count as three.
    EXPECT_EQ(model->diagnosticsSnapshot().recentEventCount, 3);
    EXPECT_EQ(model->diagnosticsSnapshot().recentEventCount, static_cast<std::int64_t>(model->recentEvents().size()));
}

TEST_F(DevAppModelOneRecord, ABankCapturedWhilePricesAreDownIsKeptWithItsCoinsAndPricedOnTheNextStart) {
    const auto takenAt = DevAppModelHarness::startTime() - 1h;
    // The payload carries its time as milliseconds since the epoch, here one hour before the
    // harness clock.
    const auto at = std::chrono::duration_cast<std::chrono::milliseconds>(takenAt.time_since_epoch()).count();
    // Coins, platinum tokens, a whip the cache has never priced and a fire cape nobody quotes.
    const std::string batch =
        R"({"events":[{"type":"BANK_SNAPSHOT","category":"bank","id":"bank-1","rsn":"Dink Tester","at":)" +
        std::to_string(at) +
        R"(,"data":{"items":[{"id":995,"quantity":12345},{"id":13204,"quantity":3},)"
        R"({"id":4151,"quantity":1},{"id":6570,"quantity":1}]}}]})";
    auto& bank = model->bankValueModel();

    ASSERT_EQ(post(PlayerEventSource::runeLiteConnect, batch), IngestDelivery::stored);
    ASSERT_EQ(bank.bankSnapshots().size(), 1u);
    // The cash alone: 12,345 coins plus 3 tokens at 1,000 each make 15,345. Those two lines are
    // the priced ones; the other two items stay unpriced and add nothing.
    EXPECT_EQ(bank.bankSnapshots()[0].totalGP, 15'345);
    EXPECT_EQ(bank.bankSnapshots()[0].pricedItemCount, 2);
    EXPECT_EQ(bank.bankSnapshots()[0].unpricedItemCount, 2);
    ASSERT_TRUE(bank.bankIssue());
    // Cash is never asked for (the client retries a 503 on its own).
    ASSERT_FALSE(transport->requests().empty());
    for (const auto& url : transport->requests()) {
        EXPECT_EQ(url.find("995"), std::string::npos) << url;
        EXPECT_EQ(url.find("13204"), std::string::npos) << url;
    }

    // The next start, prices back: the whip is priced, the fire cape stays unpriced.
    transport->answer(200, R"({"data":{"4151":{"high":1500000,"highTime":null,"low":1400000,"lowTime":null}}})");
    start();
    h().run(model->bootstrap());
    // Fetched anew because start() destroyed the model that the earlier reference pointed into.
    auto& next = model->bankValueModel();
    ASSERT_EQ(next.bankSnapshots().size(), 1u);
    // The stored snapshot is priced again, not doubled: 15,345 in cash plus the whip's high quote
    // of 1,500,000 gives 1,515,345.
    EXPECT_EQ(next.bankSnapshots()[0].totalGP, 1'515'345);
    EXPECT_EQ(next.bankSnapshots()[0].unpricedItemCount, 1);
    const auto lines = next.bankHoldingLines();
    const auto cape = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.itemID == 6570; });
    ASSERT_NE(cape, lines.end());
    // The item keeps its line with no price, which is distinct from a price of zero.
    EXPECT_EQ(cape->unitPriceGP, std::nullopt);
}

// What the diagnostics showed at the moment the listener answered each post.
TEST(DevAppModelOneRecordLive, TheDiagnosticsShowEachPostBeforeItIsAnswered) {
    if (!testing::sharedFolder("fixtures/dink")) {
        GTEST_SKIP() << "shared fixtures absent";
    }
    DevAppModelHarness harness;
    const auto port = testing::LoopbackClient::freePort();
    auto collaborators = harness.collaborators();
    // Still null when the factory below captures it by reference. It is first used when a post is
    // answered, long after it has been assigned.
    std::unique_ptr<DevAppModel> model;
    std::vector<DiagnosticsSnapshot> atReply;
    auto makeServer = DinkConnectionController::httpServerFactory();
    collaborators.listenerFactory = [&](DinkHTTPServer::Configuration configuration) {
        // The init capture copies the original handler before the assignment replaces it, so the
        // wrapper forwards to the model's handler and not to itself.
        configuration.dinkEventHandler = [&, inner = configuration.dinkEventHandler](DinkIngestPayload payload,
                                                                                     IngestReply reply) {
            inner(std::move(payload), [&, reply = std::move(reply)](IngestDelivery delivery) {
                // The snapshot comes before the reply is passed on, so it shows what a client
                // could see at the moment of its answer.
                atReply.push_back(model->diagnosticsSnapshot());
                reply(delivery);
            });
        };
        return makeServer(std::move(configuration));
    };
    model = std::make_unique<DevAppModel>(DevAppModelMode::normal, std::move(collaborators));
    const auto at = DevAppModelHarness::startTime();
    model->playerDatabase()->createProfile({.id = "p1",
                                            .name = "Dink Tester",
                                            .rsn = "Dink Tester",
                                            .accountType = AccountType::main,
                                            .isActive = true,
                                            .isArchived = false,
                                            .createdAt = at,
                                            .updatedAt = at});
    // Stored ahead of bootstrap, so that the listener comes up on the free port chosen above.
    model->playerDatabase()->setSettingValue(std::to_string(port), std::string(AppSettingsKey::dinkListenerPort));
    harness.run(model->bootstrap());
    ASSERT_TRUE(harness.drainUntil([&] { return model->dinkConnection().isListening(); }));

    const std::string path = "/ingest/dink/" + model->dinkConnection().token();
    for (const auto* fixture : {"kill_count.json", "loot.json", "level.json"}) {
        const auto body = recordFixtureText(fixture);
        const std::string request = "POST " + path +
                                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                    "Content-Length: " +
                                    std::to_string(body.size()) + "\r\n\r\n" + body;
        // The exchange blocks until the answer comes, so it gets its own thread while this one
        // keeps draining the harness for the ingest to finish. Waiting on the future directly
        // would stop that draining.
        auto reply = std::async(std::launch::async, [&] { return testing::LoopbackClient::exchange(port, request); });
        harness.drainUntil([&] { return reply.wait_for(0s) == std::future_status::ready; });
        EXPECT_NE(reply.get().find("204"), std::string::npos) << fixture;
    }
    ASSERT_EQ(atReply.size(), 3u);
    for (std::size_t i = 0; i < atReply.size(); ++i) {
        SCOPED_TRACE(i);
        // The counts must run 1, 2, 3: each event is included by the time its own post is
        // answered.
        EXPECT_EQ(atReply[i].recentEventCount, static_cast<std::int64_t>(i + 1));
        EXPECT_TRUE(atReply[i].dinkLastEventAt.has_value());
    }
}

}  // namespace
}  // namespace orvane
