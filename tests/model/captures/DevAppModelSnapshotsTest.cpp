/*
 * Runs a bootstrapped model over a real store and checks what becomes of the equipment, inventory
 * and bank captures that arrive as player events. A test delivers JSON through the rig, which
 * waits for the model's answer, and then compares two views: the rows in the store and the lists,
 * latest items and issue texts the model publishes. A delivery can be answered as stored although
 * no snapshot came of it, so the tests check the snapshots apart from the answer. Captures whose
 * name has no profile yet wait until one is created for that name. The bank tests also script the
 * HTTP replies, which are used up in the order they were queued.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/DatabaseDateCoding.h"
#include "model/DevAppModel.h"
#include "model/shell/DevAppShellModel.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using testing::DevAppModelHarness;

using GearItems = std::vector<GearSnapshotItem>;
using InventoryLines = std::vector<InventoryItemLine>;

// A companion event as the plug-in sends it; `at` in milliseconds when given.
std::string companionEvent(const std::string& type, const std::string& category, const std::string& id,
                           const std::string& rsn, const std::string& items,
                           std::optional<std::int64_t> at = std::nullopt) {
    // The pieces are joined without JSON escaping, so a quote or backslash in an argument would
    // break the payload. `items` must already be a complete JSON array. The brace added after it
    // closes only "data", which keeps "at" on the top level beside "type".
    std::string payload = R"({"type":")" + type + R"(","category":")" + category + R"(","id":")" + id + R"(","rsn":")" +
                          rsn + R"(","data":{"items":)" + items + "}";
    // Without a time the key is left out altogether rather than sent as null; the receipt time
    // test depends on that.
    if (at) {
        payload += R"(,"at":)" + std::to_string(*at);
    }
    return payload + "}";
}

// Lists slot 3 before slot 0, the reverse of the order in kWorn, so a comparison with kWorn also
// checks that the items come out in slot order.
std::string equipment(const std::string& id, const std::string& rsn, std::optional<std::int64_t> at = std::nullopt) {
    return companionEvent("EQUIPMENT_CHANGED", "equipment", id, rsn,
                          R"([{"slot":3,"id":4151,"quantity":1},{"slot":0,"id":10828,"quantity":1}])", at);
}

// The defaults give one stack of 1000 pieces, which lets a test tell a count of item lines (1)
// from a count of pieces (1000).
std::string inventory(const std::string& id, const std::string& rsn, std::int64_t itemID = 995,
                      std::int64_t quantity = 1000, std::optional<std::int64_t> at = std::nullopt) {
    return companionEvent("INVENTORY_SNAPSHOT", "inventory", id, rsn,
                          R"([{"id":)" + std::to_string(itemID) + R"(,"quantity":)" + std::to_string(quantity) + "}]",
                          at);
}

// What the equipment payload must turn into, each entry being slot, item id and quantity, with the
// lowest slot first.
const GearItems kWorn{{0, 10828, 1}, {3, 4151, 1}};

// A bootstrapped model over a real store, with the companion's equipment and
// inventory categories switched on.
class SnapshotRig {
public:
    // The bank category is not switched on here. One test relies on that to show what happens to a
    // bank capture while it is off, and the others that deliver bank captures switch it on
    // themselves.
    SnapshotRig() {
        model = harness.makeModel();
        harness.run(model->bootstrap());
        model->connectEquipmentEnabled.set(true);
        model->connectInventoryEnabled.set(true);
    }

    // Delivers one event at the harness clock's current time and waits for the answer. The work
    // runs as a detached coroutine, and draining the harness lets it make progress until the
    // answer is there.
    IngestDelivery ingest(PlayerEventSource source, std::string payload) {
        std::optional<IngestDelivery> result;
        // The lambda captures nothing and takes all it needs as parameters. Parameters live in the
        // coroutine's own frame, while captures would belong to the temporary lambda, which is
        // gone at the end of this statement although the coroutine may still be suspended. The two
        // references stay usable because the model belongs to the rig and this function waits for
        // `result`.
        startDetached([](DevAppModel& m, PlayerEventSource s, std::string p, Instant at,
                         std::optional<IngestDelivery>& out) -> Task<void> {
            auto task = m.ingestEvent(s, std::move(p), at, std::nullopt);
            out = co_await task;
        }(*model, source, std::move(payload), harness.clock->now(), result));
        harness.drainUntil([&] { return result.has_value(); });
        // If the drain returns without an answer, the delivery counts as failed, so a caller
        // expecting `stored` fails instead of reading an empty optional.
        return result.value_or(IngestDelivery::failed);
    }

    // Uses the same text as display name and RSN. The id is read back from the active profile, so
    // this relies on a new profile becoming the active one; an empty string means that none is
    // active.
    std::string createProfile(const std::string& rsn) {
        harness.run(model->createProfile(rsn, rsn, AccountType::main));
        return model->activeProfileID().value_or("");
    }

    // Dereferences the database without a check, so it may be used only on a model that has a
    // store.
    PlayerDatabase& store() { return *model->playerDatabase(); }

    // Declared before the model so that it is destroyed after it: the model is built from this
    // harness and must not outlive it.
    DevAppModelHarness harness;
    std::unique_ptr<DevAppModel> model;
};

// GoogleTest builds a new fixture for each test, so each starts with its own rig, without profiles
// or captures from another test.
class DevAppModelSnapshots : public ::testing::Test {
protected:
    SnapshotRig rig;
};

TEST_F(DevAppModelSnapshots, EquipmentEventSentTwiceGivesOneSnapshotAndTheRepeatOnlyReloads) {
    const auto profileID = rig.createProfile("Gear Tester");
    // The time ends in 250 milliseconds so that the check of the formatted capture time below also
    // shows that fractions of a second survive the way through the store.
    ASSERT_EQ(rig.ingest(PlayerEventSource::runeLiteConnect, equipment("eq-1", "Gear Tester", 1700000000250)),
              IngestDelivery::stored);

    ASSERT_EQ(rig.model->gearSnapshots().size(), 1u);
    // A copy and not a reference, because the loop below empties the published list and then needs
    // the old snapshot to compare with.
    const auto snapshot = rig.model->gearSnapshots()[0];
    EXPECT_EQ(snapshot.profileID, profileID);
    EXPECT_EQ(snapshot.eventID, "eq-1");
    EXPECT_EQ(snapshot.source, "runelite_connect");
    EXPECT_EQ(snapshot.itemCount, 2);
    EXPECT_EQ(DatabaseDateCoding::string(snapshot.capturedAt), "2023-11-14T22:13:20.250Z");
    EXPECT_EQ(rig.model->latestGearItems(), kWorn);
    EXPECT_EQ(rig.model->gearIssue(), std::nullopt);

    // The repeat (also through the journal, which shares the companion ids)
    // stores nothing and republishes what is stored.
    for (const auto source : {PlayerEventSource::runeLiteConnect, PlayerEventSource::runeLiteJournal}) {
        // Emptied by hand first. Otherwise the values left from the first delivery would satisfy
        // the checks even if the repeat reloaded nothing.
        rig.model->gearSnapshots.set({});
        rig.model->latestGearItems.set({});
        ASSERT_EQ(rig.ingest(source, equipment("eq-1", "Gear Tester", 1700000000250)), IngestDelivery::stored);
        EXPECT_EQ(rig.model->gearSnapshots(), std::vector<GearSnapshot>{snapshot});
        EXPECT_EQ(rig.model->latestGearItems(), kWorn);
        // The limit of 100 is far above the one row expected, so a duplicate row would show up in
        // the count.
        EXPECT_EQ(rig.store().fetchGearSnapshots(profileID, 100).size(), 1u);
    }
}

// Checks the way from a delivery through the model to the shell's account page: the page is told
// of a change, and the state it then reads holds the same gear as the model.
TEST_F(DevAppModelSnapshots, TheAccountPageSeesTheNewestGear) {
    rig.createProfile("Gear Tester");
    DevAppShellModel shell(*rig.model, nullptr);
    int changes = 0;
    // Connected after the profile is created, so the changes that causes are not counted and the
    // count starts with the delivery.
    auto connection = shell.accountPageStateChanged()->connect([&changes] { ++changes; });
    ASSERT_EQ(rig.ingest(PlayerEventSource::runeLiteConnect, equipment("eq-1", "Gear Tester")), IngestDelivery::stored);

    // At least one, since a single delivery may announce more than one change.
    EXPECT_GE(changes, 1);
    const auto state = shell.accountPageState();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->gearSnapshots, rig.model->gearSnapshots());
    EXPECT_EQ(state->latestGearItems, kWorn);
    EXPECT_EQ(state->gearIssue, std::nullopt);
}

TEST_F(DevAppModelSnapshots, CaptureTimeFallsBackToTheReceiptTime) {
    rig.createProfile("Gear Tester");
    // Taken before both deliveries and compared for equality afterwards, which works because the
    // harness clock moves only when it is told to.
    const auto receivedAt = rig.harness.clock->now();
    ASSERT_EQ(rig.ingest(PlayerEventSource::runeLiteConnect, equipment("eq-1", "Gear Tester")), IngestDelivery::stored);
    ASSERT_EQ(rig.ingest(PlayerEventSource::runeLiteConnect, inventory("inv-1", "Gear Tester")),
              IngestDelivery::stored);

    ASSERT_EQ(rig.model->gearSnapshots().size(), 1u);
    EXPECT_EQ(rig.model->gearSnapshots()[0].capturedAt, receivedAt);
    ASSERT_EQ(rig.model->inventorySnapshots().size(), 1u);
    EXPECT_EQ(rig.model->inventorySnapshots()[0].capturedAt, receivedAt);
    // The count is of item lines and not of pieces: one stack of 1000 counts as 1.
    EXPECT_EQ(rig.model->inventorySnapshots()[0].itemCount, 1);
    EXPECT_EQ(rig.model->latestInventoryItems(), (InventoryLines{{995, 1000}}));
}

// An event can be good enough to store while its capture cannot be read. Both halves are checked:
// the event shows up among the recent ones, but neither kind of snapshot is written.
TEST_F(DevAppModelSnapshots, UnreadablePayloadStoresNoSnapshotAndSaysSo) {
    const auto profileID = rig.createProfile("Gear Tester");
    struct Case {
        const char* type;
        const char* issue;
    };
    // The order matters, as the checks after the loop pick the expected texts by index: 0 for
    // gear, 1 for inventory.
    const Case cases[] = {
        {"EQUIPMENT_CHANGED", "Equipment payload could not be parsed."},
        {"INVENTORY_SNAPSHOT", "Inventory snapshot payload could not be parsed."},
    };
    // A later successful load (the change observation's reload) clears the
    // issue again, so what counts is that it was published.
    std::vector<std::optional<std::string>> gearIssues;
    std::vector<std::optional<std::string>> inventoryIssues;
    // Both watches start before the first delivery, so an issue that is published and cleared
    // again within one delivery is still recorded.
    const auto gearWatch = rig.model->gearIssue.observe([&](const auto& issue) { gearIssues.push_back(issue); });
    const auto inventoryWatch =
        rig.model->inventoryIssue.observe([&](const auto& issue) { inventoryIssues.push_back(issue); });
    for (const auto& c : cases) {
        // The store reads the type from "eventType"; the capture parsers only from "type".
        const auto payload = std::string(R"({"eventType":")") + c.type + R"(","playerName":"Gear Tester","id":"x-)" +
                             c.type + R"(","data":{"items":[{"slot":0,"id":1,"quantity":1}]}})";
        // Gives each event its own receipt time, so the one just delivered is the newest and
        // stands first in the recent events.
        rig.harness.clock->advance(std::chrono::seconds(1));
        ASSERT_EQ(rig.ingest(PlayerEventSource::dink, payload), IngestDelivery::stored) << c.type;
        ASSERT_EQ(rig.model->recentEvents().at(0).type, std::string(c.type));
    }
    // Looks for the text anywhere in the record, because empty values from reloads may stand
    // before or after it.
    EXPECT_THAT(gearIssues, ::testing::Contains(std::optional<std::string>(cases[0].issue)));
    EXPECT_THAT(inventoryIssues, ::testing::Contains(std::optional<std::string>(cases[1].issue)));
    EXPECT_TRUE(rig.store().fetchGearSnapshots(profileID, 10).empty());
    EXPECT_TRUE(rig.store().fetchInventorySnapshots(profileID, 10).empty());
}

TEST(DevAppModelSnapshotRematch, RefusedCapturesAreTakenWhenTheNameGetsAProfile) {
    // Every source that can carry the two capture types.
    for (const auto source :
         {PlayerEventSource::runeLiteConnect, PlayerEventSource::runeLiteJournal, PlayerEventSource::dink}) {
        SCOPED_TRACE(std::string(toString(source)));
        // A new rig for each source, hence TEST rather than the fixture. The event ids are the
        // same in each round, so with a shared store the second source would only deliver
        // duplicates.
        SnapshotRig rig;
        ASSERT_EQ(rig.ingest(source, equipment("eq-1", "Stranger", 1700000000000)), IngestDelivery::stored);
        ASSERT_EQ(rig.ingest(source, inventory("inv-1", "Stranger", 560, 3)), IngestDelivery::stored);

        // Here the payload was readable and only the profile is lacking, so the text speaks of
        // waiting and differs from the one for a payload that could not be parsed.
        EXPECT_EQ(rig.model->gearIssue(), "Gear snapshot waiting for a matching profile RSN.");
        EXPECT_EQ(rig.model->inventoryIssue(), "Inventory snapshot waiting for a matching profile RSN.");
        const auto stored = rig.store().fetchRecentEvents(std::nullopt, 10);
        ASSERT_EQ(stored.size(), 2u);
        EXPECT_EQ(stored[0].profileID, std::nullopt);
        // The events are stored without a profile, but no snapshot rows exist yet; those are made
        // only once the name has an owner.
        EXPECT_FALSE(rig.store().gearSnapshotExists("eq-1"));
        EXPECT_FALSE(rig.store().inventorySnapshotExists("inv-1"));

        // The spaces around the name are deliberate: they must not keep the new profile from being
        // matched with captures sent under "Stranger".
        rig.harness.run(rig.model->createProfileForUnknownRSN(" Stranger "));
        const auto profileID = rig.model->activeProfileID();
        ASSERT_TRUE(profileID);
        ASSERT_EQ(rig.model->gearSnapshots().size(), 1u);
        EXPECT_EQ(rig.model->gearSnapshots()[0].profileID, *profileID);
        EXPECT_EQ(rig.model->gearSnapshots()[0].eventID, "eq-1");
        // The snapshot made later still carries the source of the original delivery.
        EXPECT_EQ(rig.model->gearSnapshots()[0].source, std::string(toString(source)));
        EXPECT_EQ(rig.model->latestGearItems(), kWorn);
        ASSERT_EQ(rig.model->inventorySnapshots().size(), 1u);
        EXPECT_EQ(rig.model->latestInventoryItems(), (InventoryLines{{560, 3}}));
        EXPECT_EQ(rig.model->gearIssue(), std::nullopt);
        EXPECT_EQ(rig.model->inventoryIssue(), std::nullopt);

        // The events came along with their captures; a later copy adds nothing.
        EXPECT_EQ(rig.store().fetchRecentEvents(*profileID, 10).size(), 2u);
        ASSERT_EQ(rig.ingest(source, equipment("eq-1", "Stranger", 1700000000000)), IngestDelivery::stored);
        EXPECT_EQ(rig.store().fetchGearSnapshots(*profileID, 10).size(), 1u);
    }
}

TEST_F(DevAppModelSnapshots, OnlyTheNewest24InventoryCapturesArePublished) {
    rig.createProfile("Bag Tester");
    for (int i = 1; i <= 30; ++i) {
        const auto id = "inv-" + std::to_string(i);
        // Captures lie one second apart, and capture i holds item 100 + i with quantity i, so the
        // contents show which capture they came from.
        ASSERT_EQ(rig.ingest(PlayerEventSource::runeLiteConnect,
                             inventory(id, "Bag Tester", 100 + i, i, 1700000000000 + i * 1000)),
                  IngestDelivery::stored);
    }
    const auto& published = rig.model->inventorySnapshots();
    // Of 30 captures the 6 oldest, inv-1 to inv-6, fall out. With the newest first, the list runs
    // from inv-30 down to inv-7, and the latest items are those of capture 30: item 130, quantity
    // 30.
    ASSERT_EQ(published.size(), 24u);
    EXPECT_EQ(published.front().eventID, "inv-30");
    EXPECT_EQ(published.back().eventID, "inv-7");
    EXPECT_EQ(rig.model->latestInventoryItems(), (InventoryLines{{130, 30}}));
}

TEST_F(DevAppModelSnapshots, CaptureOfAnotherProfileIsStoredUnderItAndNotPublished) {
    const auto altID = rig.createProfile("Alt Account");
    const auto mainID = rig.createProfile("Main Account");
    ASSERT_NE(altID, mainID);
    // The profile created last is the active one, so the captures for the first profile below
    // arrive while another is on show.
    ASSERT_EQ(rig.model->activeProfileID(), mainID);

    ASSERT_EQ(rig.ingest(PlayerEventSource::runeLiteConnect, inventory("inv-alt", "Alt Account")),
              IngestDelivery::stored);
    ASSERT_EQ(rig.ingest(PlayerEventSource::runeLiteConnect, equipment("eq-alt", "Alt Account")),
              IngestDelivery::stored);

    EXPECT_EQ(rig.store().fetchInventorySnapshots(altID, 10).size(), 1u);
    EXPECT_EQ(rig.store().fetchGearSnapshots(altID, 10).size(), 1u);
    EXPECT_TRUE(rig.model->inventorySnapshots().empty());
    EXPECT_TRUE(rig.model->latestInventoryItems().empty());
    EXPECT_TRUE(rig.model->gearSnapshots().empty());
    // The captures found their owner, so there is nothing to wait for, and no issue is shown
    // although nothing appears in the lists.
    EXPECT_EQ(rig.model->inventoryIssue(), std::nullopt);
    EXPECT_EQ(rig.model->gearIssue(), std::nullopt);
}

// Loading without an active profile must clear what is on show but leave the issue texts alone. It
// is tried on a model with a store and on one without, since both have to end the same way.
TEST_F(DevAppModelSnapshots, WithoutAnActiveProfileTheListsEmptyAndTheIssueStays) {
    auto host = rig.harness.makeModel(DevAppModelMode::testHost);  // no store at all
    for (DevAppModel* model : {rig.model.get(), host.get()}) {
        ASSERT_EQ(model->activeProfileID(), std::nullopt);
        const Instant at = DevAppModelHarness::startTime();
        // Set by hand so the loads have something to clear; with empty lists from the start the
        // checks below would prove nothing.
        model->inventorySnapshots.set({InventorySnapshot{"i", "p", "e", at, "runelite_connect", 1}});
        model->latestInventoryItems.set({{995, 1}});
        model->inventoryIssue.set("earlier inventory");
        model->gearSnapshots.set({GearSnapshot{"g", "p", "e", at, "runelite_connect", 2}});
        model->latestGearItems.set(kWorn);
        model->gearIssue.set("earlier gear");

        rig.harness.run(model->loadInventorySnapshots());
        rig.harness.run(model->loadGearSnapshots());

        EXPECT_TRUE(model->inventorySnapshots().empty());
        EXPECT_TRUE(model->latestInventoryItems().empty());
        EXPECT_TRUE(model->gearSnapshots().empty());
        EXPECT_TRUE(model->latestGearItems().empty());
        EXPECT_EQ(model->inventoryIssue(), "earlier inventory");
        EXPECT_EQ(model->gearIssue(), "earlier gear");
    }
}

TEST_F(DevAppModelSnapshots, BankSnapshotIsStoredAndAnnounced) {
    // The journal has no extras of its own, so the announcement is the bank route's.
    int announcements = 0;
    auto connection = rig.model->objectWillChange.connect([&announcements] { ++announcements; });
    rig.model->connectBankEnabled.set(true);
    // No profile has this name, and still the event itself must be stored.
    ASSERT_EQ(rig.ingest(PlayerEventSource::runeLiteJournal,
                         companionEvent("BANK_SNAPSHOT", "bank", "bank-1", "Anyone", "[]")),
              IngestDelivery::stored);
    EXPECT_EQ(rig.store().fetchRecentEvents(std::nullopt, 10).at(0).type, "BANK_SNAPSHOT");
    EXPECT_GE(announcements, 1);
}

TEST_F(DevAppModelSnapshots, BankCaptureOfAnUnknownNameIsValuedWhenTheNameGetsAProfile) {
    // Taken an hour before the clock's now, so it falls in the 90-day history.
    const auto takenAt = DevAppModelHarness::startTime() - std::chrono::hours(1);
    // The payload carries whole milliseconds, so the later comparison with `takenAt` holds only
    // while that time has no finer part.
    const auto bank =
        companionEvent("BANK_SNAPSHOT", "bank", "bank-1", "Banker", "[]",
                       std::chrono::duration_cast<std::chrono::milliseconds>(takenAt.time_since_epoch()).count());
    // The bank category is still off: the delivery is answered as stored, yet nothing is written.
    // That is why the same payload can be sent again below and is then taken as new instead of as
    // a duplicate.
    ASSERT_EQ(rig.ingest(PlayerEventSource::runeLiteConnect, bank), IngestDelivery::stored);
    EXPECT_TRUE(rig.store().fetchRecentEvents(std::nullopt, 10).empty());

    rig.model->connectBankEnabled.set(true);
    ASSERT_EQ(rig.ingest(PlayerEventSource::runeLiteConnect, bank), IngestDelivery::stored);
    EXPECT_EQ(rig.store().fetchRecentEvents(std::nullopt, 10).size(), 1u);
    // With the category on, the event is kept, but the capture waits for a profile just as gear
    // and inventory do.
    EXPECT_FALSE(rig.store().bankSnapshotExists("bank-1"));
    EXPECT_EQ(rig.model->bankValueModel().bankIssue(), "Bank snapshot waiting for a matching profile RSN.");

    rig.harness.run(rig.model->createProfileForUnknownRSN("Banker"));
    const auto profileID = rig.model->activeProfileID();
    ASSERT_TRUE(profileID);
    EXPECT_EQ(rig.store().fetchBankSnapshots(*profileID, std::nullopt, 10).size(), 1u);
    ASSERT_EQ(rig.model->bankValueModel().bankSnapshots().size(), 1u);
    EXPECT_EQ(rig.model->bankValueModel().bankSnapshots()[0].capturedAt, takenAt);
    EXPECT_EQ(rig.model->bankValueModel().bankIssue(), std::nullopt);

    // After the match the same capture is a duplicate, and the profile keeps its single snapshot.
    ASSERT_EQ(rig.ingest(PlayerEventSource::runeLiteConnect, bank), IngestDelivery::stored);
    EXPECT_EQ(rig.store().fetchBankSnapshots(*profileID, std::nullopt, 10).size(), 1u);
}

TEST_F(DevAppModelSnapshots, WaitingBankCaptureThatCannotBePricedIsKeptUnpricedAndMarksThePricesUnreachable) {
    rig.model->connectBankEnabled.set(true);
    ASSERT_EQ(rig.ingest(PlayerEventSource::runeLiteConnect,
                         companionEvent("BANK_SNAPSHOT", "bank", "bank-1", "Banker", R"([{"id":4151,"quantity":1}])")),
              IngestDelivery::stored);
    // The new profile's hiscores lookup goes first, then the bank's prices.
    rig.harness.transport->script(HTTPTransportResponse(testing::ScriptedHiscoresTransport::validBody, 200, {}));
    // A reply with status 200 whose body is not price data, so the failure lies in reading the
    // answer and not in getting one.
    rig.harness.transport->script(HTTPTransportResponse("not prices", 200, {}));

    rig.harness.run(rig.model->createProfileForUnknownRSN("Banker"));

    const auto profileID = rig.model->activeProfileID();
    ASSERT_TRUE(profileID);
    // Kept, so it is priced once the prices load; a re-delivery would be a duplicate.
    const auto kept = rig.store().fetchBankSnapshots(*profileID, std::nullopt, 10);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].unpricedItemCount, 1);
    EXPECT_EQ(rig.model->lastPricesReachability().status, ServiceReachabilityStatus::unreachable);
    // The processing flag has to drop on the failing path too, or the bank would look busy for
    // good.
    EXPECT_FALSE(rig.model->bankValueModel().isProcessingBankSnapshot());
}

// Delivers the same bank capture against a good and an unreadable price reply. Either way one
// snapshot is stored; the reply decides its value, the reachability on record and whether an issue
// is shown.
TEST(DevAppModelBankPrices, WhatTheCaptureLearnsOfThePricesServiceIsItsLastKnownState) {
    struct Case {
        const char* name;
        HTTPTransportResponse reply;
        ServiceReachabilityStatus status;
        std::size_t stored;
        std::int64_t totalGP;
    };
    // The good case has two pieces at a high of 1000 and a low of 900. The expected 2000 is 2 *
    // 1000, so the high price is the one used; the low would give 1800. Without readable prices
    // the snapshot is kept with a value of 0.
    const Case cases[] = {
        {"quoted",
         HTTPTransportResponse(R"({"data":{"4151":{"high":1000,"highTime":null,"low":900,"lowTime":null}}})", 200, {}),
         ServiceReachabilityStatus::reachable, 1, 2000},
        {"unreadable answer", HTTPTransportResponse("not prices", 200, {}), ServiceReachabilityStatus::unreachable, 1,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SnapshotRig rig;
        rig.model->connectBankEnabled.set(true);
        // Created before the reply is scripted, since a new profile looks up its hiscores and
        // would otherwise use up the reply meant for the prices.
        const auto profileID = rig.createProfile("Banker");
        rig.harness.transport->script(c.reply);
        // Read after the profile exists, so its own lookup is not counted and the capture must
        // account for exactly one request.
        const auto asked = rig.harness.transport->requestCount();

        ASSERT_EQ(
            rig.ingest(PlayerEventSource::runeLiteConnect,
                       companionEvent("BANK_SNAPSHOT", "bank", "bank-1", "Banker", R"([{"id":4151,"quantity":2}])")),
            IngestDelivery::stored);

        EXPECT_EQ(rig.harness.transport->requestCount(), asked + 1);
        const auto& reachability = rig.model->lastPricesReachability();
        EXPECT_EQ(reachability.status, c.status);
        const auto& bank = rig.model->bankValueModel();
        EXPECT_EQ(rig.store().fetchBankSnapshots(profileID, std::nullopt, 10).size(), c.stored);
        EXPECT_EQ(bank.bankSnapshots().size(), c.stored);
        ASSERT_EQ(bank.bankSnapshots().size(), 1u);
        EXPECT_EQ(bank.bankSnapshots()[0].totalGP, c.totalGP);
        if (c.status == ServiceReachabilityStatus::reachable) {
            EXPECT_EQ(reachability.detail, "Bank prices fetched");
            EXPECT_EQ(bank.bankIssue(), std::nullopt);
        } else {
            // Both optionals are dereferenced in the next check, so the test stops here if either
            // is empty.
            ASSERT_TRUE(reachability.detail && bank.bankIssue());
            // The issue must open with the reachability detail but may go on after it, so only the
            // beginning is compared.
            EXPECT_TRUE(bank.bankIssue()->starts_with(*reachability.detail)) << *bank.bankIssue();
        }
        EXPECT_FALSE(bank.isProcessingBankSnapshot());
    }
}

}  // namespace
}  // namespace orvane
