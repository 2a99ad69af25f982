/*
 * Pins the exported player document byte for byte. One test compares a filled store with a golden
 * file and checks repeatability and the file name; the other covers an empty store and a stored
 * value the exporter cannot interpret.
 */
#include <fstream>
#include <sstream>

#include "storage/player/ExportFixture.h"
#include "storage/player/PlayerDataExporter.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/PlayerStoreTest.h"
#include "support/TestPaths.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

using PlayerRecordExportTest = testing::PlayerStoreTest;

// Any format change must be deliberate: regenerate the golden file with
// ORVANE_UPDATE_GOLDEN=1 and review the difference.
TEST_F(PlayerRecordExportTest, MatchesTheGoldenDocument) {
    testing::fillExportFixture(*store);
    const auto exportedAt = at("2025-01-31T20:00:00.400Z");  // a Friday
    const auto bytes = PlayerDataExporter::encode(store->makeExport("1.2.0", exportedAt));

    const fs::path golden = fs::path(orvane::testing::testDataFolder()) / "storage/player/golden/player-export.json";
    // Any value of the variable triggers the rewrite, even 0. The comparison below then reads back
    // what was just written, so such a run proves nothing about the format.
    if (std::getenv("ORVANE_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(golden, std::ios::binary) << bytes;
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << "missing " << golden;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(bytes, expected.str());

    // Within the same second an unchanged store gives the same bytes.
    EXPECT_EQ(PlayerDataExporter::encode(store->makeExport("1.2.0", exportedAt + std::chrono::milliseconds(500))),
              bytes);
    EXPECT_EQ(PlayerDataExporter::fileName(exportedAt), "orvane-rs-export-2025-01-31.json");
}

TEST_F(PlayerRecordExportTest, EmptyStoreAndUnreadableRows) {
    const auto empty = store->makeExport("1.2.0", at("2025-01-31T20:00:00Z"));
    EXPECT_TRUE(empty.profiles.empty());
    // An empty store still gives a full document, with an empty list for profiles and no newline
    // at the end.
    EXPECT_EQ(PlayerDataExporter::encode(empty),
              "{\n  \"app_version\": \"1.2.0\",\n  \"exported_at\": \"2025-01-31T20:00:00Z\",\n"
              "  \"format_version\": 1,\n  \"profiles\": []\n}");

    testing::fillExportFixture(*store);
    // The table's own check would refuse this cadence, so it is switched off to plant a value that
    // the export has to reject.
    run("PRAGMA ignore_check_constraints = ON; UPDATE routine SET cadence = 'fortnightly'");
    try {
        store->makeExport("1.2.0", at("2025-01-31T20:00:00Z"));
        FAIL();
    } catch (const PlayerDatabaseError& error) {
        // The error must name both the field and the offending value.
        EXPECT_EQ(error, PlayerDatabaseError::invalidStoredValue("routine cadence", "fortnightly"));
    }
}

}  // namespace
}  // namespace orvane
