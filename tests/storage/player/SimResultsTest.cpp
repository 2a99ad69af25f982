/*
 * Practice results go into the player store and come back out, and the tests pin down what must
 * survive that trip: exact values, order, limits, both kinds of filter, and the refusal of bad
 * rows. Most tests use the fixture's store with two profiles and compare whole records or lists of
 * ids. Raw SQL is used beside the store calls, either to see what was really written or to plant
 * values that a record could not hold. The migration test works on a database file of its own, so
 * it leaves the fixture's store alone.
 */
#include <limits>

#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/PlayerStoreTest.h"

namespace orvane {
namespace {

// Both profiles are added before a test runs because a save for an unknown profile throws. The
// second one exists to show that reads keep to one player.
class SimResultsTest : public testing::PlayerStoreTest {
protected:
    SimResultsTest() {
        addProfile("p1");
        addProfile("p2");
    }
    // Only the id, slug, time and profile vary; the rest is constant, so the order and filter
    // checks depend on nothing else.
    SimResult result(const std::string& id, const std::string& slug, const std::string& recordedAt,
                     const std::string& profileID = "p1") {
        return SimResult(id, profileID, slug, "graded", 42, 61'000, 0.75, R"({"best_streak":4})", at(recordedAt));
    }
    // Keeps the order of the results, so comparing the lists checks the sorting as well as the
    // membership.
    std::vector<std::string> ids(const std::vector<SimResult>& results) {
        std::vector<std::string> ids;
        for (const auto& result : results) {
            ids.push_back(result.id());
        }
        return ids;
    }
};

TEST_F(SimResultsTest, RoundTripsEveryFieldIncludingTheLargestSeed) {
    // The seed is 2^64 - 1, which is above SQLite's largest integer (2^63 - 1), and the time
    // carries milliseconds that must not be cut off.
    const SimResult saved("r1", "p1", "jad-waves", "warmup", std::numeric_limits<std::uint64_t>::max(), 90'500, 1.0,
                          R"({"switch_latencies_ms":[600,1200]})", at("2025-03-01T10:00:00.250Z"));
    EXPECT_EQ(store->saveSimResult(saved), saved);
    // Reads the column directly, since a lossy form such as a floating-point number would show
    // other digits here.
    EXPECT_EQ(query("SELECT seed FROM sim_result"), std::vector<std::string>{"18446744073709551615"});
    // The typed empty optional means no filter and also picks the slug overload; the trainer
    // overload takes an optional of another type.
    EXPECT_EQ(store->fetchSimResults("p1", std::optional<std::string>{}, 10), std::vector<SimResult>{saved});
}

TEST_F(SimResultsTest, NewestFirstWithTiesByDescendingIdAndAtLeastOneRow) {
    store->saveSimResult(result("a", "jad-waves", "2025-03-01T10:00:00Z"));
    store->saveSimResult(result("c", "jad-waves", "2025-03-01T10:00:00Z"));
    store->saveSimResult(result("b", "legacy-sol", "2025-03-02T10:00:00Z"));
    // This is the newest row of all but belongs to p2, so it must not appear in any list below.
    store->saveSimResult(result("z", "jad-waves", "2025-03-09T10:00:00Z", "p2"));
    const std::optional<std::string> all;
    EXPECT_EQ(ids(store->fetchSimResults("p1", all, 10)), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(ids(store->fetchSimResults("p1", all, 2)), (std::vector<std::string>{"b", "c"}));
    // A limit below one is raised to one. SQLite treats a negative LIMIT as no limit, so passing
    // -3 straight through would return all three rows.
    EXPECT_EQ(ids(store->fetchSimResults("p1", all, 0)), (std::vector<std::string>{"b"}));
    EXPECT_EQ(ids(store->fetchSimResults("p1", all, -3)), (std::vector<std::string>{"b"}));
    EXPECT_EQ(ids(store->fetchSimResults("p1", std::optional<std::string>("jad-waves"), 10)),
              (std::vector<std::string>{"c", "a"}));
}

TEST_F(SimResultsTest, TrainerFilterReadsTheLegacySlugIncludingMigratedRows) {
    // A trainer result stored before scenario slugs existed.
    const auto file = dir / "old.db";
    testing::migrateFixture(file, "v13-sim-results",
                            std::string(testing::kProfileRow) +
                                "INSERT INTO sim_result (id, profile_id, trainer, mode, seed, duration_ms, accuracy, "
                                "metrics_json, recorded_at) VALUES ('old', 'p1', 'sol', 'graded', '7', 1000, 0.5, "
                                "'{}', '2025-01-01T00:00:00.000Z')");
    SQLitePlayerDatabase migrated(file, dir / "OldBackups", Instant{});
    // This slug counts as the sol trainer, just like the migrated row that only has the old
    // trainer column filled.
    migrated.saveSimResult(result("new", "legacy-sol", "2025-02-01T00:00:00Z"));
    migrated.saveSimResult(result("jad", "legacy-jad", "2025-02-02T00:00:00Z"));
    // A slug that merely begins with "sol" is no trainer result, so the sol filter below must
    // leave it out.
    migrated.saveSimResult(result("drill", "sol-tells", "2025-02-03T00:00:00Z"));

    EXPECT_EQ(ids(migrated.fetchSimResults("p1", std::optional(CombatTrainerKind::sol), 10)),
              (std::vector<std::string>{"new", "old"}));
    EXPECT_EQ(ids(migrated.fetchSimResults("p1", std::optional<CombatTrainerKind>{}, 10)),
              (std::vector<std::string>{"drill", "jad", "new", "old"}));
    // Newest first puts the migrated row last, so back() is "old", whose trainer must still be
    // readable.
    EXPECT_EQ(migrated.fetchSimResults("p1", std::optional(CombatTrainerKind::sol), 10).back().trainer(),
              CombatTrainerKind::sol);
}

TEST_F(SimResultsTest, SavingRefusesARepeatedIdOrAnUnknownProfile) {
    store->saveSimResult(result("r1", "jad-waves", "2025-03-01T10:00:00Z"));
    // The slug and time differ, so the repeated id alone causes the refusal.
    EXPECT_ANY_THROW(store->saveSimResult(result("r1", "other", "2025-03-02T10:00:00Z")));
    EXPECT_ANY_THROW(store->saveSimResult(result("r2", "jad-waves", "2025-03-01T10:00:00Z", "nobody")));
    // One row with its first slug shows that the refused save did not overwrite it and that the
    // unknown profile left nothing.
    EXPECT_EQ(query("SELECT id || ' ' || scenario_slug FROM sim_result"), std::vector<std::string>{"r1 jad-waves"});
}

TEST_F(SimResultsTest, StoredValuesOutsideTheRecordFailTheFetch) {
    // Each seed fails for its own reason: empty, trailing text, a sign below zero, and 2^64, which
    // is one more than the type holds.
    const struct {
        const char* seed;
        const char* recordedAt;
        PlayerDatabaseError error;
    } cases[] = {
        {"", "2025-01-01T00:00:00.000Z", PlayerDatabaseError::invalidStoredValue("sim_result seed", "")},
        {"12x", "2025-01-01T00:00:00.000Z", PlayerDatabaseError::invalidStoredValue("sim_result seed", "12x")},
        {"-1", "2025-01-01T00:00:00.000Z", PlayerDatabaseError::invalidStoredValue("sim_result seed", "-1")},
        {"18446744073709551616", "2025-01-01T00:00:00.000Z",
         PlayerDatabaseError::invalidStoredValue("sim_result seed", "18446744073709551616")},
        // The seed is checked before the time.
        {"x", "yesterday", PlayerDatabaseError::invalidStoredValue("sim_result seed", "x")},
        {"7", "yesterday", PlayerDatabaseError::invalidStoredDate("yesterday")},
    };
    for (const auto& c : cases) {
        // Every case reuses the id "bad", so the row before it has to go first.
        run("DELETE FROM sim_result");
        run(std::string("INSERT INTO sim_result VALUES ('bad', 'p1', 's', 'graded', '") + c.seed + "', 0, 0, '{}', '" +
            c.recordedAt + "')");
        // Caught by hand because the error's value is compared, not just its type.
        try {
            store->fetchSimResults("p1", std::optional<std::string>{}, 10);
            ADD_FAILURE() << c.seed;
        } catch (const PlayerDatabaseError& error) {
            EXPECT_EQ(error, c.error) << c.seed;
        }
    }
    // The last case's row is still there and is repaired in place: a leading plus and a time
    // without a fraction are both accepted.
    run("UPDATE sim_result SET seed = '+7', recorded_at = '2025-01-01T00:00:00Z'");
    EXPECT_EQ(store->fetchSimResults("p1", std::optional<std::string>{}, 10).front().seed(), 7u);
}

}  // namespace
}  // namespace orvane
