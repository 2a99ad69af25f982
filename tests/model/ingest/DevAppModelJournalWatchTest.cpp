#include <gtest/gtest.h>

#include <fstream>

#include "model/DevAppModel.h"
#include "records/settings/AppSettingsKey.h"
#include "storage/player/PlayerStoreFixture.h"
#include "storage/sqlite/Connection.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

using testing::DevAppModelHarness;

// Lines without an event id: the store cannot tell a line read twice from a
// new one, so every line read twice would be stored twice.
std::string journalLines(int from, int to) {
    std::string text;
    for (int n = from; n < to; ++n) {
        text += R"({"category":"core","type":"LOGIN","rsn":"Zezima","data":{"n":)" + std::to_string(n) + "}}\n";
    }
    return text;
}

std::vector<std::string> storedNumbersInWriteOrder(const DevAppModelHarness& harness) {
    sqlite::Connection raw(harness.dataFolder() / "player.db", sqlite::Connection::Mode::ReadOnly);
    raw.execute("PRAGMA busy_timeout = 10000");
    return testing::column(raw, "SELECT CAST(json_extract(payload_json, '$.data.n') AS TEXT) FROM event ORDER BY rowid");
}

std::vector<std::string> lineNumbers(int from, int to) {
    std::vector<std::string> all;
    for (int n = from; n < to; ++n) {
        all.push_back(std::to_string(n));
    }
    return all;
}

// One run of the application over the harness's folders: starts, reads the
// journal to its end, keeps the position, and quits.
void runToTheEnd(DevAppModelHarness& harness) {
    auto model = harness.makeModel();
    harness.run(model->bootstrap());
    auto& journal = model->runeLiteJournalConnection();
    harness.drainUntil([&] { return journal.isWatching(); });
    journal.pollNow();
    // The store is read only once the watcher is done: a reader beside the
    // watcher's writes would make them fail with "database is locked".
    const auto size = std::filesystem::file_size(journal.journalFile());
    harness.drainUntil([&] { return journal.keptOffset() == size; });
    harness.drainUntil([&] {
        const auto kept = model->playerDatabase()->settingValue(std::string(AppSettingsKey::companionJournalPosition));
        return kept && kept->find("\"offset\":" + std::to_string(size)) != std::string::npos;
    });
    harness.drainFor(std::chrono::milliseconds(50));
}

TEST(DevAppModelJournalWatch, StoresEveryLineInFileOrderAndReadsNothingTwiceAfterARestart) {
    DevAppModelHarness harness;
    const auto file = harness.homeFolder() / ".runelite" / "orvane-rs" / "events.ndjson";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << journalLines(0, 40);

    runToTheEnd(harness);
    EXPECT_EQ(storedNumbersInWriteOrder(harness), lineNumbers(0, 40));

    std::ofstream(file, std::ios::binary | std::ios::app) << journalLines(40, 45);
    runToTheEnd(harness);
    EXPECT_EQ(storedNumbersInWriteOrder(harness), lineNumbers(0, 45));
}

}  // namespace
}  // namespace orvane
