/*
 * Turns stored snapshot events into captures of a player's inventory, gear and bank, and
 * republishes the captures after storing. Inventory and gear share one path: a capture function
 * checks, parses and stores on the worker, then a load function reads the headers and the newest
 * lines back for the active profile. Imported events of these two kinds take a batch path that
 * stores them in one worker hop. Bank events go to the bank value model instead. Inventory and
 * gear each have an issue field that holds the latest problem and is cleared by a successful load.
 */
#include <exception>

#include "events/InventorySnapshotParser.h"
#include "features/dps/GearSnapshotParser.h"
#include "foundation/RandomUuid.h"
#include "model/captures/CapturesModel.h"

namespace orvane {

namespace {

constexpr std::int64_t kSnapshotListLimit = 24;

constexpr const char* kInventoryWaiting = "Inventory snapshot waiting for a matching profile RSN.";
constexpr const char* kInventoryUnreadable = "Inventory snapshot payload could not be parsed.";
constexpr const char* kGearWaiting = "Gear snapshot waiting for a matching profile RSN.";
constexpr const char* kGearUnreadable = "Equipment payload could not be parsed.";

// The header every capture of an event gets; the parser's time wins over the receipt.
template <typename Header>
Header captureHeader(const RawPlayerEvent& event, const std::optional<Instant>& capturedAt, std::size_t itemCount) {
    Header header;
    header.id = randomUuidText();
    // Dereferenced unchecked: both paths that lead here turn away events without a profile before
    // the worker sees them.
    header.profileID = *event.profileID;
    // The existence checks are asked with this same id, so the two must stay in step for a
    // repeated event to be recognised.
    header.eventID = event.externalID;
    header.capturedAt = capturedAt.value_or(event.receivedAt);
    header.source = std::string(toString(event.source));
    header.itemCount = static_cast<std::int64_t>(itemCount);
    return header;
}

// The active profile's newest captures of one kind and the lines of the
// newest; without a store or an active profile both lists empty and the
// issue stays. A read failure becomes the issue.
template <typename Header, typename Line, typename FetchHeaders, typename FetchLines>
Task<void> loadCaptures(Executor& worker, Executor& main, std::shared_ptr<PlayerDatabase> database,
                        std::optional<std::string> profileID, Published<std::vector<Header>>& headersField,
                        Published<std::vector<Line>>& linesField, Published<std::optional<std::string>>& issueField,
                        FetchHeaders fetchHeaders, FetchLines fetchLines) {
    if (!database || !profileID) {
        headersField.set({});
        linesField.set({});
        co_return;
    }
    std::optional<std::string> failure;
    try {
        // The lambda owns copies of the store pointer and the id, so both stay valid on the worker
        // whatever the caller does meanwhile.
        auto readHeaders =
            runOn(worker, main, [database, id = *profileID, fetchHeaders] { return fetchHeaders(*database, id); });
        auto headers = co_await readHeaders;
        // Copied out before the headers are moved into the field. The front header counts as the
        // newest, so the fetch must return them in that order.
        const auto newest = headers.empty() ? std::nullopt : std::optional(headers.front().id);
        headersField.set(std::move(headers));
        if (newest) {
            auto readLines =
                runOn(worker, main, [database, id = *newest, fetchLines] { return fetchLines(*database, id); });
            auto lines = co_await readLines;
            linesField.set(std::move(lines));
        } else {
            linesField.set({});
        }
        // Reached after the reads succeed, so a load also removes an issue left by an earlier
        // failure.
        issueField.set(std::nullopt);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        issueField.set(std::move(failure));
    }
}

// One stored capture event: `capture` runs on the worker (check, parse and
// store in one hop, as payloads can be large) and answers nothing when the
// event was captured already, false when its payload is unreadable, true
// once stored; then the published captures are reloaded.
template <typename Capture, typename Reload>
Task<void> processCapture(Executor& worker, Executor& main, std::shared_ptr<PlayerDatabase> database,
                          RawPlayerEvent event, Published<std::optional<std::string>>& issueField,
                          const char* waitingText, const char* unreadableText, Capture capture, Reload reload) {
    if (!database) {
        co_return;
    }
    // Tested before the worker hop, because captureHeader() dereferences the profile id there.
    if (!event.profileID) {
        issueField.set(std::string(waitingText));
        co_return;
    }
    if (event.hasParseError) {
        co_return;
    }
    std::optional<bool> stored;
    std::optional<std::string> failure;
    try {
        // The event is moved into the lambda here, so nothing after this statement may read it.
        auto store =
            runOn(worker, main, [database, event = std::move(event), capture] { return capture(*database, event); });
        stored = co_await store;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        issueField.set(std::move(failure));
        co_return;
    }
    // The three answers part here: false reports the payload and stops without a reload, true
    // clears the issue and reloads, and an empty answer goes straight to the reload.
    if (stored && !*stored) {
        issueField.set(std::string(unreadableText));
        co_return;
    }
    if (stored) {
        // Cleared before the reload, so a failed reload stays visible.
        issueField.set(std::nullopt);
    }
    auto reloaded = reload();
    co_await reloaded;
}

}  // namespace

Task<void> CapturesModel::loadInventorySnapshots() {
    auto load = loadCaptures(
        context_.worker, context_.main, context_.playerDatabase, profiles_.activeProfileID(), inventorySnapshots,
        latestInventoryItems, inventoryIssue,
        [](PlayerDatabase& database, const std::string& profileID) {
            return database.fetchInventorySnapshots(profileID, kSnapshotListLimit);
        },
        [](PlayerDatabase& database, const std::string& snapshotID) {
            return database.fetchInventorySnapshotItems(snapshotID);
        });
    co_await load;
}

Task<void> CapturesModel::loadGearSnapshots() {
    auto load = loadCaptures(
        context_.worker, context_.main, context_.playerDatabase, profiles_.activeProfileID(), gearSnapshots,
        latestGearItems, gearIssue,
        [](PlayerDatabase& database, const std::string& profileID) {
            return database.fetchGearSnapshots(profileID, kSnapshotListLimit);
        },
        [](PlayerDatabase& database, const std::string& snapshotID) {
            return database.fetchGearSnapshotItems(snapshotID);
        });
    co_await load;
}

Task<void> CapturesModel::processInventorySnapshotEvent(RawPlayerEvent event) {
    auto process = processCapture(
        context_.worker, context_.main, context_.playerDatabase, std::move(event), inventoryIssue, kInventoryWaiting,
        kInventoryUnreadable,
        [](PlayerDatabase& database, const RawPlayerEvent& stored) -> std::optional<bool> {
            // Asked before parsing, so an event that comes round again costs one lookup and adds
            // no second capture.
            if (database.inventorySnapshotExists(stored.externalID)) {
                return std::nullopt;
            }
            auto parsed = InventorySnapshotParser::parseItems(stored.payloadJSON);
            if (!parsed) {
                return false;
            }
            database.insertInventorySnapshot(
                captureHeader<InventorySnapshot>(stored, parsed->capturedAt, parsed->items.size()), parsed->items);
            return true;
        },
        [this] { return loadInventorySnapshots(); });
    co_await process;
}

// The gear twin of processInventorySnapshotEvent(): the checks, their order and the three answers
// must stay alike, as both go through processCapture().
Task<void> CapturesModel::processGearSnapshotEvent(RawPlayerEvent event) {
    auto process = processCapture(
        context_.worker, context_.main, context_.playerDatabase, std::move(event), gearIssue, kGearWaiting,
        kGearUnreadable,
        [](PlayerDatabase& database, const RawPlayerEvent& stored) -> std::optional<bool> {
            if (database.gearSnapshotExists(stored.externalID)) {
                return std::nullopt;
            }
            auto parsed = GearSnapshotParser::parse(stored.payloadJSON);
            if (!parsed) {
                return false;
            }
            database.insertGearSnapshot(captureHeader<GearSnapshot>(stored, parsed->capturedAt, parsed->items.size()),
                                        parsed->items);
            return true;
        },
        [this] { return loadGearSnapshots(); });
    co_await process;
}

// Works in three steps: sort the events, then check, parse and store them in a single worker hop,
// then work out each kind's issue and reload each kind at most once. Thirty new inventory events
// therefore cost one storing hop and one reload instead of thirty of each.
Task<void> CapturesModel::processImportedSnapshotEvents(std::vector<RawPlayerEvent> events) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    // The gear and inventory events in order: whether each is an inventory,
    // and its place among those sent to be captured (none: it has no profile).
    std::vector<std::pair<bool, std::optional<std::size_t>>> sequence;
    std::vector<RawPlayerEvent> toCapture;
    for (auto& event : events) {
        const bool isInventory = event.type == "INVENTORY_SNAPSHOT";
        if (!isInventory && event.type != "EQUIPMENT_CHANGED") {
            continue;
        }
        // Events with a parse error and a profile match neither branch and leave no trace, as in
        // processCapture().
        if (!event.profileID) {
            sequence.emplace_back(isInventory, std::nullopt);
        } else if (!event.hasParseError) {
            // The place is taken before the push, so it is the event's index in toCapture. Gear
            // with a profile, inventory without one, then inventory with one give places 0, none
            // and 1, and two events to capture.
            sequence.emplace_back(isInventory, toCapture.size());
            toCapture.push_back(std::move(event));
        }
    }
    struct Captured {
        std::vector<InventoryCapture> inventories;
        std::vector<GearCapture> gear;
        // Per event sent: whether its payload was readable; none when it was
        // captured already.
        std::vector<std::optional<bool>> readable;
    };
    Captured captured;
    std::optional<std::string> failure;
    // With nothing to capture, sequence holds at most events without a place, so the empty
    // captured.readable is never indexed below.
    if (!toCapture.empty()) {
        try {
            auto store = runOn(context_.worker, context_.main, [database, events = std::move(toCapture)] {
                Captured made;
                for (const auto& event : events) {
                    // Stays empty unless the event is new, in which case it records whether the
                    // parser could read it.
                    std::optional<bool> readable;
                    if (event.type == "INVENTORY_SNAPSHOT") {
                        if (!database->inventorySnapshotExists(event.externalID)) {
                            auto items = InventorySnapshotParser::parseItems(event.payloadJSON);
                            readable = items.has_value();
                            if (items) {
                                // Braced initialisers run left to right, so the header reads the
                                // item count before the list is moved away.
                                made.inventories.push_back(
                                    {captureHeader<InventorySnapshot>(event, items->capturedAt, items->items.size()),
                                     std::move(items->items)});
                            }
                        }
                    } else if (!database->gearSnapshotExists(event.externalID)) {
                        auto items = GearSnapshotParser::parse(event.payloadJSON);
                        readable = items.has_value();
                        if (items) {
                            made.gear.push_back(
                                {captureHeader<GearSnapshot>(event, items->capturedAt, items->items.size()),
                                 std::move(items->items)});
                        }
                    }
                    // Pushed for every event, captured or not, so that indexes here match the
                    // places in sequence.
                    made.readable.push_back(readable);
                }
                // One call for the whole batch after every payload has been parsed, so an
                // exception from a parser leaves nothing stored.
                database->insertCaptures(made.inventories, made.gear);
                return made;
            });
            captured = co_await store;
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    if (failure) {
        // Nothing of the batch was captured; its events stay waiting for a capture.
        inventoryIssue.set(*failure);
        gearIssue.set(std::move(*failure));
        co_return;
    }
    // Each kind's issue as one call per event, in order, would leave it.
    bool reloadInventory = false;
    bool reloadGear = false;
    // The outer optional says whether the batch has a value to write to this kind's issue, and the
    // inner one is that value: an empty outer means no write, while an empty inner inside a filled
    // outer clears the field.
    std::optional<std::optional<std::string>> inventoryLeft;
    std::optional<std::optional<std::string>> gearLeft;
    for (const auto& [isInventory, place] : sequence) {
        // A later event of a kind overwrites what an earlier one left here, and an event captured
        // already changes nothing.
        auto& left = isInventory ? inventoryLeft : gearLeft;
        if (!place) {
            left = std::string(isInventory ? kInventoryWaiting : kGearWaiting);
            continue;
        }
        (isInventory ? reloadInventory : reloadGear) = true;
        if (const auto readable = captured.readable[*place]) {
            left = *readable ? std::nullopt
                             : std::optional<std::string>(isInventory ? kInventoryUnreadable : kGearUnreadable);
        }
    }
    if (inventoryLeft) {
        inventoryIssue.set(std::move(*inventoryLeft));
    }
    if (gearLeft) {
        gearIssue.set(std::move(*gearLeft));
    }
    if (reloadInventory) {
        auto reload = loadInventorySnapshots();
        co_await reload;
    }
    if (reloadGear) {
        auto reload = loadGearSnapshots();
        co_await reload;
    }
}

Task<void> CapturesModel::processBankSnapshotEvent(RawPlayerEvent event) {
    auto process = bankValue.processSnapshotEvent(std::move(event), context_.playerDatabase, bankItemNameResolver,
                                                  profiles_.activeProfileID());
    const auto result = co_await process;
    if (result.didFinish || result.reachability) {
        prices_.noteActivity(result.reachability);
    }
    // Emitted whatever the result was, so observers of the context are also told after a bank
    // event that did not finish.
    context_.objectWillChange.emit();
}

Task<void> CapturesModel::loadBankSnapshots() {
    const auto profileID = profiles_.activeProfileID();
    // insert() comes last so that a profile is marked only when there is a store to reprice in,
    // and its second member is true the first time alone. Marking before the await keeps an
    // overlapping load of the same profile from repricing again.
    if (context_.playerDatabase && profileID && repricedProfileIDs_.insert(*profileID).second) {
        auto reprice = bankValue.repricePartialSnapshots(context_.playerDatabase, *profileID, true);
        const auto result = co_await reprice;
        if (result.reachability) {
            prices_.noteActivity(result.reachability);
        }
    }
    // The active profile is asked for again, since it may have changed while the repricing was
    // awaited and the local copy could be out of date.
    auto load = bankValue.loadSnapshots(BankHistoryWindow::days90, context_.playerDatabase, profiles_.activeProfileID(),
                                        bankItemNameResolver);
    co_await load;
}

Task<void> CapturesModel::captureWaitingSnapshots(std::string profileID) {
    const auto database = context_.playerDatabase;
    if (!database) {
        co_return;
    }
    auto read =
        context_.tryOnWorker([database, profileID] { return database->fetchUncapturedSnapshotEvents(profileID); });
    auto events = co_await read;
    if (!events) {
        co_return;
    }
    // Each event is awaited before the next, so captures are made in the order fetched and their
    // issue writes do not interleave. The reloads inside the inventory and gear handlers publish
    // the active profile's captures, which need not be those of profileID.
    for (auto& event : *events) {
        if (event.type == "EQUIPMENT_CHANGED") {
            auto gear = processGearSnapshotEvent(std::move(event));
            co_await gear;
        } else if (event.type == "INVENTORY_SNAPSHOT") {
            auto inventory = processInventorySnapshotEvent(std::move(event));
            co_await inventory;
        } else if (event.type == "BANK_SNAPSHOT") {
            auto bank = processBankSnapshotEvent(std::move(event));
            co_await bank;
        }
    }
}

}  // namespace orvane
