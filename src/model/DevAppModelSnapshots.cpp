/*
 * Turns raw gear and inventory events into stored snapshots and publishes the results.
 * captureWaitingSnapshots passes each waiting event to the process method for its type, which
 * checks, parses and stores it on the worker and then runs the matching load method. The load
 * methods publish the recent headers and the items of the newest one. Storing uses the event's own
 * profile, while loading uses the active one, so a capture for another profile does not show up in
 * the published lists. Gear and inventory follow the same steps with separate issue fields.
 */
#include <exception>

#include "features/dps/GearSnapshotParser.h"
#include "foundation/RandomUuid.h"
#include "ingest/InventorySnapshotParser.h"
#include "model/DevAppModel.h"

namespace orvane {

namespace {

// Caps the headers read per list; items are read for the newest snapshot only.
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
    // Needs an event with a profile; both process methods return earlier when there is none.
    header.profileID = *event.profileID;
    // The exists checks look a snapshot up by this id, which is how an event delivered twice is
    // stored once.
    header.eventID = event.externalID;
    header.capturedAt = capturedAt.value_or(event.receivedAt);
    header.source = std::string(toString(event.source));
    header.itemCount = static_cast<std::int64_t>(itemCount);
    return header;
}

}  // namespace

// Without a database or an active profile both lists are emptied, so nothing of an earlier profile
// stays on show; the issue is left as it is.
Task<void> DevAppModel::loadInventorySnapshots() {
    const auto database = playerDatabase_;
    const auto profileID = activeProfileID();
    if (!database || !profileID) {
        inventorySnapshots.set({});
        latestInventoryItems.set({});
        co_return;
    }
    // What was published before a failure stays. If the headers cannot be read, both lists keep
    // their old values; if only the items fail, the headers are already the new ones.
    std::optional<std::string> failure;
    try {
        auto readHeaders = onWorker([database, id = *profileID] {
            return database->fetchInventorySnapshots(id, kSnapshotListLimit);
        });
        auto headers = co_await readHeaders;
        // The id is copied here because the next line moves the headers away. Taking the front
        // relies on the store listing the newest first.
        const auto newest = headers.empty() ? std::nullopt : std::optional(headers.front().id);
        inventorySnapshots.set(std::move(headers));
        if (newest) {
            auto readLines = onWorker([database, id = *newest] { return database->fetchInventorySnapshotItems(id); });
            auto lines = co_await readLines;
            latestInventoryItems.set(std::move(lines));
        } else {
            latestInventoryItems.set({});
        }
        // Reached only when every read above succeeded, so a good load also clears an older
        // message.
        inventoryIssue.set(std::nullopt);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        inventoryIssue.set(std::move(failure));
    }
}

// Works like loadInventorySnapshots but reports through gearIssue, so a failure here leaves the
// inventory message alone.
Task<void> DevAppModel::loadGearSnapshots() {
    const auto database = playerDatabase_;
    const auto profileID = activeProfileID();
    if (!database || !profileID) {
        gearSnapshots.set({});
        latestGearItems.set({});
        co_return;
    }
    std::optional<std::string> failure;
    try {
        auto readHeaders = onWorker([database, id = *profileID] {
            return database->fetchGearSnapshots(id, kSnapshotListLimit);
        });
        auto headers = co_await readHeaders;
        const auto newest = headers.empty() ? std::nullopt : std::optional(headers.front().id);
        gearSnapshots.set(std::move(headers));
        if (newest) {
            auto readItems = onWorker([database, id = *newest] { return database->fetchGearSnapshotItems(id); });
            auto items = co_await readItems;
            latestGearItems.set(std::move(items));
        } else {
            // A profile without snapshots must not keep showing the items loaded before.
            latestGearItems.set({});
        }
        gearIssue.set(std::nullopt);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        gearIssue.set(std::move(failure));
    }
}

Task<void> DevAppModel::processInventorySnapshotEvent(RawPlayerEvent event) {
    const auto database = playerDatabase_;
    if (!database) {
        co_return;
    }
    // Checked before the event is moved into the worker call, as the header needs the profile. An
    // event with a parse error is dropped below without a message.
    if (!event.profileID) {
        inventoryIssue.set(kInventoryWaiting);
        co_return;
    }
    if (event.hasParseError) {
        co_return;
    }
    // Check, parse and store in one hop: payloads can be large. Nothing
    // means stored already, false means unreadable.
    std::optional<bool> stored;
    std::optional<std::string> failure;
    try {
        auto capture = onWorker([database, event = std::move(event)]() -> std::optional<bool> {
            // Looked up before parsing, so a repeated event costs no parse and adds no second row.
            if (database->inventorySnapshotExists(event.externalID)) {
                return std::nullopt;
            }
            auto parsed = InventorySnapshotParser::parseItems(event.payloadJSON);
            if (!parsed) {
                return false;
            }
            const auto header =
                captureHeader<InventorySnapshot>(event, parsed->capturedAt, parsed->items.size());
            database->insertInventorySnapshot(header, parsed->items);
            return true;
        });
        stored = co_await capture;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        inventoryIssue.set(std::move(failure));
        co_return;
    }
    // Tests the value inside the optional: false stops here, while an empty one, meaning already
    // stored, passes both checks and still reloads.
    if (stored && !*stored) {
        inventoryIssue.set(kInventoryUnreadable);
        // Returning skips the reload, which would clear the message just set if it succeeded.
        co_return;
    }
    if (stored) {
        // Cleared before the reload, so a failed reload stays visible.
        inventoryIssue.set(std::nullopt);
    }
    auto reload = loadInventorySnapshots();
    co_await reload;
}

// Takes the same path as processInventorySnapshotEvent, with its own parser, table calls and issue
// field.
Task<void> DevAppModel::processGearSnapshotEvent(RawPlayerEvent event) {
    const auto database = playerDatabase_;
    if (!database) {
        co_return;
    }
    if (!event.profileID) {
        gearIssue.set(kGearWaiting);
        co_return;
    }
    if (event.hasParseError) {
        co_return;
    }
    // Empty means the event was stored before, false that its payload could not be parsed, true
    // that a new snapshot was inserted.
    std::optional<bool> stored;
    std::optional<std::string> failure;
    try {
        auto capture = onWorker([database, event = std::move(event)]() -> std::optional<bool> {
            if (database->gearSnapshotExists(event.externalID)) {
                return std::nullopt;
            }
            auto parsed = GearSnapshotParser::parse(event.payloadJSON);
            if (!parsed) {
                return false;
            }
            const auto header = captureHeader<GearSnapshot>(event, parsed->capturedAt, parsed->items.size());
            database->insertGearSnapshot(header, parsed->items);
            return true;
        });
        stored = co_await capture;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        gearIssue.set(std::move(failure));
        co_return;
    }
    if (stored && !*stored) {
        gearIssue.set(kGearUnreadable);
        co_return;
    }
    if (stored) {
        gearIssue.set(std::nullopt);
    }
    auto reload = loadGearSnapshots();
    co_await reload;
}

// Goes through the events the store lists as uncaptured for this profile; if that read fails,
// nothing is processed.
Task<void> DevAppModel::captureWaitingSnapshots(std::string profileID) {
    const auto database = playerDatabase_;
    if (!database) {
        co_return;
    }
    auto read = tryOnWorker([database, profileID] { return database->fetchUncapturedSnapshotEvents(profileID); });
    auto events = co_await read;
    if (!events) {
        co_return;
    }
    // Each event is awaited before the next starts, so snapshots are stored in the order fetched.
    // Every newly stored event also reloads its list: three gear events mean three gear loads.
    // Events of other types are passed over.
    for (auto& event : *events) {
        if (event.type == "EQUIPMENT_CHANGED") {
            auto gear = processGearSnapshotEvent(std::move(event));
            co_await gear;
        } else if (event.type == "INVENTORY_SNAPSHOT") {
            auto inventory = processInventorySnapshotEvent(std::move(event));
            co_await inventory;
        }
    }
}

}  // namespace orvane
