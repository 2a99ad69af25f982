/*
 * Feeds Dink payloads into a store and checks the rows derived from them: facts, personal bests,
 * loot and deaths. A test ingests at chosen offsets from one base time, then reads the result
 * through the store's fetch calls or through raw SQL. Events for the player Iron Man belong to
 * profile p1; another player name gives rows without an owner. Where a state can't be reached by
 * ingesting, the test writes it straight into the table first.
 */
#include <gmock/gmock.h>

#include "foundation/JsonDecodingError.h"
#include "storage/player/EventStoreTest.h"
#include "storage/player/LootRows.h"

namespace orvane {
namespace {

using testing::EventStoreTest;

class DerivedWritesTest : public EventStoreTest {
protected:
    // Flattens each fact to type/key/fact=value/source, so that the whole table fits one
    // expectation. The rowid tie-break matters: facts of the same instant, such as the two at
    // recent(0) in the first test, come out in the order they were stored.
    std::vector<std::string> facts() {
        return query(
            "SELECT entity_type || '/' || entity_key || '/' || fact_key || '=' || value_json || '/' || source "
            "FROM fact ORDER BY observed_at, rowid");
    }
};

TEST_F(DerivedWritesTest, PersonalBestOncePerInstant) {
    const auto pb = R"({"boss":"Zulrah","count":10,"time":"PT1M5S","isPersonalBest":true})";
    const auto first = ingest(dink("KILL_COUNT", pb, "a"), recent(0));
    // Same instant as the event before it. Its count 11 still becomes a fact, but its faster 61
    // seconds add no second best: the one row keeps the first 65.0.
    ingest(dink("KILL_COUNT", R"({"boss":"Zulrah","count":11,"time":"PT1M1S","isPersonalBest":true})", "b"), recent(0));
    // Flagged as a best but without a time, so it yields a kc fact and no best.
    ingest(dink("KILL_COUNT", R"({"boss":"Zulrah","count":12,"isPersonalBest":true})", "c"), recent(10));
    EXPECT_THAT(facts(), ::testing::ElementsAre("boss/zulrah/kc=10/synced", "boss/zulrah/kc=11/synced",
                                                "boss/zulrah/kc=12/synced"));
    const auto bests = store->fetchPersonalBests("p1", std::string("zulrah"));
    ASSERT_EQ(bests.size(), 1U);
    EXPECT_EQ(bests[0], (PersonalBestRecord{"p1", "zulrah", 65.0, first.receivedAt}));
    // The lookup compares the stored key as it is, so the display spelling finds nothing.
    EXPECT_TRUE(store->fetchPersonalBests("p1", std::string("Zulrah")).empty());
}

TEST_F(DerivedWritesTest, FactsFollowTheirRules) {
    ingest(dink("KILL_COUNT", R"({"boss":"Zulrah","count":10})", "a"), recent(0));
    // 9 is below the 10 already held, so it is filed under kc.quarantined instead of kc.
    ingest(dink("KILL_COUNT", R"({"boss":"Zulrah","count":9})", "b"), recent(1));
    ingest(dink("PET", R"({"petName":"Pet snakeling"})", "c"), recent(2));
    const auto list = facts();
    EXPECT_EQ(list.at(1), "boss/zulrah/kc.quarantined=9/synced");
    EXPECT_THAT(list, ::testing::Contains("pet/pet-snakeling/owned=true/synced"));
}

TEST_F(DerivedWritesTest, PinnedValueDecidesQuarantineWhateverItsAge) {
    // An old pinned 50 wins over newer reported values, so 55 is kept and 40 quarantined.
    run("INSERT INTO fact (id, profile_id, entity_type, entity_key, fact_key, value_json, source, observed_at, pinned) "
        "VALUES ('m', 'p1', 'boss', 'zulrah', 'kc', '50', 'manual', '2020-01-01T00:00:00.000Z', 1), "
        "('s1', 'p1', 'boss', 'zulrah', 'kc', '60', 'synced', '2021-01-01T00:00:00.000Z', 0), "
        "('s2', 'p1', 'boss', 'zulrah', 'kc', '70', 'synced', '2022-01-01T00:00:00.000Z', 0)");
    ingest(dink("KILL_COUNT", R"({"boss":"Zulrah","count":55})", "a"), recent(0));
    ingest(dink("KILL_COUNT", R"({"boss":"Zulrah","count":40})", "b"), recent(1));
    EXPECT_THAT(facts(), ::testing::ElementsAre("boss/zulrah/kc=50/manual", "boss/zulrah/kc=60/synced",
                                                "boss/zulrah/kc=70/synced", "boss/zulrah/kc=55/synced",
                                                "boss/zulrah/kc.quarantined=40/synced"));
    // With the pin, 54 would pass because it is above 50. Without it the synced values decide, and
    // 54 is below 55, 60 and 70 alike.
    run("UPDATE fact SET pinned = 0 WHERE id = 'm'");
    ingest(dink("KILL_COUNT", R"({"boss":"Zulrah","count":54})", "c"), recent(2));
    EXPECT_EQ(facts().back(), "boss/zulrah/kc.quarantined=54/synced");
}

TEST_F(DerivedWritesTest, LootAndDeathRows) {
    const auto loot =
        ingest(dink("LOOT", R"({"source":"Goblin","items":[{"id":526,"name":"Bones","quantity":1}]})", "l"), recent(0));
    const auto death = ingest(dink("DEATH", R"({"killerName":"Goblin","valueLost":5})", "d"), recent(5));
    const auto session = store->fetchSessions("p1").at(0).session.id;

    const auto lootRows = store->fetchLoot("p1", 10);
    ASSERT_EQ(lootRows.size(), 1U);
    EXPECT_EQ(lootRows[0].eventID, loot.id);
    EXPECT_EQ(lootRows[0].sessionID, session);
    EXPECT_EQ(lootRows[0].npcName, "Goblin");
    // The payload gives only id, name and quantity, so the fourth member stays empty.
    EXPECT_EQ(lootRows[0].items, (std::vector<DerivedLootItem>{{526, "Bones", 1, std::nullopt}}));
    EXPECT_EQ(lootRows[0].at, loot.receivedAt);
    const auto deaths = store->fetchDeaths("p1", 10);
    ASSERT_EQ(deaths.size(), 1U);
    EXPECT_EQ(deaths[0],
              (DeathRecord{deaths[0].id, death.id, "p1", session, "Goblin", std::nullopt, 5, death.receivedAt}));
    // SQLite reads a negative LIMIT as no limit at all, so a negative value must not reach the SQL
    // unchanged.
    EXPECT_TRUE(store->fetchLoot("p1", -1).empty());
    EXPECT_TRUE(store->fetchDeaths("p1", -1).empty());

    // Without a profile: rows with no profile or session, never listed.
    ingest(dink("LOOT", R"({"source":"Imp","items":[{"name":"Ashes","quantity":1}]})", "x", "Stranger"), recent(6));
    // An item without an id is written without that key, not with a null.
    EXPECT_EQ(query("SELECT items_json FROM loot WHERE profile_id IS NULL AND session_id IS NULL"),
              std::vector<std::string>{R"([{"name":"Ashes","quantity":1}])"});
    EXPECT_EQ(LootRows::encodeItemsJSON({}), "[]");
    EXPECT_EQ(store->fetchLoot("p1", 10).size(), 1U);

    // Cut-off JSON in one row makes the whole fetch throw; the row is not skipped.
    run("UPDATE loot SET items_json = '{' WHERE event_id = '" + loot.id + "'");
    EXPECT_THROW(store->fetchLoot("p1", 10), JsonDecodingError);
}

}  // namespace
}  // namespace orvane
