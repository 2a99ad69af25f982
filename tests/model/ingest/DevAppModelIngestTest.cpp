/*
 * Tests how a player event post travels through the application model: from raw HTTP bytes or a
 * direct call, to a stored row, to the lists the model publishes and the answer the sender gets.
 * One group drives a real loopback listener, sending from another thread while the test thread
 * drains the main executor. A second awaits the model's ingest coroutine directly, with no socket.
 * A third puts in a store whose writes can be held and whose reads can fail, to stop a post at a
 * chosen moment. Main executor work runs only when a test drains it, so the order of posting,
 * draining and checking is itself part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "foundation/AppLog.h"
#include "foundation/Json.h"
#include "model/DevAppModel.h"
#include "records/settings/AppSettingsKey.h"
#include "support/DevAppModelHarness.h"
#include "support/EncodedPNG.h"
#include "support/LoopbackClient.h"
#include "support/SharedData.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::DevAppModelHarness;
using testing::LoopbackClient;

// Replies are compared as whole strings, so a change in header order, spacing or an added header
// fails the tests as surely as a changed status.
const std::string k204 = "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
// Encoded once and shared, so a saved screenshot can be compared byte for byte with what was sent.
const std::string kPNG = testing::encodedPNG(4, 3);

// Binary mode keeps image bytes untouched on platforms that translate line ends. A file that
// cannot be opened yields an empty string, not an error, so callers see it as a failed comparison.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives nothing only when the shared folder is absent, which callers turn into a skipped test. A
// missing file inside an existing folder comes back as empty text instead, and the test then
// fails.
std::optional<std::string> dinkFixture(const std::string& name) {
    const auto folder = testing::sharedFolder("fixtures/dink");
    if (!folder) {
        return std::nullopt;
    }
    return readFile(*folder / name);
}

// The payload is parsed and written out again, so the result may differ from the fixture in
// spacing and key order. The same input still gives the same text, which the repeated round of
// posts relies on.
std::string withPlayerName(std::string payload, const std::string& name) {
    auto json = Json::parse(payload);
    json["playerName"] = name;
    return json.dump();
}

// The display name and the RSN are the same here; a test that must tell them apart changes `name`
// afterwards. The profile is active, so a test with two profiles has to clear the flag on one of
// them.
PlayerProfile profileFor(const std::string& id, const std::string& rsn, Instant createdAt) {
    return PlayerProfile{.id = id,
                         .name = rsn,
                         .rsn = rsn,
                         .accountType = AccountType::main,
                         .isActive = true,
                         .isArchived = false,
                         .createdAt = createdAt,
                         .updatedAt = createdAt};
}

// `size()` counts bytes, which is what Content-Length must hold, also when a name contains
// characters longer than one byte.
std::string jsonRequest(const std::string& path, const std::string& body) {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Builds the two parts by hand: the JSON first, then the image. Each delimiter is the boundary
// with two dashes in front, and the last has two more behind it. An empty `image` still produces a
// file part, only one without bytes, which is a different case from sending no part at all.
std::string multipartRequest(const std::string& path, const std::string& json, const std::string& image) {
    const std::string boundary = "dink-0123456789abcdefABCDEF";
    const std::string body = "--" + boundary +
                             "\r\nContent-Disposition: form-data; name=\"payload_json\"\r\n"
                             "Content-Type: application/json; charset=utf-8\r\n\r\n" +
                             json + "\r\n--" + boundary +
                             "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"image.png\"\r\n"
                             "Content-Type: image/png\r\n\r\n" +
                             image + "\r\n--" + boundary + "--\r\n";
    return "POST " + path + " HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=" + boundary +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The model over a temp data folder with the real loopback listener on a free
// port; requests are sent from another thread while the test drains the main
// executor, as the application's event loop would.
class LiveIngestRig {
public:
    // Everything the model reads at startup has to be in place before `bootstrap` runs: the
    // wrapped listener factory goes in before the model is built, and profiles, port and settings
    // are written to its store before it starts. A failed ASSERT here leaves only this function,
    // so the calling test would carry on.
    void start(const std::vector<PlayerProfile>& withProfiles = {},
               const std::map<std::string, std::string>& settings = {}) {
        port_ = LoopbackClient::freePort();
        auto collaborators = harness.collaborators();
        // Records what the store held at the moment the listener was told the
        // payload is kept, which is when it answers 204.
        collaborators.listenerFactory = [this](DinkHTTPServer::Configuration configuration) {
            // The init-capture copies the model's handler before the assignment replaces it.
            // Capturing the configuration by reference instead would make the wrapper call itself.
            configuration.dinkEventHandler = [this, inner = configuration.dinkEventHandler](DinkIngestPayload payload,
                                                                                            IngestReply reply) {
                // The model is given this wrapped reply in place of the listener's. The real one
                // is called last, so all that is recorded here is in place before the sender can
                // see an answer.
                inner(std::move(payload), [this, reply = std::move(reply)](IngestDelivery delivery) {
                    // None while the model is being torn down.
                    if (model) {
                        // `reset()` clears the pointer before it destroys the model, so a reply
                        // given from the model's destructor finds null here and skips the read.
                        // The count then keeps its earlier value.
                        const auto stored = model->playerDatabase()->fetchRecentEvents(std::nullopt, 1000);
                        eventsStoredAtReply = static_cast<int>(stored.size());
                    }
                    // A store that finishes late, its events already kept.
                    std::this_thread::sleep_for(answerHold);
                    // The delivery is written before the counter goes up, so a test that waits for
                    // `answers` to reach 1 can read `lastDelivery` and know it belongs to that
                    // answer.
                    lastDelivery = delivery;
                    ++answers;
                    reply(delivery);
                });
            };
            // The limits are read when the listener is built, so a test must change them before
            // `start`. `answerHold` is read at each answer and can be changed between posts.
            return std::make_unique<DinkHTTPServer>(std::move(configuration), limits);
        };
        model = std::make_unique<DevAppModel>(DevAppModelMode::normal, std::move(collaborators));
        auto& store = *model->playerDatabase();
        for (const auto& profile : withProfiles) {
            store.createProfile(profile);
        }
        // The port goes through the settings as text, the way the application keeps it, so the
        // model's own startup code picks it up.
        store.setSettingValue(std::to_string(port_), std::string(AppSettingsKey::dinkListenerPort));
        for (const auto& [key, value] : settings) {
            store.setSettingValue(value, key);
        }
        harness.run(model->bootstrap());
        // Listening is awaited separately because the state is published through the main executor
        // and may come after `bootstrap` has finished.
        ASSERT_TRUE(harness.drainUntil([this] { return model->dinkConnection().isListening(); }));
    }

    std::uint16_t port() const { return port_; }
    std::string dinkPath() const { return "/ingest/dink/" + model->dinkConnection().token(); }
    std::string connectPath() const { return "/ingest/connect/" + model->dinkConnection().connectToken(); }

    // Sends one request and stops draining the moment its reply is in.
    std::string post(const std::string& request) {
        // The exchange blocks until the reply arrives, and the reply needs the main executor,
        // which this thread drains below. Doing both on one thread would wait on itself.
        auto reply =
            std::async(std::launch::async, [this, request] { return LoopbackClient::exchange(port_, request); });
        // A zero wait only polls the future, so the drain loop never blocks on it. If draining
        // gives up first, `get()` still waits for the exchange to end.
        harness.drainUntil([&] { return reply.wait_for(0s) == std::future_status::ready; });
        return reply.get();
    }

    std::vector<FactObservation> killCounts(const std::string& profileID) {
        return model->playerDatabase()->fetchFactsForEntityType(profileID, "boss", "kc");
    }

    // Declared before `model` so that it is destroyed after it; the model is built from the
    // harness's collaborators and runs its work on the harness's executors.
    DevAppModelHarness harness;
    std::unique_ptr<DevAppModel> model;
    // -1 means that no answer has been given yet, which keeps that apart from 0, an answer given
    // while the store was empty.
    std::atomic<int> eventsStoredAtReply{-1};
    DinkHTTPServer::Limits limits;
    // How long an answer is kept back after the model has decided it. It is a plain value read on
    // the answering thread, so set it only while no post is under way.
    std::chrono::milliseconds answerHold{0};
    std::atomic<int> answers{0};
    // Means something only once `answers` is above zero; until then it holds just its starting
    // value.
    std::atomic<IngestDelivery> lastDelivery{IngestDelivery::refused};

private:
    std::uint16_t port_ = 0;
};

// The fixture reports the player "Dink Tester", the RSN of the profile set up here, so the event
// matches at once. The value of this test lies in what it leaves out: `post` stops draining when
// the reply is in, so whatever is checked after it must have been published before the answer.
TEST(DevAppModelLiveIngest, KillCountOfAKnownRSNIsStoredAndPublishedBeforeThe204) {
    const auto payload = dinkFixture("kill_count.json");
    if (!payload) {
        GTEST_SKIP() << "shared fixtures absent";
    }
    LiveIngestRig rig;
    rig.start({profileFor("p1", "Dink Tester", DevAppModelHarness::startTime())});
    EXPECT_FALSE(rig.model->hasReceivedFirstDinkEvent());

    ASSERT_EQ(rig.post(jsonRequest(rig.dinkPath(), *payload)), k204);

    // Nothing more was run on the main thread after the reply came.
    EXPECT_EQ(rig.eventsStoredAtReply, 1);
    ASSERT_EQ(rig.model->recentEvents().size(), 1u);
    EXPECT_EQ(rig.model->recentEvents()[0].type, "KILL_COUNT");
    EXPECT_EQ(rig.model->recentEvents()[0].profileID, "p1");
    const auto facts = rig.killCounts("p1");
    ASSERT_EQ(facts.size(), 1u);
    // Facts keep their value as JSON text, so the count is compared as the string "69".
    EXPECT_EQ(facts[0].valueJSON, "69");
    EXPECT_TRUE(rig.model->hasReceivedFirstDinkEvent());
    EXPECT_TRUE(rig.model->showsFirstDinkEventCelebration());
    EXPECT_EQ(rig.model->unmatchedRSNEventCount(), 0);
    EXPECT_EQ(rig.model->companionIssue(), std::nullopt);
}

// A post the store reaches only after its deadline was answered 500 and
// stays unstored, so the plug-in's retry stores it once; one whose storing
// began in time is answered 204 however long the rest takes.
TEST(DevAppModelLiveIngest, APostIsAnswered500OnlyWhenNothingOfItIsStored) {
    LiveIngestRig rig;
    rig.limits.handlerTimeout = 200ms;
    rig.start({profileFor("p1", "Dink Tester", DevAppModelHarness::startTime())});
    const std::string k500 = "HTTP/1.1 500 Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    const std::string payload = R"({"type":"LOGIN","playerName":"Dink Tester","extra":{}})";

    // Both worker threads are busy (as with a long import) until the answer is in.
    std::promise<void> release;
    // A shared future lets both blocking jobs wait on the one signal; each takes its own copy, so
    // neither depends on this local staying alive.
    std::shared_future<void> released = release.get_future().share();
    for (int thread = 0; thread < 2; ++thread) {
        rig.harness.worker.post([released] { released.wait(); });
    }
    // Sent without `rig.post`, since nothing is drained while the test waits for this answer. The
    // 500 therefore has to come from the listener's own deadline, without help from the main
    // thread or the busy workers.
    auto busy = std::async(std::launch::async, [&] {
        return LoopbackClient::exchange(rig.port(), jsonRequest(rig.dinkPath(), payload));
    });
    EXPECT_EQ(busy.get(), k500);
    release.set_value();
    // The late job still runs and the model still gives its verdict, though the sender was
    // answered long ago. Waiting for it makes sure the empty store below is the final state and
    // not one seen too early.
    ASSERT_TRUE(rig.harness.drainUntil([&] { return rig.answers == 1; }));
    EXPECT_EQ(rig.lastDelivery, IngestDelivery::failed);
    EXPECT_TRUE(rig.model->playerDatabase()->fetchRecentEvents(std::nullopt, 10).empty());

    // 200 ms times three holds the answer for 600 ms, well past the deadline. The 204 shows that
    // the deadline asks only whether storing has begun.
    rig.answerHold = rig.limits.handlerTimeout * 3;
    EXPECT_EQ(rig.post(jsonRequest(rig.dinkPath(), payload)), k204);
    EXPECT_EQ(rig.lastDelivery, IngestDelivery::stored);
    // One row after two identical posts: the first, answered 500, left nothing behind for the
    // second to clash with.
    EXPECT_EQ(rig.model->playerDatabase()->fetchRecentEvents(std::nullopt, 10).size(), 1u);
}

// A post whose storing began in time but whose outcome comes after the
// deadline's grace is answered 500 then, not when the store is done; the
// event is kept once, and the plug-in's retry is answered 204 without a
// second row.
TEST(DevAppModelLiveIngest, APostStillStoringPastItsGraceIsAnsweredThenAndKeptOnce) {
    LiveIngestRig rig;
    rig.limits.handlerTimeout = 200ms;
    rig.limits.storingGrace = 200ms;
    rig.start({profileFor("p1", "Dink Tester", DevAppModelHarness::startTime())});
    const std::string k500 = "HTTP/1.1 500 Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    const std::string payload = R"({"type":"LOGIN","playerName":"Dink Tester","extra":{}})";

    // Deadline and grace add up to 400 ms, so a hold of two seconds leaves a wide gap between an
    // answer given on time and one that waited for the model.
    rig.answerHold = 2s;
    auto late = std::async(std::launch::async, [&] {
        // Timed on the sending thread, because the hold can keep the draining thread asleep for
        // its whole length and a clock read there would measure that instead.
        const auto sent = std::chrono::steady_clock::now();
        auto reply = LoopbackClient::exchange(rig.port(), jsonRequest(rig.dinkPath(), payload));
        return std::pair(std::move(reply), std::chrono::steady_clock::now() - sent);
    });
    ASSERT_TRUE(rig.harness.drainUntil([&] { return late.wait_for(0s) == std::future_status::ready; }));
    const auto [reply, waited] = late.get();
    EXPECT_EQ(reply, k500);
    // Answered while the model still held its outcome.
    EXPECT_LT(waited, rig.answerHold);
    // The model's own outcome arrives after the sender has its 500. It says `stored`, so here a
    // 500 means the answer came too late, not that the event was lost.
    ASSERT_TRUE(rig.harness.drainUntil([&] { return rig.answers == 1; }));
    EXPECT_EQ(rig.lastDelivery, IngestDelivery::stored);
    EXPECT_EQ(rig.model->playerDatabase()->fetchRecentEvents(std::nullopt, 10).size(), 1u);

    rig.answerHold = 0ms;
    // The retry carries no event id, only the same text as before, and is still recognised as the
    // event already kept: the store and the published list both stay at one entry.
    EXPECT_EQ(rig.post(jsonRequest(rig.dinkPath(), payload)), k204);
    EXPECT_EQ(rig.model->playerDatabase()->fetchRecentEvents(std::nullopt, 10).size(), 1u);
    EXPECT_EQ(rig.model->recentEvents().size(), 1u);
}

// Every name the model knows a player by, a profile's or one Dink reported,
// is cut from the log file however an issue text spells it; tokens too.
TEST(DevAppModelLiveIngest, TheLogFileCarriesNoPlayerNameNorToken) {
    LiveIngestRig rig;
    auto profile = profileFor("p1", "Iron Quill", DevAppModelHarness::startTime());
    // Name and RSN now differ, so each has to be cut from the log in its own right.
    profile.name = "Quill Main";
    rig.start({profile});
    const auto folder = rig.harness.dataFolder() / "logs";
    ASSERT_TRUE(AppLog::startFile(folder));
    // This name belongs to no profile. The model learns it from the post alone, so the post has to
    // come before the warning that mentions it.
    EXPECT_EQ(rig.post(jsonRequest(rig.dinkPath(), R"({"type":"LOGIN","playerName":"Wandering_Soul","extra":{}})")),
              k204);
    // Each name is spelled unlike its source: another case, a hyphen for the space, a space for
    // the underscore. The path adds the listener's token, which must be replaced while the rest of
    // the path stays readable.
    AppLog::warning("Ingest", "Issue for IRON-QUILL (quill main) and wandering soul at " + rig.dinkPath());
    // The log is shared by the whole process, so it is stopped before its text is read and before
    // another test runs.
    AppLog::stopFile();

    const auto text = readFile(folder / AppLog::kFileName);
    EXPECT_NE(text.find("Issue for <player> (<player>) and <player> at /ingest/dink/<redacted>"), std::string::npos)
        << text;
    // Fragments rather than whole names, so a name that was cut only in part is caught too. The
    // search respects case, which is why one word is listed in two spellings.
    const std::vector<std::string> leaks{"IRON", "quill", "wandering", "Wandering",
                                         rig.model->dinkConnection().token()};
    for (const auto& leaked : leaks) {
        EXPECT_EQ(text.find(leaked), std::string::npos) << leaked << " in " << text;
    }
}

// Through the real listener: a companion post with nothing to keep is
// answered 400, never 204, and no row is written.
TEST(DevAppModelLiveIngest, CompanionPostWithNothingToKeepIsAnswered400) {
    LiveIngestRig rig;
    rig.start({profileFor("p1", "Dink Tester", DevAppModelHarness::startTime())});
    const std::string k400 = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    // Three ways to have nothing to keep: an object with no fields, a list with no events, and a
    // complete event whose category is unknown.
    for (const std::string payload : {"{}", R"({"rsn":"Dink Tester","events":[]})",
                                      R"({"type":"LOGIN","category":"nonsense","rsn":"Dink Tester","id":"x1"})"}) {
        EXPECT_EQ(rig.post(jsonRequest(rig.connectPath(), payload)), k400) << payload;
    }
    EXPECT_TRUE(rig.model->playerDatabase()->fetchRecentEvents(std::nullopt, 10).empty());
    // The plug-in's refusal, not a page's failure.
    EXPECT_EQ(rig.model->companionIssue(), std::nullopt);
    EXPECT_TRUE(rig.model->connectPostIssue().has_value());
    // A post with an event of a known category is still kept.
    EXPECT_EQ(rig.post(jsonRequest(rig.connectPath(),
                                   R"({"type":"LOGIN","category":"core","rsn":"Dink Tester","id":"x2","at":1760000000000})")),
              k204);
    EXPECT_EQ(rig.model->playerDatabase()->fetchRecentEvents(std::nullopt, 10).size(), 1u);
    // An accepted post takes the refusal away, so this issue describes the latest companion post
    // and not the worst one so far.
    EXPECT_EQ(rig.model->connectPostIssue(), std::nullopt);
}

// Starts with no profiles at all, so the event is stored without an owner. Creating a profile must
// then claim that same row, shown by one event in the list that now carries the new profile's id.
TEST(DevAppModelLiveIngest, UnknownRSNIsListedUntilAProfileTakesItsEvents) {
    const auto payload = dinkFixture("kill_count.json");
    if (!payload) {
        GTEST_SKIP() << "shared fixtures absent";
    }
    LiveIngestRig rig;
    rig.start();
    ASSERT_EQ(rig.post(jsonRequest(rig.dinkPath(), *payload)), k204);
    EXPECT_EQ(rig.model->unmatchedRSNEventCount(), 1);
    ASSERT_EQ(rig.model->recentUnknownRSNs().size(), 1u);
    EXPECT_EQ(rig.model->recentUnknownRSNs()[0].rsn, "Dink Tester");
    // The first readable event counts whether or not a profile matches.
    EXPECT_TRUE(rig.model->hasReceivedFirstDinkEvent());

    // The spaces around the name are deliberate: the profile checked below has them trimmed from
    // both its name and its RSN, and the stored event still matches.
    rig.harness.run(rig.model->createProfileForUnknownRSN(" Dink Tester "));

    ASSERT_EQ(rig.model->profiles().size(), 1u);
    const auto& profile = rig.model->profiles()[0];
    EXPECT_EQ(profile.name, "Dink Tester");
    EXPECT_EQ(profile.rsn, "Dink Tester");
    EXPECT_EQ(rig.model->unmatchedRSNEventCount(), 0);
    EXPECT_TRUE(rig.model->recentUnknownRSNs().empty());
    ASSERT_EQ(rig.model->recentEvents().size(), 1u);
    EXPECT_EQ(rig.model->recentEvents()[0].profileID, profile.id);
    // What the event implies is written once, when it is matched.
    const auto facts = rig.killCounts(profile.id);
    // Exactly one fact shows that matching writes what the event implies and that its first,
    // unmatched storing did not already do so.
    ASSERT_EQ(facts.size(), 1u);
    EXPECT_EQ(facts[0].valueJSON, "69");
}

TEST(DevAppModelLiveIngest, BankCaptureOfAnUnknownRSNShowsInTheNewProfilesHistory) {
    LiveIngestRig rig;
    // The bank category is off unless its setting says otherwise; without this line the capture
    // would be dropped while the post was still answered 204.
    rig.start({}, {{std::string(AppSettingsKey::connectCategoryBankEnabled), "true"}});
    // Priced a minute ago, so valuing asks no prices service.
    for (const auto& [id, high] : {std::pair<std::int64_t, std::int64_t>{4151, 1'500'000}, {995, 1}}) {
        CachedPrice price;
        price.itemID = id;
        price.high = high;
        // Set against the harness clock, not the real one, because the age of a price is judged by
        // the model's time.
        price.fetchedAt = rig.harness.clock->now() - 60s;
        rig.model->playerDatabase()->upsertPriceCache({price});
    }
    // Two hours before the clock's time, so the `capturedAt` check below can tell the event's own
    // time from the time it was received.
    const auto takenAt = DevAppModelHarness::startTime() - 2h;
    const auto atMillis = std::chrono::duration_cast<std::chrono::milliseconds>(takenAt.time_since_epoch()).count();
    const std::string batch =
        R"({"events":[{"type":"BANK_SNAPSHOT","category":"bank","id":"bank-1","rsn":"Banker","at":)" +
        std::to_string(atMillis) +
        R"(,"data":{"items":[{"id":4151,"quantity":2},{"id":995,"quantity":5000},{"id":4151,"quantity":1}]}}]})";
    const auto connectPath = "/ingest/connect/" + rig.model->dinkConnection().connectToken();

    ASSERT_EQ(rig.post(jsonRequest(connectPath, batch)), k204);
    auto& bank = rig.model->bankValueModel();
    EXPECT_EQ(rig.model->playerDatabase()->fetchRecentEvents(std::nullopt, 10).size(), 1u);
    // The event row is kept but no capture is shown, since a snapshot needs a profile to belong
    // to. The issue text tells the player what it is waiting for.
    EXPECT_TRUE(bank.bankSnapshots().empty());
    EXPECT_EQ(bank.bankIssue(), "Bank snapshot waiting for a matching profile RSN.");

    rig.harness.run(rig.model->createProfileForUnknownRSN("Banker"));

    const auto profileID = rig.model->activeProfileID();
    ASSERT_TRUE(profileID);
    ASSERT_EQ(bank.bankSnapshots().size(), 1u);
    // A reference into the published list, used only before the second post, which may publish the
    // list anew.
    const auto& snapshot = bank.bankSnapshots()[0];
    EXPECT_EQ(snapshot.profileID, *profileID);
    EXPECT_EQ(snapshot.eventID, "bank-1");
    EXPECT_EQ(snapshot.capturedAt, takenAt);
    // Item 4151 comes as two stacks, 2 + 1 = 3, at 1,500,000 each, which gives 4,500,000. Item 995
    // adds 5,000 at 1 each, so the total is 4,505,000.
    EXPECT_EQ(snapshot.totalGP, 4'505'000);
    // The two stacks of one item are merged into a single line, and each line holds the item, its
    // quantity, the unit price and the product of the two.
    EXPECT_EQ(bank.bankHoldingLines(),
              (std::vector<BankPricedLine>{{4151, 3, 1'500'000, 4'500'000}, {995, 5000, 1, 5000}}));
    EXPECT_EQ(bank.bankIssue(), std::nullopt);
    EXPECT_FALSE(bank.isProcessingBankSnapshot());

    // The companion sends it again: still one capture, still on show.
    ASSERT_EQ(rig.post(jsonRequest(connectPath, batch)), k204);
    // The batch carries the same event id, "bank-1", so the repeat is recognised and the capture
    // is not written a second time.
    EXPECT_EQ(rig.model->playerDatabase()->fetchBankSnapshots(*profileID, std::nullopt, 10).size(), 1u);
    EXPECT_EQ(bank.bankSnapshots().size(), 1u);
}

TEST(DevAppModelLiveIngest, ScreenshotIsKeptUnderTheStoredEventIdOnlyWithMediaOn) {
    const auto payload = dinkFixture("loot.json");
    if (!payload) {
        GTEST_SKIP() << "shared fixtures absent";
    }
    struct Case {
        const char* name;
        // Empty means the setting is never written, which tests the default; "false" is the stored
        // form of switching it off.
        std::optional<std::string> mediaSetting;
        std::string image;
        bool kept;
    };
    const Case cases[] = {
        {"media on by default", std::nullopt, kPNG, true},
        {"media off", "false", kPNG, false},
        {"empty screenshot part", std::nullopt, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case brings its own data folder, so the check for an empty media
        // folder cannot be upset by the case before it.
        LiveIngestRig fixture;
        std::map<std::string, std::string> settings;
        if (c.mediaSetting) {
            settings[std::string(AppSettingsKey::dinkEventMediaEnabled)] = *c.mediaSetting;
        }
        fixture.start({}, settings);
        ASSERT_EQ(fixture.post(multipartRequest(fixture.dinkPath(), *payload, c.image)), k204);
        ASSERT_EQ(fixture.model->recentEvents().size(), 1u);
        const auto media = fixture.harness.dataFolder() / "EventMedia";
        // The file is named after the stored event's id, which ties a screenshot to its row
        // without a separate record.
        const auto file = media / (fixture.model->recentEvents()[0].id + ".png");
        EXPECT_EQ(std::filesystem::exists(file), c.kept);
        if (c.kept) {
            EXPECT_EQ(readFile(file), c.image);
        } else {
            // Either no folder or an empty one will do: what matters is that no image, not even a
            // partly written one, is left behind.
            EXPECT_TRUE(!std::filesystem::exists(media) || std::filesystem::is_empty(media));
        }
        // An empty screenshot part counts as no screenshot and is not reported, whereas bytes that
        // are not an image do set this issue.
        EXPECT_EQ(fixture.model->companionIssue(), std::nullopt);
    }
}

TEST(DevAppModelLiveIngest, EverySharedDinkPayloadIsStoredOnceAndReflected) {
    const auto folder = testing::sharedFolder("fixtures/dink");
    if (!folder) {
        GTEST_SKIP() << "shared fixtures absent";
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(*folder)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified, so sorting makes each run post the fixtures in the same
    // order and failures repeatable.
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    LiveIngestRig rig;
    rig.start({profileFor("p1", "Dink Tester", DevAppModelHarness::startTime())});

    // The second round sends the same bodies again. Each must be answered 204 but add no row,
    // which the comparison with the number of files proves for both rounds together.
    for (int round = 0; round < 2; ++round) {
        for (const auto& file : files) {
            // Every payload under the profile's name, whatever the fixture says.
            const auto body = withPlayerName(readFile(file), "Dink Tester");
            EXPECT_EQ(rig.post(jsonRequest(rig.dinkPath(), body)), k204) << file.filename();
        }
    }

    const auto stored = rig.model->playerDatabase()->fetchRecentEvents(std::nullopt, 1000);
    EXPECT_EQ(stored.size(), files.size());
    // Holds only while the fixtures number no more than the model's recent list can show.
    EXPECT_EQ(rig.model->recentEvents().size(), files.size());
    for (const auto& event : stored) {
        EXPECT_FALSE(event.hasParseError) << event.type.value_or("?");
        EXPECT_EQ(event.profileID, "p1") << event.type.value_or("?");
    }
    // The folder must contain at least one payload that yields loot and one that yields a skill
    // level. Removing the last of either makes these checks fail although the model is unchanged.
    EXPECT_FALSE(rig.model->playerDatabase()->fetchLoot("p1", 100).empty());
    EXPECT_FALSE(rig.model->playerDatabase()->fetchFactsForEntityType("p1", "skill", "level").empty());
    EXPECT_EQ(rig.model->companionIssue(), std::nullopt);
}

// ---- Without a listener ----

class DevAppModelIngest : public ::testing::Test {
protected:
    void SetUp() override {
        model = harness.makeModel();
        harness.run(model->bootstrap());
    }

    // Runs one ingest to its end and returns the outcome. The payload and screenshot are moved
    // into the coroutine, and the receipt time is the harness clock's, so every event of one call
    // can be compared with that exact time.
    IngestDelivery ingest(PlayerEventSource source, std::string payload,
                          std::optional<std::string> screenshot = std::nullopt) {
        std::optional<IngestDelivery> result;
        // The lambda captures nothing and takes all it needs as parameters. Parameters live in the
        // coroutine's frame, while captures live in the lambda object, a temporary that is gone
        // once this statement ends and the coroutine may still be suspended.
        startDetached([](DevAppModel& m, PlayerEventSource s, std::string p, std::optional<std::string> shot,
                         Instant at, std::optional<IngestDelivery>& out) -> Task<void> {
            auto task = m.ingestEvent(s, std::move(p), at, std::move(shot));
            out = co_await task;
        }(*model, source, std::move(payload), std::move(screenshot), harness.clock->now(), result));
        harness.drainUntil([&] { return result.has_value(); });
        // If draining gives up before there is a result, the test sees `failed`, so a stuck ingest
        // shows up as a wrong delivery and not as a crash.
        return result.value_or(IngestDelivery::failed);
    }

    std::size_t storedEvents() { return model->playerDatabase()->fetchRecentEvents(std::nullopt, 1000).size(); }

    DevAppModelHarness harness;
    std::unique_ptr<DevAppModel> model;
};

// This host is separate from the fixture's own model. With no store to keep the event, the
// delivery is `failed`, and an issue set earlier must survive because nothing was ingested that
// could clear it.
TEST_F(DevAppModelIngest, WithoutAPlayerStoreNothingChanges) {
    auto host = harness.makeModel(DevAppModelMode::testHost);
    host->companionIssue.set("earlier");
    std::optional<IngestDelivery> result;
    startDetached([](DevAppModel& m, std::optional<IngestDelivery>& out, Instant at) -> Task<void> {
        auto task = m.ingestEvent(PlayerEventSource::dink, R"({"type":"LOGIN","playerName":"A"})", at, std::nullopt);
        out = co_await task;
    }(*host, result, harness.clock->now()));
    harness.drainUntil([&] { return result.has_value(); });
    EXPECT_EQ(result, IngestDelivery::failed);
    EXPECT_EQ(host->companionIssue(), "earlier");
    EXPECT_TRUE(host->recentEvents().empty());
}

TEST_F(DevAppModelIngest, SwitchedOffCategoryStoresNothingAndKeepsTheIssue) {
    model->companionIssue.set("earlier");
    const std::string bankLine = R"({"type":"BANK_SNAPSHOT","category":"bank","id":"b1","rsn":"A","items":[]})";
    // Dropped because of the player's own setting, yet reported as `stored`: the post was handled,
    // and `failed` would suggest that sending it again could help. The old issue stays since no
    // event was kept.
    EXPECT_EQ(ingest(PlayerEventSource::runeLiteJournal, bankLine), IngestDelivery::stored);
    EXPECT_EQ(storedEvents(), 0u);
    EXPECT_EQ(model->companionIssue(), "earlier");

    // A Dink payload is never filtered, whatever it says its category is.
    EXPECT_EQ(ingest(PlayerEventSource::dink, bankLine), IngestDelivery::stored);
    // The very same text gives a row when it comes from Dink, so the filter depends on the source
    // and not on the category field. Keeping an event also clears the old issue.
    EXPECT_EQ(storedEvents(), 1u);
    EXPECT_EQ(model->companionIssue(), std::nullopt);
}

TEST_F(DevAppModelIngest, UnreadableCompanionPostIsStoredAsAParseError) {
    // Balanced brackets, 5,000 deep, so the text is refused for its depth and not for a syntax
    // slip. It goes in beside plain text to cover both ways of failing to parse.
    const std::string tooDeep = std::string(5000, '[') + std::string(5000, ']');
    for (const auto& payload : {std::string("not json at all"), R"({"events":[)" + tooDeep + "]}"}) {
        const auto before = storedEvents();
        EXPECT_EQ(ingest(PlayerEventSource::runeLiteConnect, payload), IngestDelivery::stored);
        ASSERT_EQ(storedEvents(), before + 1) << payload.substr(0, 20);
        const auto events = model->playerDatabase()->fetchRecentEvents(std::nullopt, 10);
        // Found by its text rather than by position: both events share one receipt time, so their
        // order in the list says nothing. The match also proves that the payload was kept exactly
        // as it came.
        const auto kept = std::find_if(events.begin(), events.end(),
                                       [&](const RawPlayerEvent& event) { return event.payloadJSON == payload; });
        ASSERT_NE(kept, events.end());
        EXPECT_TRUE(kept->hasParseError);
    }
}

// A readable post with nothing to keep is refused with its reason, never
// acknowledged as stored; one the player's switches drop still is. The reason
// is the plug-in's, so the pages' shared issue is left alone, and the next
// accepted post clears it.
TEST_F(DevAppModelIngest, CompanionPostWithNothingToKeepIsRefusedWithItsReason) {
    struct Case {
        std::string name;
        std::string payload;
        IngestDelivery delivery;
        std::string issueFragment;  // empty: accepted, the refusal cleared
    };
    const Case cases[] = {
        {"empty object", "{}", IngestDelivery::refused, "was empty"},
        {"no category", R"({"type":"LOGIN","rsn":"A","id":"c1"})", IngestDelivery::refused, "has no category"},
        {"unknown category", R"({"type":"LOGIN","category":"mystery","rsn":"A","id":"c2"})", IngestDelivery::refused,
         "unknown category \"mystery\""},
        {"empty events", R"({"rsn":"A","events":[]})", IngestDelivery::refused, "empty list of events"},
        {"no event of a known category", R"({"rsn":"A","events":[{"type":"X"},{"type":"Y","category":"zz"}]})",
         IngestDelivery::refused, "the first has no category"},
        {"switched off by the player", R"({"type":"BANK_SNAPSHOT","category":"bank","id":"b1","rsn":"A","items":[]})",
         IngestDelivery::stored, ""},
    };
    for (const auto& c : cases) {
        // Both issues are set again for each case. Otherwise a text left by one case could make
        // the next pass, and "unchanged" could not be told from "never touched".
        model->companionIssue.set("earlier");
        model->connectPostIssue.set("an earlier refusal");
        EXPECT_EQ(ingest(PlayerEventSource::runeLiteConnect, c.payload), c.delivery) << c.name;
        // The cases share one model, so zero here also confirms that no earlier case left a row.
        EXPECT_EQ(storedEvents(), 0u) << c.name;
        EXPECT_EQ(model->companionIssue(), "earlier") << c.name;
        if (c.issueFragment.empty()) {
            EXPECT_EQ(model->connectPostIssue(), std::nullopt) << c.name;
        } else {
            // A missing issue becomes empty text, in which no fragment is found, so the check
            // fails with the case's name instead of reading an empty optional.
            EXPECT_NE(model->connectPostIssue().value_or("").find(c.issueFragment), std::string::npos)
                << c.name << ": " << model->connectPostIssue().value_or("none");
        }
    }
}

TEST_F(DevAppModelIngest, OnlyADecodableScreenshotIsSavedButTheEventIsKeptEither) {
    // The leading bytes that mark a PNG. The two bad images both begin with them, so a check of
    // the signature alone would accept both; only decoding the image tells them apart from the
    // real one.
    const std::string signature("\x89PNG\r\n\x1a\n", 8);
    const auto media = harness.dataFolder() / "EventMedia";
    const auto fileOf = [&](const RawPlayerEvent& event) { return media / (event.id + ".png"); };
    struct Case {
        const char* name;
        std::string image;
        bool saved;
    };
    const Case cases[] = {
        {"real image", testing::encodedPNG(4, 3), true},
        {"signature then garbage", signature + "not an image at all", false},
        {"signature then zeros", signature + std::string(100'000, '\0'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = storedEvents();
        // The case name doubles as the player name, which makes each payload different. Equal
        // payloads would be taken for the same event, and the row could not be found by its text.
        const std::string payload = std::string(R"({"type":"LOGIN","playerName":")") + c.name + "\"}";
        EXPECT_EQ(ingest(PlayerEventSource::dink, payload, c.image), IngestDelivery::stored);
        EXPECT_EQ(storedEvents(), before + 1);
        const auto events = model->playerDatabase()->fetchRecentEvents(std::nullopt, 10);
        const auto event = std::find_if(events.begin(), events.end(),
                                        [&](const RawPlayerEvent& e) { return e.payloadJSON == payload; });
        ASSERT_NE(event, events.end());
        EXPECT_EQ(std::filesystem::exists(fileOf(*event)), c.saved);
        // The real image runs first, so an empty issue there is genuine and not left from a
        // failure. For the others the delivery is still `stored`: the text reports the lost
        // screenshot, not a lost event.
        EXPECT_EQ(model->companionIssue(),
                  c.saved ? std::nullopt : std::optional<std::string>("The screenshot is not a PNG image."));
    }
}

TEST_F(DevAppModelIngest, CompanionBatchStoresEachEventWithOneReceiptTime) {
    // Only the batch has an id; its three events have none. They must still become three separate
    // rows, and must be recognised again when the batch is repeated.
    const std::string batch =
        R"({"id":"batch-1","events":[{"type":"LOGIN","category":"core","rsn":"A"},)"
        R"({"type":"LOGOUT","category":"core","rsn":"A"},{"type":"WORLD","category":"core","rsn":"A"}]})";
    EXPECT_EQ(ingest(PlayerEventSource::runeLiteConnect, batch), IngestDelivery::stored);
    const auto events = model->recentEvents();
    ASSERT_EQ(events.size(), 3u);
    for (const auto& event : events) {
        // The harness clock stands still during the call, so the times can be compared exactly.
        EXPECT_EQ(event.receivedAt, harness.clock->now());
        EXPECT_EQ(event.source, PlayerEventSource::runeLiteConnect);
    }
    // The journal shares the companion id space: the same batch again is no new event.
    EXPECT_EQ(ingest(PlayerEventSource::runeLiteJournal, batch), IngestDelivery::stored);
    // Still three rows although the batch came from another source, so a repeat is recognised
    // across the connect post and the journal.
    EXPECT_EQ(storedEvents(), 3u);
}

TEST_F(DevAppModelIngest, FirstEventFlagWaitsForAReadablePayload) {
    // Unreadable text is kept and reported as `stored`, but it does not count as the first event,
    // so the celebration is not spent on a payload nobody could read.
    EXPECT_EQ(ingest(PlayerEventSource::dink, "not json at all"), IngestDelivery::stored);
    EXPECT_FALSE(model->hasReceivedFirstDinkEvent());

    EXPECT_EQ(ingest(PlayerEventSource::dink, R"({"type":"LOGIN","playerName":"Someone"})"), IngestDelivery::stored);
    EXPECT_TRUE(model->hasReceivedFirstDinkEvent());
    EXPECT_TRUE(model->showsFirstDinkEventCelebration());
    // The flag is also written to the store, not just held in memory, so a later start can know
    // that the first event has already come.
    EXPECT_EQ(model->playerDatabase()->settingValue(std::string(AppSettingsKey::dinkFirstEventReceived)), "true");
}

TEST_F(DevAppModelIngest, IgnoringTwoSpellingsOfOneNameKeepsOneEntry) {
    ASSERT_EQ(ingest(PlayerEventSource::dink, R"({"type":"LOGIN","playerName":"Iron Man"})"), IngestDelivery::stored);
    ASSERT_EQ(ingest(PlayerEventSource::dink, R"({"type":"LOGIN","playerName":"Other"})"), IngestDelivery::stored);
    EXPECT_EQ(model->unmatchedRSNEventCount(), 2);

    harness.run(model->ignoreUnknownRSN("Iron Man"));
    // Case, spaces and underscores are dropped before names are compared: "Iron Man" and
    // "iron_man" both become "ironman". The second call therefore finds its entry already present
    // and the set stays at one.
    harness.run(model->ignoreUnknownRSN("iron_man"));

    EXPECT_EQ(model->ignoredDinkRSNs(), (std::set<std::string>{"ironman"}));
    EXPECT_EQ(model->playerDatabase()->settingValue(std::string(AppSettingsKey::dinkIgnoredRSNs)), R"(["ironman"])");
    // Two events were unmatched; ignoring one name takes its event out of the count and its name
    // out of the list, leaving only "Other".
    EXPECT_EQ(model->unmatchedRSNEventCount(), 1);
    ASSERT_EQ(model->recentUnknownRSNs().size(), 1u);
    EXPECT_EQ(model->recentUnknownRSNs()[0].rsn, "Other");
}

TEST_F(DevAppModelIngest, BoostedLevelIsKeptUntilTheSkillIsBackAtItsBase) {
    model->connectProgressionEnabled.set(true);
    using Levels = std::map<std::string, std::int64_t>;
    struct Step {
        const char* data;
        Levels expected;
    };
    // The steps share one model, so their order matters. 75 over a base of 70 is recorded; a
    // change without a boosted level leaves it alone; 79 under a base of 80 is a drain, not a
    // boost, and is not recorded; 70 over 70 removes the entry.
    const Step steps[] = {
        {R"("skill":"Attack","level":70,"boostedLevel":75)", {{"Attack", 75}}},
        {R"("skill":"Attack","level":70)", {{"Attack", 75}}},
        {R"("skill":"Strength","level":80,"boostedLevel":79)", {{"Attack", 75}}},
        {R"("skill":"Attack","level":70,"boostedLevel":70)", {}},
    };
    int id = 0;
    for (const auto& step : steps) {
        // The counter gives each step its own event id, from "s1" to "s4". With a shared id the
        // later steps would be taken for repeats and change nothing.
        const auto payload = std::string(R"({"type":"SKILL_CHANGED","category":"progression","id":"s)") +
                             std::to_string(++id) + R"(","rsn":"A","data":{)" + step.data + "}}";
        EXPECT_EQ(ingest(PlayerEventSource::runeLiteConnect, payload), IngestDelivery::stored) << step.data;
        EXPECT_EQ(model->connectBoostedLevels(), step.expected) << step.data;
    }
}

TEST_F(DevAppModelIngest, ProfileForABlankNameIsNotCreated) {
    // Only spaces and a tab, so nothing is left after trimming and no nameless profile may appear.
    harness.run(model->createProfileForUnknownRSN(" \t "));
    EXPECT_TRUE(model->profiles().empty());
}

// The real store, whose next Dink write can be held until the test lets it
// go, and whose next read of one kind can fail.
class PostHoldingStore final : public SQLitePlayerDatabase {
public:
    using SQLitePlayerDatabase::SQLitePlayerDatabase;

    // Stays in force for every event write until `release`, so several jobs can be held at once,
    // one for each worker thread that reaches the store.
    void holdWrites() {
        std::lock_guard lock(mutex_);
        holding_ = true;
    }
    int heldWrites() const {
        std::lock_guard lock(mutex_);
        return held_;
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            holding_ = false;
        }
        // Wakes all held writes, not just one. The flag is changed under the lock beforehand, so a
        // waiting job cannot miss the change between its check and its sleep.
        released_.notify_all();
    }
    // The next read named `call` throws.
    void failNext(std::string call) {
        // Good for one failure: `failIfNamed` clears the name as it throws. A second call before
        // then replaces the first, and the empty starting value matches no read.
        std::lock_guard lock(mutex_);
        failing_ = std::move(call);
    }

    IngestedEvent ingestEventWithOutcome(PlayerEventSource source, const std::string& payloadJSON,
                                         Instant receivedAt) override {
        {
            std::unique_lock lock(mutex_);
            // Counted before the wait, so a test can see that a job has reached the store and is
            // blocked there. The count goes up briefly for an unheld write too, so it means "held"
            // only after `holdWrites`.
            ++held_;
            // Waiting gives up the mutex, which lets `release` and `heldWrites` take it. The real
            // write below runs after the lock is gone, so it never blocks the test's control
            // calls.
            released_.wait(lock, [&] { return !holding_; });
            --held_;
        }
        return SQLitePlayerDatabase::ingestEventWithOutcome(source, payloadJSON, receivedAt);
    }
    std::vector<PlayerSessionSummary> fetchSessions(const std::string& profileID) override {
        failIfNamed("fetchSessions");
        return SQLitePlayerDatabase::fetchSessions(profileID);
    }
    std::vector<PersonalBestRecord> fetchPersonalBests(const std::string& profileID,
                                                       const std::optional<std::string>& boss) override {
        failIfNamed("fetchPersonalBests");
        return SQLitePlayerDatabase::fetchPersonalBests(profileID, boss);
    }

private:
    void failIfNamed(const char* call) {
        std::lock_guard lock(mutex_);
        if (failing_ == call) {
            // Cleared before the throw, so the next read of the same kind goes through and a test
            // can check the recovery.
            failing_.clear();
            throw std::runtime_error(std::string("disk I/O error in ") + call);
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool holding_ = false;
    int held_ = 0;
    std::string failing_;
};

// The live rig over a `PostHoldingStore`, with profile "A" ("Alpha") active
// and "B" ("Bravo") beside it, each with a first event stored.
class HopRig : public LiveIngestRig {
public:
    HopRig() {
        // Installed before `start`, which builds the model that opens its store through it. The
        // rig keeps its own typed pointer, so tests can control the store, and the store outlives
        // a model that is torn down early.
        harness.playerStoreOpener = [this](Instant now) -> std::shared_ptr<PlayerDatabase> {
            store = std::make_shared<PostHoldingStore>(harness.dataFolder() / "player.db",
                                                       harness.dataFolder() / "Backups", now);
            return store;
        };
        auto bravo = profileFor("B", "Bravo", DevAppModelHarness::startTime());
        bravo.isActive = false;
        start({profileFor("A", "Alpha", DevAppModelHarness::startTime()), bravo});
        // EXPECT, because gtest's ASSERT macros return from the function they stand in and cannot
        // be used in a constructor.
        EXPECT_EQ(post(event("LOGIN", "Alpha", "{}")), k204);
        EXPECT_EQ(post(event("LOGIN", "Bravo", "{}")), k204);
        // Lets leftovers from startup and these two posts run out, so later tests that count or
        // hold main thread turns start from a quiet executor.
        harness.drainFor(300ms);
    }

    // `extra` is inserted as raw JSON, so it must be a complete value. The running number gives
    // each request its own event id, so two posts with the same content count as two events.
    std::string event(const std::string& type, const std::string& player, const std::string& extra) {
        const auto body = R"({"type":")" + type + R"(","playerName":")" + player + R"(","eventId":"hop)" +
                          std::to_string(++posted_) + R"(","extra":)" + extra + "}";
        return jsonRequest(dinkPath(), body);
    }

    // Alpha's next post joins its first session and one begun 50 minutes
    // later, so its sessions, loot and deaths are read rather than folded.
    void prepareMerge() {
        // With Alpha's first login at minute 0, this one at minute 50 begins a second session. The
        // clock then goes back to minute 25, where the next post falls between the two and joins
        // them into one.
        harness.clock->set(DevAppModelHarness::startTime() + std::chrono::minutes(50));
        EXPECT_EQ(post(event("LOGIN", "Alpha", "{}")), k204);
        harness.clock->set(DevAppModelHarness::startTime() + std::chrono::minutes(25));
    }

    // Sends one request and runs the main executor one turn at a time until
    // the model answers it: the reply, and how many turns ran until then.
    // Turns after the answer count too: a post leaves nothing behind for
    // the main thread, where the next post's turn would wait behind it.
    struct CountedPost {
        std::string reply;
        int turnsBeforeAnswer = 0;
        int turnsAfterAnswer = 0;
    };
    CountedPost postCountingTurns(const std::string& request) {
        // Read before sending, because the answer may come at any time after that and would
        // otherwise be counted as already given.
        const int answered = answers;
        auto reply =
            std::async(std::launch::async, [this, request] { return LoopbackClient::exchange(port(), request); });
        CountedPost counted;
        while (answers == answered) {
            // The turn that gives the answer is counted here as well, since `runOne` returns only
            // after it has finished. A post that needs a single visit to the main thread therefore
            // ends with 1.
            if (harness.main.runOne()) {
                ++counted.turnsBeforeAnswer;
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        }
        // The answer leaves the model before it has crossed the socket, so turns are still run and
        // counted until the sender holds the reply.
        while (reply.wait_for(0s) != std::future_status::ready) {
            if (harness.main.runOne()) {
                ++counted.turnsAfterAnswer;
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        }
        // Work queued a moment after the reply would go unseen if counting stopped at once, so the
        // executor is watched for another 50 ms.
        const auto until = std::chrono::steady_clock::now() + 50ms;
        while (std::chrono::steady_clock::now() < until) {
            if (harness.main.runOne()) {
                ++counted.turnsAfterAnswer;
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        }
        counted.reply = reply.get();
        return counted;
    }

    // What a reload of `profileID`'s touched lists would publish.
    void expectListsAsStored(const std::string& profileID) {
        // The qualified calls go past the overrides of `PostHoldingStore`, so checking never uses
        // up a failure a test has armed. The limits of 300 must match what the model itself loads,
        // or longer lists would differ.
        EXPECT_EQ(model->recentEvents(), store->SQLitePlayerDatabase::fetchRecentEvents(profileID, 300));
        EXPECT_EQ(model->sessions(), store->SQLitePlayerDatabase::fetchSessions(profileID));
        EXPECT_EQ(model->loot(), store->SQLitePlayerDatabase::fetchLoot(profileID, 300));
        EXPECT_EQ(model->deaths(), store->SQLitePlayerDatabase::fetchDeaths(profileID, 300));
        EXPECT_EQ(model->personalBests(), store->SQLitePlayerDatabase::fetchPersonalBests(profileID, std::nullopt));
    }

    std::shared_ptr<PostHoldingStore> store;

private:
    int posted_ = 0;
};

const std::string kLoot = R"({"source":"Goblin","items":[{"id":995,"name":"Coins","quantity":5,"priceEach":1}]})";
// The time is an ISO 8601 duration, one minute and five seconds. Marking it as a personal best
// makes the post touch the best times, which are then read from the store.
const std::string kBest = R"({"boss":"Zulrah","count":10,"time":"PT1M5S","isPersonalBest":true})";

// A Dink post is stored by the worker as it arrives and visits the main
// thread once, with what it stored and what it touched already read, so it
// is answered with the lists exactly as a reload would show them; nothing
// of it is left for the main thread after the answer.
TEST(DevAppModelLiveIngest, APostIsAnsweredAfterOneMainThreadTurnWithItsListsAsStored) {
    HopRig rig;
    // One hour after the rig's own logins, so the first post of the table starts a session of its
    // own.
    const auto start = rig.harness.clock->now() + std::chrono::hours(1);
    struct Post {
        int minutes;  // after `start`
        const char* type;
        std::string extra;
    };
    // Sessions begun by gaps, one back-filled post joining two (its lists
    // are read), one inside a session, a death, a new best time (read).
    const std::vector<Post> posts = {
        {0, "LOOT", kLoot},          {50, "DEATH", R"({"valueLost":300})"}, {25, "LOOT", kLoot},
        {55, "LOGIN", "{}"},         {200, "KILL_COUNT", kBest},            {201, "LOOT", kLoot},
        {90, "DEATH", R"({"valueLost":900})"},
    };
    for (const auto& post : posts) {
        SCOPED_TRACE(std::to_string(post.minutes) + " " + post.type);
        // The clock goes backwards twice, from 50 to 25 and from 201 to 90, so an arriving post is
        // not always the newest event when the lists are brought up to date.
        rig.harness.clock->set(start + std::chrono::minutes(post.minutes));
        const auto counted = rig.postCountingTurns(rig.event(post.type, "Alpha", post.extra));
        ASSERT_EQ(counted.reply, k204);
        EXPECT_EQ(counted.turnsBeforeAnswer, 1);
        EXPECT_EQ(counted.turnsAfterAnswer, 0);
        rig.expectListsAsStored("A");
    }
    EXPECT_EQ(rig.model->companionIssue(), std::nullopt);
}

// The window's thread being busy no longer holds a post's store back: it is
// kept at once, its screenshot too, and answered as soon as that thread turns.
TEST(DevAppModelLiveIngest, APostIsStoredWhileTheMainThreadIsBusy) {
    HopRig rig;
    // Puts the loot a minute after Alpha's login, so it is the newest event and `front()` below
    // finds it.
    rig.harness.clock->advance(std::chrono::minutes(1));
    const auto json = R"({"type":"LOOT","playerName":"Alpha","eventId":"busy1","extra":)" + kLoot + "}";
    auto reply = std::async(std::launch::async, [&] {
        return LoopbackClient::exchange(rig.port(), multipartRequest(rig.dinkPath(), json, kPNG));
    });
    const auto media = rig.harness.dataFolder() / "EventMedia";
    const auto screenshotKept = [&] {
        const auto loot = rig.store->SQLitePlayerDatabase::fetchRecentEvents("A", 10);
        return !loot.empty() && loot.front().type == "LOOT" &&
               std::filesystem::exists(media / (loot.front().id + ".png"));
    };
    // Polls the store directly and drains nothing: not running the main executor is how this test
    // makes the main thread busy. The ten seconds only limit a failing run.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!screenshotKept() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(screenshotKept());
    EXPECT_EQ(rig.store->SQLitePlayerDatabase::fetchLoot("A", 10).size(), 1u);
    // Event, loot and screenshot are all on disk, yet no answer may have gone out, because the
    // model's published state still waits for its turn on the main thread.
    EXPECT_NE(reply.wait_for(0s), std::future_status::ready) << "answered before its model state was updated";
    ASSERT_TRUE(rig.harness.drainUntil([&] { return reply.wait_for(0s) == std::future_status::ready; }));
    EXPECT_EQ(reply.get(), k204);
    EXPECT_EQ(rig.model->loot().size(), 1u);
}

// What the worker read for the profile the event was stored under is not
// published once another profile is shown: the lists stay that profile's.
TEST(DevAppModelLiveIngest, AProfileSwitchWhileAPostIsOnTheWorkerKeepsTheNewProfilesLists) {
    for (const auto* type : {"LOOT", "KILL_COUNT"}) {
        SCOPED_TRACE(type);
        HopRig rig;
        // Each post's worker job reads: its lists, or its best times.
        const bool best = std::string(type) == "KILL_COUNT";
        // A plain loot post could be folded into the lists without reading them, so the merge is
        // prepared to force a read. The kill count needs no such help, as a new best time is read
        // anyway.
        if (!best) {
            rig.prepareMerge();
        }
        // The switch is stored first, and the main thread hears of it while
        // the post is being stored and read for Alpha.
        rig.harness.main.runUntilIdle();
        // Started but not drained: the worker can store the switch, while the model goes on
        // showing Alpha until the main executor runs.
        startDetached(rig.model->switchProfile("B"));
        const auto waitFor = [](const std::function<bool()>& done) {
            const auto deadline = std::chrono::steady_clock::now() + 10s;
            while (!done() && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(1ms);
            }
            return done();
        };
        // Asks the store, not the model, since the model cannot have heard of the switch yet.
        ASSERT_TRUE(waitFor([&] {
            const auto profiles = rig.store->SQLitePlayerDatabase::fetchProfiles();
            return std::any_of(profiles.begin(), profiles.end(),
                               [](const PlayerProfile& p) { return p.id == "B" && p.isActive; });
        }));
        // Gives the finished switch time to queue its turn on the main executor. Counted too
        // early, that turn would be mistaken below for the post's.
        std::this_thread::sleep_for(50ms);
        const auto queued = rig.harness.main.pendingCount();
        auto reply = std::async(std::launch::async, [&] {
            return LoopbackClient::exchange(rig.port(), rig.event(type, "Alpha", best ? kBest : kLoot));
        });
        // One more pending turn means that the post has been stored and read for Alpha and is
        // waiting with its result. Draining from here meets the switch first and the post's
        // outdated lists after it.
        ASSERT_TRUE(waitFor([&] { return rig.harness.main.pendingCount() > queued; }));
        EXPECT_EQ(rig.model->activeProfileID(), "A") << "the main thread had not yet heard of the switch";

        ASSERT_TRUE(rig.harness.drainUntil([&] { return reply.wait_for(0s) == std::future_status::ready; }));
        EXPECT_EQ(reply.get(), k204);
        rig.harness.drainFor(200ms);
        EXPECT_EQ(rig.model->activeProfileID(), "B");
        rig.expectListsAsStored("B");

        // Switching back shows that the post was withheld only from Bravo's view: Alpha's lists
        // come complete from the store, with the event there exactly once.
        rig.harness.run(rig.model->switchProfile("A"));
        rig.harness.drainFor(200ms);
        rig.expectListsAsStored("A");
        const auto& events = rig.model->recentEvents();
        EXPECT_EQ(std::count_if(events.begin(), events.end(), [&](const RawPlayerEvent& e) { return e.type == type; }),
                  1);
    }
}

// A read of what the post touched that fails after its event was committed
// still answers 204 (the event is kept), with the store's text shown.
TEST(DevAppModelLiveIngest, AFailingTouchedReadAfterTheStoreAnswersStoredAndShowsWhy) {
    struct Case {
        const char* read;
        const char* type;
        std::string extra;
        bool merges;  // so its sessions are read
    };
    const Case cases[] = {
        {"fetchSessions", "LOOT", kLoot, true},
        {"fetchPersonalBests", "KILL_COUNT", kBest, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        HopRig rig;
        if (c.merges) {
            rig.prepareMerge();
        }
        // Armed only after `prepareMerge`, so that none of the setup's own reads can use up the
        // single failure.
        rig.store->failNext(c.read);
        EXPECT_EQ(rig.post(rig.event(c.type, "Alpha", c.extra)), k204);
        EXPECT_EQ(rig.model->companionIssue(), std::string("disk I/O error in ") + c.read);
        const auto stored = rig.store->SQLitePlayerDatabase::fetchRecentEvents("A", 10);
        // One row, so the failed read neither undid the committed event nor caused it to be stored
        // again.
        EXPECT_EQ(std::count_if(stored.begin(), stored.end(), [&](const RawPlayerEvent& e) { return e.type == c.type; }),
                  1);

        // The next post reads and shows everything again, and clears the issue.
        rig.harness.clock->advance(std::chrono::minutes(1));
        EXPECT_EQ(rig.post(rig.event("LOGIN", "Alpha", "{}")), k204);
        rig.harness.drainFor(200ms);
        EXPECT_EQ(rig.model->companionIssue(), std::nullopt);
    }
}

// Posts still on the worker when the model goes are answered 500 by its
// teardown; their jobs then end without touching it.
TEST(DevAppModelLiveIngest, PostsInFlightAtShutdownAreAnsweredAndTheirJobsEndQuietly) {
    HopRig rig;
    // Turned on after the rig's constructor, whose two logins have to be stored first; held, they
    // would never be answered.
    rig.store->holdWrites();
    const auto send = [&rig] {
        // The request is built in the capture, on the test thread and while the model still
        // exists. The sending thread then needs only the port, so it never touches a model that is
        // being torn down.
        return std::async(std::launch::async, [&rig, request = rig.event("LOOT", "Alpha", kLoot)] {
            return LoopbackClient::exchange(rig.port(), request);
        });
    };
    auto held = send();
    // One worker thread watches the store; the other holds this post.
    ASSERT_TRUE(rig.harness.drainUntil([&] { return rig.store->heldWrites() == 1; }));
    // With the one worker thread that takes posts blocked in the store, these two can only wait
    // behind it, which gives the teardown both a started post and posts not yet begun.
    std::vector<std::future<std::string>> queued;
    queued.push_back(send());
    queued.push_back(send());
    // There is nothing to observe for a post that is merely queued, so a short pause gives both
    // time to arrive. One that does not make it is allowed for below.
    std::this_thread::sleep_for(100ms);
    // The model goes while its job is still inside the store. The rig's own pointer keeps the
    // store alive, so that job can finish its write after the release.
    rig.model.reset();
    rig.store->release();
    const std::string k500 = "HTTP/1.1 500 Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    // Nothing is drained while waiting, so the answers have to come from the teardown itself and
    // not from work left on the main executor.
    ASSERT_EQ(held.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(held.get(), k500);
    for (auto& reply : queued) {
        ASSERT_EQ(reply.wait_for(10s), std::future_status::ready);
        // Answered 500, or closed unanswered by a listener that stopped
        // before it was handed the request; never 204.
        const auto text = reply.get();
        EXPECT_TRUE(text == k500 || text.empty()) << text;
    }
    // What the jobs hand back to the main thread finds the model gone.
    rig.harness.drainFor(300ms);
    // An empty queue shows that the jobs' last turns have run and added no further work.
    EXPECT_EQ(rig.harness.main.pendingCount(), 0u);
}

}  // namespace
}  // namespace orvane
