/*
 * Takes a scripted fight from Connect payloads to stored mistakes, using the built content pack
 * and the real store. The first test posts it over HTTP to a loopback listener, then checks that a
 * headless rebuild of the same data folder reports the same kinds. The second calls ingestEvent
 * directly for three fights and compares the state built up post by post with a full reload. Both
 * tests skip when the content pack is absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <map>
#include <sstream>

#include "foundation/FolderBundledResources.h"
#include "foundation/Json.h"
#include "model/DevAppModel.h"
#include "model/startup/HeadlessMistakeRebuild.h"
#include "records/settings/AppSettingsKey.h"
#include "storage/player/MistakeEventStore.h"
#include "storage/sqlite/Connection.h"
#include "support/DevAppModelHarness.h"
#include "support/LoopbackClient.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;
using testing::LoopbackClient;

// Compared in full with what the exchange returns, so a different status, header or header order
// fails the post.
const std::string kLiveNoContent = "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// One Connect combat-telemetry event, `at` milliseconds into the fight.
std::string liveFightEvent(int serial, const std::string& type, std::int64_t at, Json data) {
    // The data object is taken by value, so adding the encounter here does not change the caller's
    // copy.
    data["encounter"] = "inferno";
    // The id comes from the serial alone, so a serial must not repeat within a fight. The base
    // time is the same instant from which the history test places its later manual attempt; change
    // both together.
    const Json event = {{"category", "combat_telemetry"},
                        {"eventId", "fight-" + std::to_string(serial)},
                        {"rsn", "Zezima"},
                        {"type", type},
                        {"at", 1'772'366'400'000 + at},
                        {"data", data}};
    return event.dump();
}

// A fight as the plug-in reports it: a hit on the wrong overhead with a
// shark eaten at that instant, the same attacker prayed against correctly
// two ticks later, then a death to two last hits on wave 6.
std::vector<std::string> liveScriptedFight() {
    // The first impact and the shark share offset 6'000, and the second impact at 7'200 is 1'200
    // ms later, which is two ticks of 600 ms. The first test expects its exact set of kinds from
    // these five events, so a changed offset, prayer or hit list can change that set.
    return {
        liveFightEvent(1, "ATTEMPT_STARTED", 0, {{"wave", 1}}),
        liveFightEvent(2, "PRAYER_IMPACT", 6'000,
                       {{"wave", 6},
                        {"source", "Jal-Xil"},
                        {"attackStyle", "ranged"},
                        {"expectedPrayer", "ranged"},
                        {"activePrayer", "magic"},
                        {"correctPrayer", false}}),
        liveFightEvent(3, "SUPPLY_USED", 6'000, {{"wave", 6}, {"itemId", 385}, {"itemName", "Shark"}, {"quantity", 1}}),
        liveFightEvent(4, "PRAYER_IMPACT", 7'200,
                       {{"wave", 6},
                        {"source", "Jal-Xil"},
                        {"attackStyle", "ranged"},
                        {"expectedPrayer", "ranged"},
                        {"activePrayer", "ranged"},
                        {"correctPrayer", true}}),
        liveFightEvent(5, "DEATH", 20'000,
                       {{"wave", 6},
                        {"lastHits", Json::array({{{"source", "TzKal-Zuk"}, {"amount", 20}},
                                                  {{"source", "Jal-Zek"}, {"amount", 29}}})}}),
    };
}

// The same fight under other event ids, `hours` later.
std::vector<std::string> liveFightLater(int hours) {
    // Both the ids and the times have to move: with 2 hours, fight-1 becomes fight-1-2 and its
    // time grows by 7'200'000 ms. With the old ids, the events would repeat ones already posted.
    std::vector<std::string> fight;
    for (auto text : liveScriptedFight()) {
        auto event = Json::parse(text);
        event["eventId"] = event["eventId"].get<std::string>() + "-" + std::to_string(hours);
        // Widening before the multiplication keeps it in 64 bits; in a 32-bit int the product
        // would overflow from 597 hours on.
        event["at"] = event["at"].get<std::int64_t>() + std::int64_t{hours} * 3'600'000;
        fight.push_back(event.dump());
    }
    return fight;
}

// Counts through its own read-only connection, so the result is what the file holds and not what
// the model remembers. A kind without rows is missing from the map, not zero, so comparing whole
// maps also catches a kind that should not be there.
std::map<std::string, std::int64_t> liveStoredKinds(const std::filesystem::path& file) {
    sqlite::Connection db(file, sqlite::Connection::Mode::ReadOnly);
    auto rows = db.prepare("select kind_id, count(*) from mistake_event group by 1");
    std::map<std::string, std::int64_t> kinds;
    while (rows.step()) {
        kinds[rows.text(0)] = rows.int64(1);
    }
    return kinds;
}

TEST(DevAppModelMistakesLive, AConnectFightPostedToTheListenerLeavesItsMistakesStored) {
    const std::filesystem::path shippedPack(ORVANE_BUILT_GAME_DB);
    if (!std::filesystem::exists(shippedPack)) {
        GTEST_SKIP() << "the built content pack is absent";
    }
    DevAppModelHarness harness;
    harness.bundleGameDatabase(shippedPack);
    const auto port = LoopbackClient::freePort();
    auto collaborators = harness.collaborators();
    // The real HTTP server factory goes into the collaborators before the model is built from
    // them; the history test has no need of it because it does not use the network.
    collaborators.listenerFactory = DinkConnectionController::httpServerFactory();
    auto model = std::make_unique<DevAppModel>(DevAppModelMode::normal, std::move(collaborators));
    auto& store = *model->playerDatabase();
    const auto start = DevAppModelHarness::startTime();
    store.createProfile({.id = "p1",
                         .name = "Zezima",
                         .rsn = "Zezima",
                         .accountType = AccountType::main,
                         .isActive = true,
                         .isArchived = false,
                         .createdAt = start,
                         .updatedAt = start});
    // The port and the category switch are stored before bootstrap, so they are already in place
    // when start-up runs.
    store.setSettingValue(std::to_string(port), std::string(AppSettingsKey::dinkListenerPort));
    store.setSettingValue("true", std::string(AppSettingsKey::connectCategoryCombatTelemetryEnabled));
    harness.run(model->bootstrap());
    // Without kinds there is nothing to derive, so an empty list stops the test here and not at
    // the counts further down.
    ASSERT_FALSE(model->mistakeKinds().empty());
    ASSERT_TRUE(harness.drainUntil([&] { return model->dinkConnection().isListening(); }));

    const std::string path = "/ingest/connect/" + model->dinkConnection().connectToken();
    for (const auto& body : liveScriptedFight()) {
        const std::string request = "POST " + path +
                                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                    "Content-Length: " +
                                    std::to_string(body.size()) + "\r\n\r\n" + body;
        // The exchange blocks until it has a reply, so it runs on another thread while this one
        // keeps draining the harness. Calling it here directly would stop the draining that lets
        // the model's queued work run. The lambda borrows the request, which stays alive because
        // the future is read within the same pass of the loop.
        auto reply = std::async(std::launch::async, [&] { return LoopbackClient::exchange(port, request); });
        harness.drainUntil([&] { return reply.wait_for(0s) == std::future_status::ready; });
        // Each event is answered before the next is sent, so the fight arrives in order.
        ASSERT_EQ(reply.get(), kLiveNoContent);
    }

    // One event of each kind, which adds up to the four the model must show below.
    const std::map<std::string, std::int64_t> expected = {
        {"ate-through-switch", 1}, {"combo-death", 1}, {"died-with-supplies", 1}, {"late-switch", 1}};
    const auto file = harness.dataFolder() / "player.db";
    EXPECT_EQ(liveStoredKinds(file), expected);
    EXPECT_EQ(model->mistakeEvents().size(), 4u);
    EXPECT_EQ(model->simResultsIssue(), std::nullopt);
    // The live model is gone before the headless run works on the same data folder.
    model.reset();

    // The developer check finds the same and changes nothing.
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(HeadlessMistakeRebuild::run(harness.dataFolder(), std::nullopt,
                                          FolderBundledResources(harness.resourcesFolder()), out, err),
              0)
        << err.str();
    // The text searched for runs from the heading to the last kind, so the four lines must follow
    // the heading directly and in this order. Output before or after them may vary.
    EXPECT_NE(out.str().find("stored events by kind:\nate-through-switch: 1\ncombo-death: 1\n"
                             "died-with-supplies: 1\nlate-switch: 1\n"),
              std::string::npos)
        << out.str();
    EXPECT_EQ(liveStoredKinds(file), expected);
}

// A post reads back only the attempts it touched and folds them into what
// was loaded: after fights posted over a history, every value on show is the
// one a full reload of the store gives.
TEST(DevAppModelMistakesLive, FightsPostedOverAHistoryShowWhatAFullReloadShows) {
    const std::filesystem::path shippedPack(ORVANE_BUILT_GAME_DB);
    if (!std::filesystem::exists(shippedPack)) {
        GTEST_SKIP() << "the built content pack is absent";
    }
    DevAppModelHarness harness;
    harness.bundleGameDatabase(shippedPack);
    auto model = std::make_unique<DevAppModel>(DevAppModelMode::normal, harness.collaborators());
    auto& store = *model->playerDatabase();
    const auto start = DevAppModelHarness::startTime();
    store.createProfile({.id = "p1",
                         .name = "Zezima",
                         .rsn = "Zezima",
                         .accountType = AccountType::main,
                         .isActive = true,
                         .isArchived = false,
                         .createdAt = start,
                         .updatedAt = start});
    store.setSettingValue("true", std::string(AppSettingsKey::connectCategoryCombatTelemetryEnabled));
    // A history: hand-entered attempts on either side of the fights' times.
    store.insertManualAttempt("p1", "inferno", AttemptOutcome::death, 12, 900, std::nullopt, start, "manual-old");
    // Thirty hours places this attempt between the fight at 2 hours and the one at 48, so later
    // posts land on both sides of existing history.
    store.insertManualAttempt("p1", "inferno", AttemptOutcome::completed, 66, 3600, std::nullopt,
                              Instant(std::chrono::milliseconds(1'772'366'400'000)) + 30h, "manual-new");
    harness.run(model->bootstrap());
    ASSERT_FALSE(model->mistakeKinds().empty());
    auto& trends = model->attemptTrendsModel();
    ASSERT_EQ(trends.attempts().size(), 2u);

    const auto post = [&](const std::string& body) {
        // The coroutine lambda captures nothing and takes all it needs as parameters. By-value
        // parameters are kept in the coroutine's frame, whereas captures would belong to the
        // temporary lambda object.
        harness.run([](DevAppModel& m, std::string text, Instant at) -> Task<void> {
            auto task = m.ingestEvent(PlayerEventSource::runeLiteConnect, std::move(text), at, std::nullopt);
            co_await task;
        }(*model, body, harness.clock->now()));
    };
    for (const int hours : {0, 2, 48}) {
        for (const auto& body : hours == 0 ? liveScriptedFight() : liveFightLater(hours)) {
            post(body);
        }
    }
    // Two manual attempts plus one for each of the three fights: the five posts of a fight must
    // join a single attempt.
    ASSERT_EQ(trends.attempts().size(), 5u);
    // These are copies, not references. The reload below replaces what the trends model holds, and
    // references would then compare the reloaded state with itself.
    const auto attempts = trends.attempts();
    const auto details = trends.attemptDetails();
    const auto data = trends.attemptTrendData();
    const auto weakness = trends.weaknessProfile();
    const auto signature = trends.deathSignature();
    const auto suggestions = trends.deathAttemptSuggestions();
    const auto mistakes = model->mistakeEvents();
    // Four mistakes a fight at least; the hand-entered death may add its own.
    EXPECT_GE(mistakes.size(), 12u);

    // Loads into the same trends object, so from here it holds the reloaded values while the
    // copies above hold what the posts produced.
    harness.run(trends.load(std::nullopt, model->playerDatabase(), std::string("p1"), model->mistakeKinds()));
    EXPECT_EQ(trends.attempts(), attempts);
    EXPECT_EQ(trends.attemptDetails(), details);
    EXPECT_EQ(trends.attemptTrendData(), data);
    EXPECT_EQ(trends.weaknessProfile(), weakness);
    EXPECT_EQ(trends.deathSignature(), signature);
    EXPECT_EQ(trends.deathAttemptSuggestions(), suggestions);
    // The model keeps them oldest first; the store reads newest first.
    auto stored = store.mistakeEventStore()->fetchMistakeEvents("p1", std::nullopt, 1'000);
    // The vectors are compared position by position, so the order is checked along with the
    // contents.
    std::reverse(stored.begin(), stored.end());
    EXPECT_EQ(stored, mistakes);
    EXPECT_EQ(model->simResultsIssue(), std::nullopt);
}

}  // namespace
}  // namespace orvane
