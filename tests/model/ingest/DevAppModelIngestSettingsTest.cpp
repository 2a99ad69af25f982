#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <mutex>

#include "ingest/JournalFileReader.h"
#include "model/DevAppModel.h"
#include "records/settings/AppSettingsKey.h"
#include "storage/player/PlayerStoreFixture.h"
#include "storage/sqlite/Connection.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using testing::DevAppModelHarness;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// External ids of the stored events in the order they were written (the
// harness clock stands still, so receipt times cannot tell).
std::vector<std::string> storedIDsInWriteOrder(const DevAppModelHarness& harness) {
    sqlite::Connection raw(harness.dataFolder() / "player.db", sqlite::Connection::Mode::ReadOnly);
    raw.execute("PRAGMA busy_timeout = 10000");
    return testing::column(raw, "SELECT external_id FROM event ORDER BY rowid");
}

// The model over a temp store, with a listener factory that records the port
// of every listener it makes (one per start or restart).
class DevAppModelIngestSettings : public ::testing::Test {
protected:
    void SetUp() override {
        auto collaborators = harness.collaborators();
        collaborators.listenerFactory = [this](DinkHTTPServer::Configuration configuration) {
            std::lock_guard lock(portsMutex_);
            listenerPorts_.push_back(configuration.port);
            return std::unique_ptr<IngestListener>(std::make_unique<testing::IdleListener>());
        };
        model = std::make_unique<DevAppModel>(DevAppModelMode::normal, std::move(collaborators));
        harness.run(model->bootstrap());
        harness.drainUntil([this] { return listenerPorts().size() == 1; });
    }

    std::vector<std::uint16_t> listenerPorts() {
        std::lock_guard lock(portsMutex_);
        return listenerPorts_;
    }
    // Runs the main executor until a restart's listener was made, or a while
    // when none is expected.
    void settleListener(std::size_t expectedListeners) {
        if (expectedListeners > listenerPorts().size()) {
            harness.drainUntil([&] { return listenerPorts().size() >= expectedListeners; });
        }
        harness.drainFor(std::chrono::milliseconds(50));
    }

    std::optional<std::string> setting(std::string_view key) {
        return model->playerDatabase()->settingValue(std::string(key));
    }
    std::vector<RawPlayerEvent> storedEvents() {
        return model->playerDatabase()->fetchRecentEvents(std::nullopt, 1000);
    }
    std::vector<std::string> storedIDs() { return storedIDsInWriteOrder(harness); }
    // Makes every later write of the table fail inside the store.
    void refuseWrites(const std::string& table) {
        sqlite::Connection raw(harness.dataFolder() / "player.db", sqlite::Connection::Mode::ReadWriteCreate);
        raw.execute("PRAGMA busy_timeout = 10000");
        for (const char* when : {"INSERT", "UPDATE"}) {
            raw.execute("CREATE TRIGGER refuse_" + table + "_" + when + " BEFORE " + when + " ON " + table +
                        " BEGIN SELECT RAISE(ABORT, '" + table + " is read-only'); END");
        }
    }

    std::filesystem::path writeFile(const std::string& name, const std::string& bytes) {
        const auto path = harness.dataFolder() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    DevAppModelHarness harness;
    std::unique_ptr<DevAppModel> model;

private:
    std::mutex portsMutex_;
    std::vector<std::uint16_t> listenerPorts_;
};

// ---- Setters ----

TEST_F(DevAppModelIngestSettings, EachSetterPublishesAndStoresItsText) {
    struct Case {
        const char* name;
        std::function<Task<void>(DevAppModel&)> set;
        std::string key;
        std::string text;
        std::function<bool(const DevAppModel&)> published;
    };
    const Case cases[] = {
        {"listener off", [](DevAppModel& m) { return m.setDinkListenerEnabled(false); },
         std::string(AppSettingsKey::dinkListenerEnabled), "false",
         [](const DevAppModel& m) { return !m.isDinkListenerEnabled(); }},
        {"port", [](DevAppModel& m) { return m.setDinkListenerPort(5000); },
         std::string(AppSettingsKey::dinkListenerPort), "5000",
         [](const DevAppModel& m) { return m.dinkListenerPort() == 5000; }},
        {"media off", [](DevAppModel& m) { return m.setDinkEventMediaEnabled(false); },
         std::string(AppSettingsKey::dinkEventMediaEnabled), "false",
         [](const DevAppModel& m) { return !m.isDinkEventMediaEnabled(); }},
        {"progression on", [](DevAppModel& m) { return m.setConnectCategory(ConnectEventCategory::progression, true); },
         "connect_category_progression_enabled", "true",
         [](const DevAppModel& m) { return m.connectCategoryPermissions().progression; }},
        {"equipment on", [](DevAppModel& m) { return m.setConnectCategory(ConnectEventCategory::equipment, true); },
         "connect_category_equipment_enabled", "true",
         [](const DevAppModel& m) { return m.connectCategoryPermissions().equipment; }},
        {"bank on", [](DevAppModel& m) { return m.setConnectCategory(ConnectEventCategory::bank, true); },
         "connect_category_bank_enabled", "true",
         [](const DevAppModel& m) { return m.connectCategoryPermissions().bank; }},
        {"inventory on", [](DevAppModel& m) { return m.setConnectCategory(ConnectEventCategory::inventory, true); },
         "connect_category_inventory_enabled", "true",
         [](const DevAppModel& m) { return m.connectCategoryPermissions().inventory; }},
        {"combat telemetry on",
         [](DevAppModel& m) { return m.setConnectCategory(ConnectEventCategory::combatTelemetry, true); },
         "connect_category_combat_telemetry_enabled", "true",
         [](const DevAppModel& m) { return m.connectCategoryPermissions().combatTelemetry; }},
        {"bank off again", [](DevAppModel& m) { return m.setConnectCategory(ConnectEventCategory::bank, false); },
         "connect_category_bank_enabled", "false",
         [](const DevAppModel& m) { return !m.connectCategoryPermissions().bank; }},
        {"listener on again", [](DevAppModel& m) { return m.setDinkListenerEnabled(true); },
         std::string(AppSettingsKey::dinkListenerEnabled), "true",
         [](const DevAppModel& m) { return m.isDinkListenerEnabled(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        harness.run(c.set(*model));
        EXPECT_TRUE(c.published(*model));
        EXPECT_EQ(setting(c.key), c.text);
    }
    EXPECT_EQ(model->companionIssue(), std::nullopt);
}

TEST_F(DevAppModelIngestSettings, ListenerRestartsOnlyWhenItsSettingsChange) {
    const auto port = model->dinkListenerPort();
    ASSERT_EQ(listenerPorts(), std::vector<std::uint16_t>{port});

    // Off and on again with the same port: a fresh listener on that port.
    harness.run(model->setDinkListenerEnabled(false));
    EXPECT_FALSE(model->dinkConnection().isEnabled());
    harness.run(model->setDinkListenerEnabled(true));
    settleListener(2);
    EXPECT_EQ(listenerPorts(), (std::vector<std::uint16_t>{port, port}));

    // The port it already has: nothing restarts.
    harness.run(model->setDinkListenerPort(port));
    settleListener(2);
    EXPECT_EQ(listenerPorts().size(), 2u);

    // A new port moves it at once.
    harness.run(model->setDinkListenerPort(5001));
    settleListener(3);
    EXPECT_EQ(listenerPorts(), (std::vector<std::uint16_t>{port, port, 5001}));
    EXPECT_EQ(model->dinkConnection().port(), 5001);

    // Off takes the switch and keeps the port; media does not touch the listener.
    harness.run(model->setDinkListenerEnabled(false));
    harness.run(model->setDinkEventMediaEnabled(false));
    settleListener(3);
    EXPECT_EQ(listenerPorts().size(), 3u);
    EXPECT_FALSE(model->dinkConnection().isEnabled());
    EXPECT_EQ(model->dinkConnection().port(), 5001);
}

TEST_F(DevAppModelIngestSettings, FailedWriteKeepsTheNewValueAndReportsIt) {
    refuseWrites("app_setting");
    harness.run(model->setDinkEventMediaEnabled(false));
    EXPECT_FALSE(model->isDinkEventMediaEnabled());
    ASSERT_TRUE(model->companionIssue().has_value());
    EXPECT_THAT(*model->companionIssue(), HasSubstr("app_setting is read-only"));

    // A listener setter still reaches the listener when its write fails.
    model->companionIssue.set(std::nullopt);
    harness.run(model->setDinkListenerPort(5002));
    EXPECT_EQ(model->dinkListenerPort(), 5002);
    EXPECT_EQ(model->dinkConnection().port(), 5002);
    EXPECT_TRUE(model->companionIssue().has_value());
    EXPECT_EQ(setting(AppSettingsKey::dinkListenerPort), std::nullopt);
}

TEST_F(DevAppModelIngestSettings, CoreCategoryChangesNothing) {
    model->companionIssue.set("earlier");
    const auto before = model->connectCategoryPermissions();
    harness.run(model->setConnectCategory(ConnectEventCategory::core, true));
    harness.run(model->setConnectCategory(ConnectEventCategory::core, false));
    EXPECT_EQ(model->connectCategoryPermissions(), before);
    EXPECT_EQ(setting("connect_category_core_enabled"), std::nullopt);
    EXPECT_EQ(model->companionIssue(), "earlier");
}

TEST(DevAppModelIngestSettingsWithoutStore, ChoiceLastsInMemoryAndImportSaysItCannotStore) {
    DevAppModelHarness harness;
    auto model = harness.makeModel(DevAppModelMode::testHost);
    harness.run(model->setConnectCategory(ConnectEventCategory::bank, true));
    harness.run(model->setDinkEventMediaEnabled(false));
    EXPECT_TRUE(model->connectBankEnabled());
    EXPECT_FALSE(model->isDinkEventMediaEnabled());
    EXPECT_EQ(model->companionIssue(), std::nullopt);

    harness.run(model->importConnectFile(harness.dataFolder() / "events.ndjson"));
    EXPECT_EQ(model->connectImportStatus(), "Import failed: " + model->playerDatabaseUnavailableText());
    EXPECT_FALSE(model->isImportingConnectFile());
}

// ---- Journal file import ----

std::string record(const std::string& id, const std::string& type = "LOGIN", const std::string& category = "core") {
    return R"({"category":")" + category + R"(","id":")" + id + R"(","rsn":"Zezima","type":")" + type + R"("})";
}

TEST_F(DevAppModelIngestSettings, ImportStoresEachRecordOnceAndCountsWhatHappened) {
    // Three records, an empty line and a line of blanks.
    const auto file =
        writeFile("events.ndjson", record("r1") + "\n\n" + record("r2") + "\n \t \xC2\xA0\n" + record("r3") + "\n");
    std::vector<std::optional<ConnectImportProgress>> progress;
    auto watch = model->connectImportProgress.observe(
        [&progress](const std::optional<ConnectImportProgress>& value) { progress.push_back(value); });

    harness.run(model->importConnectFile(file));
    EXPECT_EQ(model->connectImportStatus(),
              "Processed 3 journal records: 3 stored, 0 duplicates, 0 filtered, 0 failed.");
    EXPECT_THAT(storedIDs(), ElementsAreArray({"r1", "r2", "r3"}));
    for (const auto& event : storedEvents()) {
        EXPECT_EQ(event.source, PlayerEventSource::runeLiteJournal);
    }
    EXPECT_FALSE(model->isImportingConnectFile());
    // Four lines (the blank one is offered to no one but still counts as
    // done), handed on a batch at a time: from none to all, never back.
    using P = ConnectImportProgress;
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress.front(), (P{0, 4}));
    EXPECT_EQ(progress[progress.size() - 2], (P{4, 4}));
    EXPECT_EQ(progress.back(), std::nullopt);
    for (std::size_t i = 1; i + 1 < progress.size(); ++i) {
        EXPECT_GT(progress[i]->linesDone, progress[i - 1]->linesDone);
        EXPECT_EQ(progress[i]->lineCount, 4);
    }

    harness.run(model->importConnectFile(file));
    EXPECT_EQ(model->connectImportStatus(),
              "Processed 3 journal records: 0 stored, 3 duplicates, 0 filtered, 0 failed.");
    EXPECT_EQ(storedEvents().size(), 3u);
    EXPECT_EQ(model->companionIssue(), std::nullopt);
}

std::string inventoryRecord(const std::string& id) {
    return R"({"category":"inventory","data":{"items":[{"id":995,"quantity":100},{"id":385,"quantity":3}]},"id":")" +
           id + R"(","rsn":"Zezima","type":"INVENTORY_SNAPSHOT"})";
}

// A journal of `ids` as the companion writes it: every tenth record an
// inventory snapshot, the others logins.
std::string journalOf(int from, int to) {
    std::string journal;
    for (int i = from; i < to; ++i) {
        const auto id = "r-" + std::to_string(i);
        journal += (i % 10 == 0 ? inventoryRecord(id) : record(id)) + "\n";
    }
    return journal;
}

std::vector<std::string> idsOf(int from, int to, std::optional<int> without = std::nullopt) {
    std::vector<std::string> ids;
    for (int i = from; i < to; ++i) {
        if (i != without) {
            ids.push_back("r-" + std::to_string(i));
        }
    }
    return ids;
}

// A long import goes to the store many records to a transaction: each record
// is still stored once, in the file's order, its capture taken once, and a
// file that overlaps one imported before adds only what is new.
TEST_F(DevAppModelIngestSettings, ALongImportStoresEachRecordOnceInOrderAcrossItsBatches) {
    harness.run(model->createProfile("Main", std::string("Zezima"), AccountType::main));
    harness.run(model->setConnectCategory(ConnectEventCategory::inventory, true));
    const auto snapshotCount = [this] {
        sqlite::Connection raw(harness.dataFolder() / "player.db", sqlite::Connection::Mode::ReadOnly);
        raw.execute("PRAGMA busy_timeout = 10000");
        return testing::column(raw, "SELECT event_id FROM inventory_snapshot ORDER BY event_id").size();
    };

    harness.run(model->importConnectFile(writeFile("first.ndjson", journalOf(0, 1500))));
    EXPECT_EQ(model->connectImportStatus(),
              "Processed 1500 journal records: 1500 stored, 0 duplicates, 0 filtered, 0 failed.");
    EXPECT_EQ(storedIDs(), idsOf(0, 1500));
    EXPECT_EQ(snapshotCount(), 150u);

    const auto overlapping = writeFile("overlapping.ndjson", journalOf(1000, 2000));
    harness.run(model->importConnectFile(overlapping));
    EXPECT_EQ(model->connectImportStatus(),
              "Processed 1000 journal records: 500 stored, 500 duplicates, 0 filtered, 0 failed.");
    EXPECT_EQ(storedIDs(), idsOf(0, 2000));
    EXPECT_EQ(snapshotCount(), 200u);

    harness.run(model->importConnectFile(overlapping));
    EXPECT_EQ(model->connectImportStatus(),
              "Processed 1000 journal records: 0 stored, 1000 duplicates, 0 filtered, 0 failed.");
    EXPECT_EQ(storedIDs(), idsOf(0, 2000));
    EXPECT_EQ(snapshotCount(), 200u);
    EXPECT_EQ(model->inventoryIssue(), std::nullopt);
    EXPECT_EQ(model->companionIssue(), std::nullopt);
}

// One record the store refuses in the middle of a batch: the others of its
// batch are kept, it is counted as failed with its reason shown, and a later
// import stores it. Whether SQLite undoes only the statement or the whole
// transaction (which sends the batch through one record at a time).
TEST_F(DevAppModelIngestSettings, ARecordRefusedInTheMiddleOfABatchFailsAloneAndSaysWhy) {
    for (const char* undo : {"ABORT", "ROLLBACK"}) {
        SCOPED_TRACE(undo);
        DevAppModelHarness fresh;
        auto importer = fresh.makeModel();
        fresh.run(importer->bootstrap());
        fresh.run(importer->setConnectCategory(ConnectEventCategory::inventory, true));
        {
            sqlite::Connection raw(fresh.dataFolder() / "player.db", sqlite::Connection::Mode::ReadWriteCreate);
            raw.execute("PRAGMA busy_timeout = 10000");
            // The model may be reading the store at that moment.
            raw.execute("PRAGMA busy_timeout = 10000");
            raw.execute(std::string("CREATE TRIGGER refuse_one BEFORE INSERT ON event WHEN NEW.external_id = 'r-151' "
                                    "BEGIN SELECT RAISE(") +
                        undo + ", 'r-151 is refused'); END");
        }
        const auto path = fresh.dataFolder() / "events.ndjson";
        std::ofstream(path, std::ios::binary) << journalOf(1, 301);
        fresh.run(importer->importConnectFile(path));
        EXPECT_EQ(importer->connectImportStatus(),
                  "Processed 300 journal records: 299 stored, 0 duplicates, 0 filtered, 1 failed.");
        ASSERT_TRUE(importer->companionIssue().has_value());
        EXPECT_THAT(*importer->companionIssue(), HasSubstr("r-151 is refused"));
        EXPECT_EQ(storedIDsInWriteOrder(fresh), idsOf(1, 301, 151));

        {
            sqlite::Connection raw(fresh.dataFolder() / "player.db", sqlite::Connection::Mode::ReadWriteCreate);
            raw.execute("PRAGMA busy_timeout = 10000");
            raw.execute("DROP TRIGGER refuse_one");
        }
        fresh.run(importer->importConnectFile(path));
        EXPECT_EQ(importer->connectImportStatus(),
                  "Processed 300 journal records: 1 stored, 299 duplicates, 0 filtered, 0 failed.");
        auto all = idsOf(1, 301, 151);
        all.push_back("r-151");
        EXPECT_EQ(storedIDsInWriteOrder(fresh), all);
    }
}

// Levels that go backwards are quarantined as they are stored; the import
// reads the waiting list once, when it ends, instead of after every record
// (which made a long import quadratic in its length).
TEST_F(DevAppModelIngestSettings, AnImportReadsTheQuarantinedFactsOnceAtItsEnd) {
    harness.run(model->createProfile("Main", std::string("Zezima"), AccountType::main));
    harness.run(model->setConnectCategory(ConnectEventCategory::progression, true));
    std::string journal;
    int serial = 0;
    for (const int level : {70, 60, 65, 50}) {
        ++serial;
        journal += R"({"category":"progression","id":"lv)" + std::to_string(serial) +
                   R"(","rsn":"Zezima","type":"SKILL_CHANGED","at":)" + std::to_string(1'760'000'000'000 + serial) +
                   R"(,"data":{"skill":"Attack","level":)" + std::to_string(level) + R"(,"xp":1000}})" + "\n";
    }
    const auto file = writeFile("levels.ndjson", journal);
    int publishes = 0;
    auto watch = model->quarantinedFacts.observe([&publishes](const auto&) { ++publishes; });

    harness.run(model->importConnectFile(file));
    EXPECT_EQ(model->connectImportStatus(),
              "Processed 4 journal records: 4 stored, 0 duplicates, 0 filtered, 0 failed.");
    // Once at the end, and at most once more by the pass that follows a
    // write to the store; never once per record.
    EXPECT_LE(publishes, 2);
    EXPECT_EQ(model->quarantinedFacts(), model->playerDatabase()->fetchQuarantinedFacts(*model->activeProfileID()));
    EXPECT_FALSE(model->quarantinedFacts().empty());
}

// What an import stores reaches the screens in batches, at most one per
// publishing interval, instead of once per record (a page on show rebuilt
// itself after every record); at its end they show the whole import.
TEST_F(DevAppModelIngestSettings, AnImportPublishesWhatItStoredInBatches) {
    harness.run(model->createProfile("Main", std::string("Zezima"), AccountType::main));
    constexpr int kRecords = 250;
    std::string journal;
    for (int i = 0; i < kRecords; ++i) {
        journal += record("batch-" + std::to_string(i)) + "\n";
    }
    const auto file = writeFile("batches.ndjson", journal);
    int publishes = 0;
    auto watch = model->recentEvents.observe([&publishes](const auto&) { ++publishes; });

    const auto start = std::chrono::steady_clock::now();
    harness.run(model->importConnectFile(file));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(model->connectImportStatus(),
              "Processed 250 journal records: 250 stored, 0 duplicates, 0 filtered, 0 failed.");
    // One per interval that passed, the last batch, and the store-change pass after it.
    EXPECT_GE(publishes, 1);
    EXPECT_LE(publishes, elapsed / JournalImportModel::publishInterval + 3);
    // Every record of the import is on the list (it keeps the newest 300).
    EXPECT_EQ(model->recentEvents().size(), static_cast<std::size_t>(kRecords));
}

TEST_F(DevAppModelIngestSettings, ImportSplitsEveryKindOfLineEndingAlike) {
    struct Case {
        const char* name;
        std::string separator;
    };
    const Case cases[] = {
        {"line feed", "\n"},
        {"carriage return plus line feed", "\r\n"},
        {"carriage return", "\r"},
        {"next line", "\xC2\x85"},
        {"line separator", "\xE2\x80\xA8"},
        {"paragraph separator", "\xE2\x80\xA9"},
        {"vertical tab", "\v"},
        {"form feed", "\f"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DevAppModelHarness fresh;
        auto importer = fresh.makeModel();
        fresh.run(importer->bootstrap());
        const auto path = fresh.dataFolder() / "events.ndjson";
        std::ofstream(path, std::ios::binary)
            << record("a") + c.separator + record("b") + c.separator + c.separator + record("c") + c.separator;
        fresh.run(importer->importConnectFile(path));
        EXPECT_EQ(importer->connectImportStatus(),
                  "Processed 3 journal records: 3 stored, 0 duplicates, 0 filtered, 0 failed.");
        EXPECT_THAT(storedIDsInWriteOrder(fresh), ElementsAreArray({"a", "b", "c"}));
    }
}

TEST_F(DevAppModelIngestSettings, ImportCountsFilteredUnreadableAndDuplicateRecords) {
    harness.run(model->importConnectFile(writeFile("first.ndjson", record("seen") + "\n")));
    const std::string batch = R"({"id":"batch","events":[)" + record("b1") + "," +
                              record("b2", "BANK_SNAPSHOT", "bank") + "," + record("b3") + "," + record("seen") + "]}";
    const auto file =
        writeFile("mixed.ndjson", batch + "\n" + "not json at all\n" + record("bank-only", "BANK_SNAPSHOT", "bank") +
                                      "\n{}\n" + record("no-category", "LOGIN", "") + "\n");
    harness.run(model->importConnectFile(file));
    // batch: b1, b3 stored, seen a duplicate, the bank event filtered; the
    // bank line and the line of an unknown category filtered; two unreadable lines.
    EXPECT_EQ(model->connectImportStatus(),
              "Processed 8 journal records: 2 stored, 1 duplicate, 3 filtered, 2 failed.");
    EXPECT_EQ(storedEvents().size(), 3u);
}

TEST_F(DevAppModelIngestSettings, ImportCountsRecordsTheStoreRefusedAsFailed) {
    refuseWrites("event");
    const std::string batch = R"({"id":"batch","events":[)" + record("x1") + "," + record("x2") + "]}";
    harness.run(model->importConnectFile(writeFile("events.ndjson", batch + "\n" + record("x3") + "\n")));
    EXPECT_EQ(model->connectImportStatus(),
              "Processed 3 journal records: 0 stored, 0 duplicates, 0 filtered, 3 failed.");
    ASSERT_TRUE(model->companionIssue().has_value());
    EXPECT_THAT(*model->companionIssue(), HasSubstr("event is read-only"));
    EXPECT_FALSE(model->isImportingConnectFile());
}

TEST_F(DevAppModelIngestSettings, ImportRefusesWholeFilesItCannotRead) {
    const std::string valid = record("kept-out") + "\n";
    const auto tooLarge = harness.dataFolder() / "too-large.ndjson";
    {
        std::ofstream(tooLarge, std::ios::binary) << valid;
        std::filesystem::resize_file(tooLarge, JournalFileReader::kMaxBytes + 1);  // sparse
    }
    struct Case {
        const char* name;
        std::filesystem::path path;
        std::string status;
    };
    const Case cases[] = {
        {"52,428,801 bytes", tooLarge, "Import failed: File too large"},
        {"invalid UTF-8 on a later line", writeFile("bad.ndjson", valid + record("later") + "\n\xFE\n"),
         "Import failed: The file is not UTF-8 text."},
        {"no such file", harness.dataFolder() / "missing.ndjson",
         "Import failed: The file could not be read: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        harness.run(model->importConnectFile(c.path));
        EXPECT_EQ(model->connectImportStatus(), c.status);
        EXPECT_FALSE(model->isImportingConnectFile());
        EXPECT_EQ(model->connectImportProgress(), std::nullopt);
        EXPECT_TRUE(storedEvents().empty());
    }
}

TEST_F(DevAppModelIngestSettings, ImportReadsAFileOfExactlyTheLimit) {
    const auto last = record("last");
    const auto path =
        writeFile("at-limit.ndjson", std::string(JournalFileReader::kMaxBytes - last.size(), '\n') + last);
    ASSERT_EQ(std::filesystem::file_size(path), 52'428'800u);
    harness.run(model->importConnectFile(path));
    EXPECT_EQ(model->connectImportStatus(),
              "Processed 1 journal record: 1 stored, 0 duplicates, 0 filtered, 0 failed.");
    EXPECT_THAT(storedIDs(), ElementsAreArray({"last"}));
}

TEST_F(DevAppModelIngestSettings, SecondImportWhileOneRunsReturnsAtOnce) {
    const auto file = writeFile("events.ndjson", record("r1") + "\n" + record("r2") + "\n");
    bool firstDone = false;
    startDetached([](DevAppModel& m, std::filesystem::path path, bool& done) -> Task<void> {
        auto import = m.importConnectFile(std::move(path));
        co_await import;
        done = true;
    }(*model, file, firstDone));
    ASSERT_TRUE(model->isImportingConnectFile());

    // Nothing of the first import has resumed yet: the main executor is not drained.
    harness.run(model->importConnectFile(writeFile("other.ndjson", record("other") + "\n")));
    EXPECT_TRUE(model->isImportingConnectFile());
    EXPECT_EQ(model->connectImportStatus(), std::nullopt);
    EXPECT_FALSE(firstDone);

    harness.drainUntil([&] { return firstDone; });
    EXPECT_EQ(model->connectImportStatus(),
              "Processed 2 journal records: 2 stored, 0 duplicates, 0 filtered, 0 failed.");
    EXPECT_THAT(storedIDs(), ElementsAreArray({"r1", "r2"}));
}

}  // namespace
}  // namespace orvane
