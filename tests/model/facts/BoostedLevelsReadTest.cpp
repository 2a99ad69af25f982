#include <gtest/gtest.h>

#include "model/facts/FactMapFolding.h"
#include "storage/player/PlayerStoreTest.h"

namespace orvane {
namespace {

class BoostedLevelsReadTest : public testing::PlayerStoreTest {
protected:
    BoostedLevelsReadTest() { addProfile(); }
};

// The boosted-level fold reads only each skill's newest integer reading; it
// must come out as the fold over every reading does.
TEST_F(BoostedLevelsReadTest, NewestIntegerPerSkillFoldsAsTheWholeHistory) {
    // A tie on time settled by the higher id, a newest reading that is no
    // number (an older one decides), a skill with no number at all, and rows
    // of other keys and types that must not leak in.
    run("INSERT INTO fact (id, profile_id, entity_type, entity_key, fact_key, value_json, source, observed_at, pinned) "
        "VALUES ('a', 'p1', 'skill', 'attack', 'level', '60', 'synced', '2025-01-01T10:00:00.000Z', 0), "
        "('b', 'p1', 'skill', 'attack', 'level', '61', 'synced', '2025-01-01T11:00:00.000Z', 0), "
        "('c', 'p1', 'skill', 'attack', 'level', '62', 'manual', '2025-01-01T11:00:00.000Z', 0), "
        "('d', 'p1', 'skill', 'magic', 'level', '80', 'synced', '2025-01-01T10:00:00.000Z', 0), "
        "('e', 'p1', 'skill', 'magic', 'level', '\"high\"', 'synced', '2025-01-01T12:00:00.000Z', 0), "
        "('f', 'p1', 'skill', 'ranged', 'level', 'null', 'synced', '2025-01-01T12:00:00.000Z', 0), "
        "('g', 'p1', 'skill', 'attack', 'boosted_level', '70', 'synced', '2025-01-01T12:00:00.000Z', 0), "
        "('h', 'p1', 'skill', 'magic', 'boosted_level', '90', 'synced', '2025-01-01T09:00:00.000Z', 0), "
        "('i', 'p1', 'skill', 'magic', 'boosted_level', '79', 'synced', '2025-01-01T13:00:00.000Z', 0), "
        "('j', 'p1', 'boss', 'attack', 'level', '99', 'synced', '2025-01-02T00:00:00.000Z', 0), "
        "('k', 'p1', 'skill', 'attack', 'level.quarantined', '1', 'synced', '2025-01-02T00:00:00.000Z', 0)");
    const auto newest = [&](const std::string& key) {
        return store->fetchNewestIntegerFactsForEntityType("p1", "skill", key);
    };
    std::vector<std::string> ids;
    for (const auto& fact : newest("level")) {
        ids.push_back(fact.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"c", "d"}));
    const auto whole = FactMapFolding::boostedLevels(store->fetchFactsForEntityType("p1", "skill", "level"),
                                                     store->fetchFactsForEntityType("p1", "skill", "boosted_level"));
    EXPECT_EQ(FactMapFolding::boostedLevels(newest("level"), newest("boosted_level")), whole);
    EXPECT_EQ(whole, (std::map<std::string, std::int64_t>{{"attack", 70}}));
}

}  // namespace
}  // namespace orvane
