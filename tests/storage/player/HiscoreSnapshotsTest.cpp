/*
 * Checks that fetched hiscores are saved as snapshots and read back unchanged, apart from times
 * being cut to milliseconds. A save spreads one reply over a snapshot row and rows for its skills
 * and activities, and the tests look at both the returned object and the tables. Snapshots come
 * back newest first, and a save that fails partway must leave no rows behind.
 */
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/PlayerStoreTest.h"
#include "storage/sqlite/SqliteError.h"

namespace orvane {
namespace {

class HiscoreSnapshotsTest : public testing::PlayerStoreTest {
protected:
    HiscoreSnapshotsTest() { addProfile(); }

    // Sample reply with the awkward values in it: an XP total of 9,000,000,000, which does not fit
    // in 32 bits, a skill without a rank, and an activity with neither rank nor score. The names
    // are not in alphabetical order, so a read that sorted them would fail the comparison.
    static HiscoresFetchResult fetch() {
        HiscoresFetchResult result;
        result.endpoint = "https://secure.runescape.com/m=hiscore_oldschool/index_lite.json?player=a%20b";
        result.rawJSON = R"({"skills":[]})";
        result.payload.skills = {{"Overall", 10, 1500, 9000000000LL}, {"Attack", std::nullopt, 1, 0}};
        result.payload.activities = {{"Zulrah", 4000, 250}, {"Clue Scrolls (all)", std::nullopt, std::nullopt}};
        return result;
    }
};

TEST_F(HiscoreSnapshotsTest, SavedSnapshotsReadBackInGivenOrderNewestFirst) {
    const auto older = store->saveHiscoresSnapshot("p1", fetch(), at("2025-01-01T10:00:00.123Z"));
    // Adds 456 microseconds, finer than the stored precision. The snapshot returned by the save
    // keeps them, while the one read back does not.
    auto sub = at("2025-01-02T10:00:00Z") + std::chrono::microseconds(456);
    const auto newer = store->saveHiscoresSnapshot("p1", fetch(), sub);
    EXPECT_EQ(newer.fetchedAt, sub);

    const auto snapshots = store->fetchHiscoreSnapshots("p1");
    ASSERT_EQ(snapshots.size(), 2u);
    // The older time has whole milliseconds, so here the saved and fetched snapshots match in
    // full.
    EXPECT_EQ(snapshots[1], older);
    EXPECT_EQ(snapshots[0].id, newer.id);
    EXPECT_EQ(snapshots[0].fetchedAt, at("2025-01-02T10:00:00Z"));
    EXPECT_EQ(snapshots[0].skills, fetch().payload.skills);
    EXPECT_EQ(snapshots[0].activities, fetch().payload.activities);
    // Each of the two saves stored one activity without rank and score, hence 2.
    EXPECT_EQ(query("SELECT COUNT(*) FROM hiscore_activity WHERE score IS NULL AND rank IS NULL"),
              std::vector<std::string>{"2"});
    EXPECT_TRUE(store->fetchHiscoreSnapshots("nobody").empty());
}

TEST_F(HiscoreSnapshotsTest, UnrankedLinesAreStoredAsNull) {
    auto result = fetch();
    // A rank or score of -1 stands for unranked and must become NULL in the table.
    result.payload.skills = {{"Attack", -1, 1, 0}};
    result.payload.activities = {{"Zulrah", -1, -1}};
    const auto saved = store->saveHiscoresSnapshot("p1", result, at("2025-01-01T00:00:00Z"));
    // The returned snapshot is already converted, so it agrees with what a later fetch gives.
    EXPECT_EQ(saved.activities[0], (HiscoreActivity{"Zulrah", std::nullopt, std::nullopt}));
    EXPECT_EQ(query("SELECT COALESCE(rank, 'NULL') || '|' || COALESCE(score, 'NULL') FROM hiscore_activity"),
              std::vector<std::string>{"NULL|NULL"});
    EXPECT_EQ(store->fetchHiscoreSnapshots("p1")[0].skills[0].rank, std::nullopt);
}

TEST_F(HiscoreSnapshotsTest, EqualTimesComeInDescendingIdOrder) {
    // Inserted with SQL because the test needs known ids and one shared time.
    run("INSERT INTO hiscore_snapshot VALUES ('a', 'p1', '2025-01-01T00:00:00.000Z', 'e', '{}'),"
        "('b', 'p1', '2025-01-01T00:00:00.000Z', 'e', '{}')");
    const auto snapshots = store->fetchHiscoreSnapshots("p1");
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].id, "b");
}

TEST_F(HiscoreSnapshotsTest, FailedSavesLeaveNothing) {
    // Attack now occurs twice in one snapshot. The clash comes on the last skill, after other rows
    // could have been written, so the zero count below shows that the save is undone as a whole.
    auto duplicate = fetch();
    duplicate.payload.skills.push_back({"Attack", 5, 2, 100});
    EXPECT_THROW(store->saveHiscoresSnapshot("p1", duplicate, at("2025-01-01T00:00:00Z")), sqlite::SqliteError);
    // A snapshot for an unknown profile is refused by the database.
    EXPECT_THROW(store->saveHiscoresSnapshot("nobody", fetch(), at("2025-01-01T00:00:00Z")), sqlite::SqliteError);
    EXPECT_EQ(query("SELECT (SELECT COUNT(*) FROM hiscore_snapshot) + (SELECT COUNT(*) FROM hiscore_skill)"),
              std::vector<std::string>{"0"});

    // A stored date in another format makes the fetch fail, and the error carries the original
    // text.
    run("INSERT INTO hiscore_snapshot VALUES ('a', 'p1', '2025-01-01 00:00', 'e', '{}')");
    try {
        store->fetchHiscoreSnapshots("p1");
        FAIL();
    } catch (const PlayerDatabaseError& error) {
        EXPECT_EQ(error, PlayerDatabaseError::invalidStoredDate("2025-01-01 00:00"));
    }
}

}  // namespace
}  // namespace orvane
