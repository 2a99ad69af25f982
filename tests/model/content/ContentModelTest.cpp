/*
 * Loads content packs that are partly or wholly damaged and checks what the content model still
 * publishes. Each test builds a pack file, breaks a table with SQL, puts the opened database into
 * the harness context and then runs the load. A damaged optional part only leaves a line in the
 * log, while a missing item table becomes the launch issue. Combat stats follow a separate path:
 * they are read on request, after the load, and can be asked for again after a failure.
 */
#include "model/content/ContentModel.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "foundation/AppLog.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "support/ContentPackFixture.h"
#include "support/SubModelHarness.h"

namespace orvane {
namespace {

using testing::SubModelHarness;

// What the log file held while `action` ran.
std::string logDuring(const std::function<void()>& action) {
    testing::TempDirectory folder;
    if (!AppLog::startFile(folder.path())) {
        // ADD_FAILURE is used because the ASSERT macros return without a value and so cannot stand
        // in a function that returns a string.
        ADD_FAILURE() << "the log file could not be opened";
        return {};
    }
    action();
    // Logging ends before the file is opened for reading, so the text is taken from a log that is
    // no longer being written.
    AppLog::stopFile();
    std::ifstream file(folder.path() / AppLog::kFileName);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void openPack(SubModelHarness& harness, const testing::ContentPackFixture& pack) {
    harness.context.gameDatabase =
        std::make_shared<SQLiteGameDatabase>(pack.file(), SQLiteGameDatabase::supportedSchemaVersion);
}

TEST(ContentModelTest, AnUnreadablePartIsLoggedAndOnlyItStaysEmpty) {
    struct Case {
        const char* brokenTable;
        const char* loggedPart;
    };
    // Only the start of each message up to the colon is matched, so the wording of the database
    // error after it may change freely.
    const std::vector<Case> cases = {
        {"spell", "Spells unreadable: "},
        {"mistake_kind", "Mistake kinds unreadable: "},
        {"training_method", "Training methods unreadable: "},
        {"drill_scenario", "Drill scenarios unreadable: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.brokenTable);
        testing::ContentPackFixture pack(
            "INSERT INTO meta (key, value) VALUES ('grave_minutes', '20');"
            "INSERT INTO xp_table (level, xp) VALUES (1, 0), (2, 83);");
        // A table of the wrong shape: a missing one only means an older pack.
        pack.execute(std::string("DROP TABLE ") + c.brokenTable + "; CREATE TABLE " + c.brokenTable +
                     " (unexpected TEXT)");
        SubModelHarness harness;
        harness.context.gameDatabase =
            std::make_shared<SQLiteGameDatabase>(pack.file(), SQLiteGameDatabase::supportedSchemaVersion);
        ContentModel content(harness.context);
        const std::string log = logDuring([&] { harness.run(content.load()); });
        EXPECT_NE(log.find(c.loggedPart), std::string::npos) << log;
        // The launch issue is kept for a pack that cannot be used at all; one unreadable part must
        // not raise it.
        EXPECT_EQ(harness.context.launchIssue(), std::nullopt);
        // The rest of the pack is published all the same.
        EXPECT_EQ(content.graveMinutes(), 20);
        EXPECT_EQ(content.xpTable().size(), 2u);
    }
}

TEST(ContentModelTest, AnUnreadablePackIsTheLaunchIssue) {
    testing::ContentPackFixture pack("INSERT INTO meta (key, value) VALUES ('grave_minutes', '20');");
    // Unlike the tables broken in the test above, the item table is required, so its loss fails
    // the whole load.
    pack.execute("DROP TABLE item");
    SubModelHarness harness;
    openPack(harness, pack);
    ContentModel content(harness.context);
    harness.run(content.load());
    ASSERT_TRUE(harness.context.launchIssue().has_value());
    EXPECT_NE(harness.context.launchIssue()->find("item"), std::string::npos) << *harness.context.launchIssue();
    // The pack does hold a grave_minutes row, yet the default stands, which shows that nothing
    // from a failed load is published in part.
    EXPECT_EQ(content.graveMinutes(), ContentPackContents::defaultGraveMinutes);
}

// Start-up leaves the combat stats unread; the first request reads them,
// monsters verified only. A failed read is logged, leaves both empty and lets
// the next request try again.
TEST(ContentModelTest, TheCombatStatsAreReadOnTheFirstRequestAndAgainAfterAFailure) {
    testing::ContentPackFixture pack(R"(
        INSERT INTO item_stats (item_id, name, slot, prayer, unverified) VALUES (30, 'Helm', 'head', 3, 0);
        INSERT INTO monster_stats (slug, name, hitpoints, unverified)
            VALUES ('dummy', 'Dummy', 100, 0), ('hidden', 'Hidden', 100, 1);
    )");
    // The good table is renamed rather than dropped so that its rows survive and can be put back
    // for the second attempt.
    pack.execute("ALTER TABLE item_stats RENAME TO item_stats_aside; CREATE TABLE item_stats (unexpected TEXT)");
    SubModelHarness harness;
    openPack(harness, pack);
    ContentModel content(harness.context);
    harness.run(content.load());
    EXPECT_TRUE(content.itemStats().empty());
    EXPECT_TRUE(content.monsterStats().empty());
    EXPECT_FALSE(content.combatStatsRead());

    // A request returns nothing to wait for, so both executors are run by hand until neither has
    // work left. The worker gets a turn only when the main queue is empty, and whatever it posts
    // back is picked up on the next round.
    const auto drain = [&harness] {
        while (harness.main.runOne() || harness.worker.runOne()) {
        }
    };
    const std::string log = logDuring([&] {
        content.requestCombatStats();
        drain();
    });
    EXPECT_NE(log.find("Combat stats unreadable: "), std::string::npos) << log;
    EXPECT_TRUE(content.itemStats().empty());
    EXPECT_TRUE(content.monsterStats().empty());
    EXPECT_FALSE(content.combatStatsRead());
    EXPECT_EQ(harness.context.launchIssue(), std::nullopt);

    pack.execute("DROP TABLE item_stats; ALTER TABLE item_stats_aside RENAME TO item_stats");
    int published = 0;
    // The handle is held to the end of the test so that the count covers the successful read and
    // the request made after it.
    const auto watch = content.itemStats.observe([&published](const auto&) { ++published; });
    // Two requests are made before any queued work has run, so the second meets a read that is
    // still pending and must not start another.
    content.requestCombatStats();
    content.requestCombatStats();
    drain();
    EXPECT_TRUE(content.combatStatsRead());
    ASSERT_EQ(content.itemStats().size(), 1u);
    EXPECT_EQ(content.itemStats()[0].bonuses.prayer, 3);
    // The pack holds two monsters, but the one marked unverified is left out.
    ASSERT_EQ(content.monsterStats().size(), 1u);
    EXPECT_EQ(content.monsterStats()[0].slug, "dummy");
    content.requestCombatStats();
    drain();
    EXPECT_EQ(published, 1) << "read once, however often asked";
}

}  // namespace
}  // namespace orvane
