/*
 * Runs the headless mistake rebuild against real SQLite files in a temporary folder and checks its
 * exit status, standard output and error text. A seeded store holds one profile and one graded
 * drill, and a fixture pack supplies the mistake kind that drill is judged by. The tests cover a
 * rebuild that can be repeated, folders and profiles that are refused, and a pack that defines no
 * kinds. The seeding store is closed again before the rebuild opens the same folder.
 */
#include "model/startup/HeadlessMistakeRebuild.h"

#include <sstream>

#include <gtest/gtest.h>

#include "foundation/FolderBundledResources.h"
#include "sim/SimResultMetrics.h"
#include "storage/player/SQLitePlayerDatabase.h"
#include "storage/sqlite/Connection.h"
#include "support/ContentPackFixture.h"
#include "support/DevAppModelFixtures.h"
#include "support/DevAppModelHarness.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

using testing::DevAppModelHarness;
using testing::makeProfile;
using testing::TempDirectory;

// The late threshold of 1200 ms decides the expected count: of the seeded drill's values 1500, 200
// and 1800, two lie above it, hence two late-switch events.
constexpr const char* kRebuildPackKinds =
    "INSERT INTO mistake_kind VALUES ('late-switch', 'Late prayer switch', 'd', 1, 'synced', NULL,"
    " '{\"correctionWindowTicks\":{\"value\":3,\"note\":\"n\"},\"lateThresholdMs\":{\"value\":1200,\"note\":\"n\"}}',"
    " '[]');";

struct RebuildRun {
    int status;
    std::string out;
    std::string err;
};

class DevAppModelMistakesHeadless : public ::testing::Test {
protected:
    // Reads pack, so pack has to be declared above resources: members are initialised in
    // declaration order.
    DevAppModelMistakesHeadless() : resources(pack.file().parent_path()) {}

    // Uses new streams for each run, so the output of a second run can be compared with the first
    // without any leftovers.
    RebuildRun rebuild(const std::filesystem::path& folder, std::optional<std::string> profileID = std::nullopt) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = HeadlessMistakeRebuild::run(folder, profileID, resources, out, err);
        return {status, out.str(), err.str()};
    }
    // The store is a local, so it is closed on return and the rebuild then finds a finished file
    // on disk.
    void seedStore() {
        SQLitePlayerDatabase store(data.path() / "player.db", data.path() / "Backups", DevAppModelHarness::startTime());
        store.createProfile(makeProfile("p1", std::nullopt, AccountType::main, true, DevAppModelHarness::startTime()));
        store.saveSimResult(SimResult("d1", "p1", "jad-waves", "graded", 1, 1000, 0.5,
                                      SimResultMetrics::make({1500, 200, 1800}, 0, 0, 0).encodeJSONString(),
                                      DevAppModelHarness::startTime()));
    }

    testing::ContentPackFixture pack{kRebuildPackKinds};
    FolderBundledResources resources;
    TempDirectory data;
};

TEST_F(DevAppModelMistakesHeadless, RebuildsAndPrintsTheStoredEventsByKindTwiceAlike) {
    seedStore();
    const auto first = rebuild(data.path());
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out,
              "attemptsProcessed: 0\ndrillsProcessed: 1\neventsUpserted: 2\n"
              "stored events by kind:\nlate-switch: 2\n");
    // A second run still reports 2 stored events, not 4: rebuilding replaces or matches what is
    // there instead of adding to it.
    EXPECT_EQ(rebuild(data.path()).out, first.out);
    // p1 is the one profile in the store, so naming it must give the same result as naming none.
    EXPECT_EQ(rebuild(data.path(), std::string("p1")).out, first.out);
}

TEST_F(DevAppModelMistakesHeadless, RefusesFoldersItCannotRebuild) {
    seedStore();
    const auto foreign = data.path() / "foreign";
    std::filesystem::create_directories(foreign);
    {
        // The inner block closes this connection before the rebuild looks at the file. The
        // database is valid SQLite but has none of the player tables.
        sqlite::Connection db(foreign / "player.db", sqlite::Connection::Mode::ReadWriteCreate);
        db.execute("CREATE TABLE notes (body TEXT)");
    }
    const auto empty = data.path() / "empty";
    std::filesystem::create_directories(empty);
    struct Case {
        const char* name;
        std::filesystem::path folder;
        std::optional<std::string> profileID;
        std::string errStart;
    };
    // An empty folder and a foreign database get the same refusal, so a file merely named
    // player.db is not enough. The unknown profile is tried on the good store, which leaves the id
    // as the one thing wrong.
    const std::vector<Case> cases = {
        {"missing folder", data.path() / "missing", std::nullopt, "No data folder at "},
        {"no store", empty, std::nullopt, empty.string() + " holds no player database"},
        {"another program's database", foreign, std::nullopt, foreign.string() + " holds no player database"},
        {"unknown profile", data.path(), std::string("p9"), "No profile with the id p9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = rebuild(c.folder, c.profileID);
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.err.starts_with(c.errStart)) << result.err;
        EXPECT_EQ(result.out, "");
    }
    // A refused run must leave no trace: opening a store at this path could have created the
    // folder.
    EXPECT_FALSE(std::filesystem::exists(data.path() / "missing"));
    // The foreign database was not migrated into a player store.
    sqlite::Connection db(foreign / "player.db", sqlite::Connection::Mode::ReadOnly);
    // Still 1, the notes table made above; a migration would have added the player tables.
    auto tables = db.prepare("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'");
    ASSERT_TRUE(tables.step());
    EXPECT_EQ(tables.int64(0), 1);
}

TEST_F(DevAppModelMistakesHeadless, APackWithoutKindsRebuildsNothing) {
    seedStore();
    // Built without the kind insert, so the store is fine and the pack alone causes the refusal.
    testing::ContentPackFixture bare;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(HeadlessMistakeRebuild::run(data.path(), std::nullopt, FolderBundledResources(bare.file().parent_path()),
                                          out, err),
              1);
    EXPECT_TRUE(err.str().starts_with("No mistake kinds")) << err.str();
}

}  // namespace
}  // namespace orvane
