/*
 * Checks how facts about a player's progress are stored and how one winner is picked among
 * competing observations. The first tests feed observations straight to the resolver. The later
 * ones append them to a test database and compare what the store returns with the rows it left
 * behind. An append weighs the new value against facts already stored, and a value that goes
 * backwards is filed under the same key with a ".quarantined" suffix, where resolving ignores it
 * until it is accepted. The order of appends within a test therefore matters, since an earlier row
 * decides where a later one lands.
 */
#include <optional>
#include <regex>

#include "storage/player/FactResolver.h"
#include "storage/player/FactRows.h"
#include "storage/player/PlayerDatabaseError.h"
#include "storage/player/PlayerStoreTest.h"
#include "storage/sqlite/SqliteError.h"

namespace orvane {
namespace {

using testing::PlayerStoreTest;

// Builds a boss fact for zulrah under p1. The time is given to the minute, so "2025-01-01T10:00"
// becomes 10:00:00.000Z. Text that does not parse would leave an empty optional to dereference, so
// keep to that form.
FactObservation observation(const std::string& id, FactSource source, const std::string& time, const std::string& value,
                            bool pinned = false, const std::string& factKey = "kc") {
    return {id, "p1", "boss", "zulrah", factKey, value, source, *DatabaseDateCoding::date(time + ":00.000Z"), pinned};
}

// Runs each list of observations through the resolver and compares the winner's id and the
// disputed flag. No database is involved, so these cases pin down the precedence rules by
// themselves.
TEST(FactResolverTest, Resolve) {
    using S = FactSource;
    struct Case {
        const char* name;
        std::vector<FactObservation> observations;
        std::optional<std::string> winner;
        bool disputed;
    };
    // Pins come first, and between pins the newer wins whatever its source. A pin is disputed by
    // newer public data with another value, but not by a newer inferred one. Without pins, manual
    // wins when it is newer than both synced and public. In "synced beats a newer public", manual
    // at 10:00 is older than public at 12:00 and so drops out, and synced then beats public
    // although it dates from 08:00. Inferred comes before unknown, and equal times fall to the
    // greater id.
    const std::vector<Case> cases{
        {"empty", {}, std::nullopt, false},
        {"only quarantined",
         {observation("q", S::manual, "2025-01-01T10:00", "1", true, "kc.quarantined")},
         std::nullopt,
         false},
        {"pinned vs newer public (disputed)",
         {observation("pin", S::manual, "2025-01-01T10:00", "5", true),
          observation("pub", S::publicData, "2025-01-01T11:00", "7")},
         "pin",
         true},
        {"pinned vs newer public with the same value",
         {observation("pin", S::manual, "2025-01-01T10:00", "5", true),
          observation("pub", S::publicData, "2025-01-01T11:00", "5")},
         "pin",
         false},
        {"pinned vs newer inferred",
         {observation("pin", S::manual, "2025-01-01T10:00", "5", true),
          observation("inf", S::inferred, "2025-01-01T11:00", "7")},
         "pin",
         false},
        {"newer pinned wins",
         {observation("old", S::synced, "2025-01-01T10:00", "5", true),
          observation("new", S::unknown, "2025-01-01T11:00", "6", true)},
         "new",
         false},
        {"manual newer than synced and public",
         {observation("syn", S::synced, "2025-01-01T09:00", "1"),
          observation("pub", S::publicData, "2025-01-01T09:00", "2"),
          observation("man", S::manual, "2025-01-01T10:00", "3")},
         "man",
         false},
        {"synced newer than manual",
         {observation("man", S::manual, "2025-01-01T10:00", "3"),
          observation("syn", S::synced, "2025-01-01T11:00", "4")},
         "syn",
         false},
        {"synced beats a newer public",
         {observation("man", S::manual, "2025-01-01T10:00", "3"),
          observation("pub", S::publicData, "2025-01-01T12:00", "4"),
          observation("syn", S::synced, "2025-01-01T08:00", "5")},
         "syn",
         false},
        {"inferred beats a newer unknown",
         {observation("inf", S::inferred, "2025-01-01T10:00", "1"),
          observation("unk", S::unknown, "2025-01-01T12:00", "2")},
         "inf",
         false},
        {"equal times go to the greater id",
         {observation("b", S::publicData, "2025-01-01T10:00", "1"),
          observation("a", S::publicData, "2025-01-01T10:00", "2")},
         "b",
         false},
        {"quarantined rows are ignored",
         {observation("ok", S::inferred, "2025-01-01T10:00", "1"),
          observation("q", S::synced, "2025-01-01T12:00", "9", true, "kc.quarantined")},
         "ok",
         false},
    };
    for (const auto& c : cases) {
        const auto resolved = FactResolver::resolve(c.observations);
        // Stops the test when one side has a winner and the other has none, because the checks
        // below dereference the expected winner as soon as a result exists.
        ASSERT_EQ(resolved.has_value(), c.winner.has_value()) << c.name;
        if (resolved) {
            EXPECT_EQ(resolved->observation.id, *c.winner) << c.name;
            EXPECT_EQ(resolved->disputed, c.disputed) << c.name;
        }
    }
}

// Covers the two helpers behind disputes and quarantine: when two stored values count as the same,
// and which rule a key gets when the caller names none.
TEST(FactResolverTest, ValueEqualityAndInferredRules) {
    // Objects are compared by content: key order and spacing do not matter, and a nested 1 equals
    // 1.0.
    EXPECT_TRUE(FactResolver::valuesAreEqual(R"({"a":1,"b":[true]})", R"({ "b": [true], "a": 1.0 })"));
    // Bare numbers are stricter than nested ones: 5 and 5.0 count as different values.
    EXPECT_FALSE(FactResolver::valuesAreEqual("5", "5.0"));
    // Text that is not JSON can still be equal, here because both sides are identical.
    EXPECT_TRUE(FactResolver::valuesAreEqual("not json", "not json"));

    // The key is matched without regard to case.
    EXPECT_EQ(FactResolver::inferredMonotonicity("LEVEL"), FactMonotonicity::numericNondecreasing);
    EXPECT_EQ(FactResolver::inferredMonotonicity("Xp"), FactMonotonicity::numericNondecreasing);
    // Quarantine suffixes are stripped before matching, even when repeated, so a quarantined key
    // keeps the rule of its base key.
    EXPECT_EQ(FactResolver::inferredMonotonicity("kc.quarantined.quarantined"), FactMonotonicity::numericNondecreasing);
    EXPECT_EQ(FactResolver::inferredMonotonicity("completed"), FactMonotonicity::falseToTrue);
    // The key has to match as a whole; ending in "kc" is not enough to get the numeric rule.
    EXPECT_EQ(FactResolver::inferredMonotonicity("boss_kc"), FactMonotonicity::none);
    EXPECT_EQ(FactResolver::inferredMonotonicity("owned"), FactMonotonicity::none);
}

// Starts each test with the default profile in place, so a test body adds a profile only when it
// needs a second one.
class FactsTest : public PlayerStoreTest {
protected:
    FactsTest() { addProfile(); }
};

// Appends two facts an hour apart for each case and checks the key the second one ends up under.
// Quarantine does not reject the value: the row is still written, with a changed key.
TEST_F(FactsTest, AppendQuarantinesBackwardValues) {
    struct Case {
        const char* name;
        std::string factKey;
        std::string stored;
        std::string appended;
        std::optional<FactMonotonicity> rule;
        bool quarantined;
    };
    // An empty rule leaves the choice to the fact key, while an explicit rule replaces it. That is
    // why kc may fall from 150 to 120 under none, and why rank, going from 10 to 9, is quarantined
    // under the numeric rule. Equal values pass, since the rule is nondecreasing and not strictly
    // rising. A quoted "150" is a JSON string, so there is no number to compare with 200 and it
    // passes as well.
    const std::vector<Case> cases{
        {"kc falls", "kc", "150", "120", std::nullopt, true},
        {"kc equal", "kc", "150", "150", std::nullopt, false},
        {"kc rises", "kc", "150", "151", std::nullopt, false},
        {"kc as text is no number", "kc", "200", "\"150\"", std::nullopt, false},
        {"completed true to false", "completed", "true", "false", std::nullopt, true},
        {"completed false to true", "completed", "false", "true", std::nullopt, false},
        {"completed false to false", "completed", "false", "false", std::nullopt, false},
        {"LEVEL takes the numeric rule", "LEVEL", "70", "60", std::nullopt, true},
        {"owned is never quarantined", "owned", "true", "false", std::nullopt, false},
        {"explicit none", "kc", "150", "120", FactMonotonicity::none, false},
        {"explicit numeric on any key", "rank", "10", "9", FactMonotonicity::numericNondecreasing, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case gets its own entity, so facts from one case cannot affect the judgement of the
        // next. The first case uses entity e0 with the fact ids e0a and e0b.
        const std::string entity = "e" + std::to_string(n++);
        FactObservation first =
            observation(entity + "a", FactSource::synced, "2025-01-01T10:00", c.stored, false, c.factKey);
        // The helper sets the entity to zulrah, so it has to be replaced before the append.
        first.entityKey = entity;
        store->appendFact(first, c.rule);
        FactObservation second =
            observation(entity + "b", FactSource::synced, "2025-01-01T11:00", c.appended, false, c.factKey);
        second.entityKey = entity;

        const auto stored = store->appendFact(second, c.rule);
        // The returned fact and the stored row must agree on this key, so both are checked against
        // it.
        const auto expectedKey = c.quarantined ? c.factKey + ".quarantined" : c.factKey;
        EXPECT_EQ(stored.factKey, expectedKey) << c.name;
        EXPECT_EQ(query("SELECT fact_key FROM fact WHERE id = '" + entity + "b'"),
                  std::vector<std::string>{expectedKey})
            << c.name;
    }
}

// Follows a quarantined value through acceptance: the original row goes away, and a pinned manual
// fact with a new id takes its value under the plain key.
TEST_F(FactsTest, AcceptQuarantinedFactStoresAPinnedManualCopy) {
    store->appendFact(observation("a", FactSource::synced, "2025-01-01T10:00", "150"));
    // 120 is below the stored 150, so this append is quarantined.
    const auto quarantined = store->appendFact(observation("b", FactSource::synced, "2025-01-01T11:00", "120"));
    ASSERT_EQ(quarantined.factKey, "kc.quarantined");
    EXPECT_EQ(store->fetchQuarantinedFacts("p1"), std::vector<FactObservation>{quarantined});

    const auto accepted = store->acceptQuarantinedFact(quarantined);
    EXPECT_TRUE(
        std::regex_match(accepted.id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_NE(accepted.id, quarantined.id);
    EXPECT_EQ(accepted.factKey, "kc");
    EXPECT_EQ(accepted.source, FactSource::manual);
    EXPECT_TRUE(accepted.pinned);
    EXPECT_EQ(accepted.valueJSON, "120");
    EXPECT_TRUE(store->fetchQuarantinedFacts("p1").empty());
    EXPECT_EQ(query("SELECT COUNT(*) FROM fact WHERE id = 'b'"), std::vector<std::string>{"0"});
    // The accepted 120 wins over the 150 that is still stored under kc, because a pin goes before
    // unpinned facts.
    EXPECT_EQ(store->resolvedFact("p1", "boss", "zulrah", "kc")->observation.id, accepted.id);

    // Accepting under an id clash writes nothing, so the quarantined row stays.
    const auto kept = store->appendFact(observation("c", FactSource::synced, "2025-01-01T12:00", "1"));
    // 1 is below both the accepted 120 and the older 150, so this fact is quarantined too.
    ASSERT_EQ(kept.factKey, "kc.quarantined");
    // The trigger refuses inserts but not deletes. If acceptance removed the old row without
    // undoing that after the failed insert, the count below would be 0.
    run("CREATE TRIGGER clash BEFORE INSERT ON fact BEGIN SELECT RAISE(ABORT, 'clash'); END");
    EXPECT_THROW(store->acceptQuarantinedFact(kept), sqlite::SqliteError);
    EXPECT_EQ(query("SELECT COUNT(*) FROM fact WHERE id = 'c'"), std::vector<std::string>{"1"});
}

// Checks the shorthand calls for completions and unlocks, which follow the same rules as a plain
// append: completed may not go from true back to false, while owned may change either way.
TEST_F(FactsTest, CompletionAndUnlockConveniences) {
    const auto first = store->setCompletionFact("p1", "quest", "dragon-slayer", true, at("2025-01-01T10:00:00Z"));
    const auto second = store->setCompletionFact("p1", "quest", "dragon-slayer", false, at("2025-01-01T11:00:00Z"));
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(first.factKey, "completed");
    EXPECT_EQ(second.factKey, "completed.quarantined");
    // A first false has no earlier true to contradict, so it stays under the plain key.
    store->setCompletionFact("p1", "quest", "cooks-assistant", false, at("2025-01-01T10:00:00Z"));
    // Same profile and entity type but another fact key, so this row must not show up among the
    // completions.
    store->appendFact({"other", "p1", "quest", "x", "kc", "1", FactSource::synced, at("2025-01-01T10:00:00Z"), false});

    const auto completions = store->fetchResolvedCompletionFacts("p1", "quest");
    ASSERT_EQ(completions.size(), 2u);
    // The later false is quarantined and therefore ignored, which leaves the first true as the
    // resolved fact.
    EXPECT_EQ(completions.at("dragon-slayer").observation, first);
    EXPECT_EQ(completions.at("cooks-assistant").observation.valueJSON, "false");

    EXPECT_TRUE(store->fetchUnlockFacts("p1").empty());
    store->setUnlockOwned("p1", "fairy-rings", true, at("2025-01-01T10:00:00Z"));
    // The owned key has no monotonic rule, so the later false is stored normally and wins as the
    // newest.
    const auto owned = store->setUnlockOwned("p1", "fairy-rings", false, at("2025-01-01T11:00:00Z"));
    EXPECT_EQ(owned.factKey, "owned");
    EXPECT_EQ(store->fetchUnlockFacts("p1").at("fairy-rings").observation, owned);
}

// Checks the query that reduces the facts of one key to the newest row per pair of source and pin.
// Rows are inserted with SQL to control their ids, times and pins exactly.
TEST_F(FactsTest, NewestPerSourceIsTheNewestOfEachSourceAndPin) {
    // Groups interleaved in time, a tie on time settled by the higher id, and
    // rows of other keys that must not leak in.
    run("INSERT INTO fact (id, profile_id, entity_type, entity_key, fact_key, value_json, source, observed_at, pinned) "
        "VALUES ('a', 'p1', 'boss', 'zulrah', 'kc', '1', 'synced', '2025-01-01T10:00:00.000Z', 0), "
        "('b', 'p1', 'boss', 'zulrah', 'kc', '2', 'manual', '2025-01-01T11:00:00.000Z', 1), "
        "('c', 'p1', 'boss', 'zulrah', 'kc', '3', 'synced', '2025-01-01T12:00:00.000Z', 0), "
        "('d', 'p1', 'boss', 'zulrah', 'kc', '4', 'public', '2025-01-01T09:00:00.000Z', 0), "
        "('f', 'p1', 'boss', 'zulrah', 'kc', '5', 'manual', '2025-01-01T08:00:00.000Z', 0), "
        "('e', 'p1', 'boss', 'zulrah', 'kc', '6', 'manual', '2025-01-01T08:00:00.000Z', 0), "
        "('g', 'p1', 'boss', 'zulrah', 'kc', '7', 'manual', '2025-01-01T07:00:00.000Z', 1), "
        "('h', 'p1', 'boss', 'zulrah', 'kc', '8', 'synced', '2025-01-01T11:30:00.000Z', 1), "
        "('x1', 'p1', 'boss', 'zulrah', 'kc.quarantined', '9', 'synced', '2025-01-02T00:00:00.000Z', 0), "
        "('x2', 'p1', 'boss', 'vorkath', 'kc', '9', 'unknown', '2025-01-02T00:00:00.000Z', 0)");
    // Calls the row-level query inside a queue read and keeps the ids in the order returned, so
    // the comparisons below cover order as well as content.
    const auto ids = [&] {
        return store->queue().read([](sqlite::Connection& db) {
            std::vector<std::string> found;
            for (const auto& fact : FactRows::fetchNewestPerSource(db, "p1", "boss", "zulrah", "kc")) {
                found.push_back(fact.id);
            }
            return found;
        });
    };
    // Ordered by source, then pin.
    EXPECT_EQ(ids(), (std::vector<std::string>{"f", "b", "d", "c", "h"}));

    // A pin stored as text is its own group, as the stored value says.
    run("PRAGMA ignore_check_constraints = ON;"
        "INSERT INTO fact VALUES ('t', 'p1', 'boss', 'zulrah', 'kc', '10', 'manual', '2025-01-01T06:00:00.000Z', "
        "'yes')");
    // SQLite sorts text after integers, so t comes after the manual groups with pins 0 and 1. It
    // appears although b is newer, because 'yes' is not the same group as 1.
    EXPECT_EQ(ids(), (std::vector<std::string>{"f", "b", "t", "d", "c", "h"}));
}

// Each boss's kill count is its highest whole-number value, never below 0;
// text SQLite reads leniently as a larger number ("15 kills", a value past
// the 64-bit range) does not win over the real highest, and other kinds,
// profiles and types stay out.
TEST_F(FactsTest, TheHighestIntegerOfEachEntityIsItsWholeNumberMaximum) {
    // The second profile owns the decoy row o1 inserted further down.
    addProfile("p2");
    // An empty expected value means the entity must be missing from the result, not present with
    // 0. The "negative only" case differs from that: -3 is a readable whole number, so the entity
    // appears, raised to 0. Names and values are pasted into the SQL between single quotes, so
    // neither may contain one.
    const struct {
        const char* name;
        std::vector<std::string> values;
        std::optional<std::int64_t> expected;
    } cases[] = {
        {"highest of many", {"3", "12", "9", "11"}, 12},
        {"quoted number skipped", {"12", "\"13\"", "11"}, 12},
        {"lenient reading loses", {"12", "15 kills", "1e9"}, 12},
        {"past the range loses", {"12", "99999999999999999999"}, 12},
        {"signs and zeros", {"+4", "-7", "007"}, 7},
        {"negative only", {"-3"}, 0},
        {"nothing readable", {"1.5", "null"}, std::nullopt},
    };
    // Counts across the cases, not within one, so that the ids r0, r1 and so on stay unique in the
    // table.
    int row = 0;
    std::map<std::string, std::int64_t> expected;
    for (const auto& c : cases) {
        for (const auto& value : c.values) {
            run("INSERT INTO fact (id, profile_id, entity_type, entity_key, fact_key, value_json, source, observed_at) "
                "VALUES ('r" +
                std::to_string(row++) + "', 'p1', 'boss', '" + c.name + "', 'kc', '" + value +
                "', 'synced', '2025-01-01T10:00:00.000Z')");
        }
        if (c.expected) {
            expected[c.name] = *c.expected;
        }
    }
    // Each decoy differs from "highest of many" in one column: profile, fact key or entity type.
    // Their values of 500, 400 and 300 all exceed the expected 12, so a dropped filter would show.
    run("INSERT INTO fact (id, profile_id, entity_type, entity_key, fact_key, value_json, source, observed_at) VALUES "
        "('o1', 'p2', 'boss', 'highest of many', 'kc', '500', 'synced', '2025-01-01T10:00:00.000Z'), "
        "('o2', 'p1', 'boss', 'highest of many', 'kc.quarantined', '400', 'synced', '2025-01-01T10:00:00.000Z'), "
        "('o3', 'p1', 'skill', 'highest of many', 'kc', '300', 'synced', '2025-01-01T10:00:00.000Z')");
    // Comparing the whole map also catches an entity that should have been left out.
    EXPECT_EQ(store->fetchHighestIntegerFactPerEntity("p1", "boss", "kc"), expected);
}

// A stored row that cannot be decoded raises an error instead of being skipped, both when facts
// are fetched and when an append has to look at earlier ones.
TEST_F(FactsTest, UnreadableRowsFailTheFetch) {
    // 'rumour' is not a known source. Check constraints are switched off so that the row can be
    // inserted.
    run("PRAGMA ignore_check_constraints = ON;"
        "INSERT INTO fact VALUES ('x', 'p1', 'boss', 'zulrah', 'kc', '1', 'rumour', '2025-01-01T12:00:00.000Z', 0)");
    EXPECT_THROW(store->fetchFacts("p1", "boss", "zulrah", "kc"), PlayerDatabaseError);
    run("DELETE FROM fact; INSERT INTO fact VALUES ('x', 'p1', 'boss', 'zulrah', 'kc', '1', 'public', 'yesterday', 0)");
    try {
        // The append fails on the stored date, not on its own valid fact, because judging the new
        // kc value means reading the facts already there.
        store->appendFact(observation("y", FactSource::synced, "2025-01-01T13:00", "1"));
        FAIL();
    } catch (const PlayerDatabaseError& error) {
        EXPECT_EQ(error, PlayerDatabaseError::invalidStoredDate("yesterday"));
    }
    // One row means the failed append wrote nothing: what remains is the bad row.
    EXPECT_EQ(query("SELECT COUNT(*) FROM fact"), std::vector<std::string>{"1"});
    // Deleting an id that does not exist is not an error.
    store->deleteFact("unknown");
}

}  // namespace
}  // namespace orvane
