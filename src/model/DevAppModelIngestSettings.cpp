/*
 * Changes the ingest switches and imports a journal file. A setter publishes the new value first,
 * reconfigures the Dink connection where that applies, and then saves the value through
 * storeIngestSetting. The ingest path reads the published values, so a change takes effect without
 * waiting for the save. The import reads all lines on a worker and feeds them one at a time to
 * ingestEventCounting with a shared tally, whose totals become the final status.
 */
#include <exception>

#include "foundation/UnicodeWhitespace.h"
#include "ingest/JournalFileReader.h"
#include "model/DevAppModel.h"
#include "records/settings/AppSettingsKey.h"

namespace orvane {

namespace {

const char* switchText(bool enabled) { return enabled ? "true" : "false"; }

}  // namespace

// The outcome of the write is not passed back, so callers have already published the value and
// keep it even when saving fails.
Task<void> DevAppModel::storeIngestSetting(std::string key, std::string value) {
    const auto database = playerDatabase_;
    if (!database) {
        // The choice lasts until the application quits.
        co_return;
    }
    auto write = tryOnWorker([database, key = std::move(key), value = std::move(value)] {
        // The value comes before the key; both are strings, so swapping them would still compile.
        database->setSettingValue(value, key);
    });
    co_await write;
}

Task<void> DevAppModel::setDinkListenerEnabled(bool enabled) {
    isDinkListenerEnabled.set(enabled);
    // Takes the port and the switch together, so the port already in use is passed along
    // unchanged.
    dinkConnection_->configure(dinkListenerPort(), enabled);
    auto store = storeIngestSetting(std::string(AppSettingsKey::dinkListenerEnabled), switchText(enabled));
    co_await store;
}

Task<void> DevAppModel::setDinkListenerPort(std::uint16_t port) {
    // Published before the connection is configured, so an observer of the connection that reads
    // this property finds the new port.
    dinkListenerPort.set(port);
    // Port 0 is passed on as well: the controller reports it as invalid.
    dinkConnection_->configure(port, isDinkListenerEnabled());
    auto store = storeIngestSetting(std::string(AppSettingsKey::dinkListenerPort), std::to_string(port));
    co_await store;
}

Task<void> DevAppModel::setDinkEventMediaEnabled(bool enabled) {
    // No connection needs telling: ingestEventCounting reads this for each Dink payload that
    // brings a screenshot.
    isDinkEventMediaEnabled.set(enabled);
    auto store = storeIngestSetting(std::string(AppSettingsKey::dinkEventMediaEnabled), switchText(enabled));
    co_await store;
}

// Maps the category to its published switch and its settings key, then handles both in one place.
// A new category needs its pair here as well as a field in connectCategoryPermissions.
Task<void> DevAppModel::setConnectCategory(ConnectEventCategory category, bool enabled) {
    Published<bool> DevAppModel::*property = nullptr;
    std::string_view key;
    switch (category) {
        case ConnectEventCategory::core:
            // Core events have no switch, so a request to change them is ignored.
            co_return;
        case ConnectEventCategory::progression:
            property = &DevAppModel::connectProgressionEnabled;
            key = AppSettingsKey::connectCategoryProgressionEnabled;
            break;
        case ConnectEventCategory::equipment:
            property = &DevAppModel::connectEquipmentEnabled;
            key = AppSettingsKey::connectCategoryEquipmentEnabled;
            break;
        case ConnectEventCategory::bank:
            property = &DevAppModel::connectBankEnabled;
            key = AppSettingsKey::connectCategoryBankEnabled;
            break;
        case ConnectEventCategory::inventory:
            property = &DevAppModel::connectInventoryEnabled;
            key = AppSettingsKey::connectCategoryInventoryEnabled;
            break;
        case ConnectEventCategory::combatTelemetry:
            property = &DevAppModel::connectCombatTelemetryEnabled;
            key = AppSettingsKey::connectCategoryCombatTelemetryEnabled;
            break;
    }
    // The switch has no default, so a value outside the named categories arrives here with no
    // property chosen, and using the null member pointer would be undefined.
    if (property == nullptr) {
        co_return;
    }
    (this->*property).set(enabled);
    auto store = storeIngestSetting(std::string(key), switchText(enabled));
    co_await store;
}

Task<void> DevAppModel::importConnectFile(std::filesystem::path path) {
    // One import runs at a time; a second request made meanwhile is dropped, not queued.
    if (isImportingConnectFile()) {
        co_return;
    }
    // Set before the first suspension, since that is when a second call could get in. Each exit
    // below has to clear it again, or no later import could start.
    isImportingConnectFile.set(true);
    connectImportStatus.set(std::nullopt);
    if (!playerDatabase_) {
        // Nothing could be stored: say so rather than count lines as processed.
        connectImportStatus.set("Import failed: " + playerDatabaseUnavailableText());
        isImportingConnectFile.set(false);
        co_return;
    }

    std::vector<std::string> lines;
    std::optional<std::string> failure;
    try {
        auto read = onWorker([path = std::move(path)] { return JournalFileReader::readLines(path); });
        lines = co_await read;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        connectImportStatus.set("Import failed: " + *failure);
        isImportingConnectFile.set(false);
        co_return;
    }

    // Each line is ingested before the next is offered; listener and watcher
    // payloads may still be ingested in between.
    IngestTally tally;
    const auto lineCount = static_cast<std::int64_t>(lines.size());
    connectImportProgress.set(ConnectImportProgress{0, lineCount});
    for (std::int64_t done = 0; done < lineCount; ++done) {
        // The text is moved out when the line is ingested, but the vector keeps its size, so the
        // count and the indexes stay valid.
        auto& line = lines[static_cast<std::size_t>(done)];
        // Blank lines are not ingested or tallied, yet they still advance the progress.
        if (!whitespace::trimSpaces(line).empty()) {
            auto ingest =
                ingestEventCounting(PlayerEventSource::runeLiteJournal, std::move(line), now(), std::nullopt, &tally);
            // The delivery result is not examined: a line that fails is counted in the tally and
            // the import goes on with the next one.
            co_await ingest;
        }
        // Counts finished lines, so after index 2 of 10 lines it shows 3 of 10. An empty file
        // never gets here and goes from 0 of 0 straight to the status.
        connectImportProgress.set(ConnectImportProgress{done + 1, lineCount});
    }
    connectImportProgress.set(std::nullopt);
    connectImportStatus.set(tally.journalImportStatus());
    isImportingConnectFile.set(false);
}

}  // namespace orvane
