/*
 * Checks the target picker: which monsters a typed query finds, in what order, and which target is
 * chosen when the pane starts. Both tests share one small list in the pack's order, and the search
 * returns slugs, so the expected values are plain strings.
 */
#include <gtest/gtest.h>

#include "features/dps/DpsTargetSearch.h"

namespace orvane {
namespace {

// A null variant leaves the field unset instead of empty, and a boss is marked by giving it a
// bossSlug, here simply its own slug.
GameMonsterStats searchableMonster(const char* slug, const char* name, const char* variant, bool boss) {
    GameMonsterStats stats;
    stats.slug = slug;
    stats.name = name;
    if (variant != nullptr) {
        stats.variant = variant;
    }
    if (boss) {
        stats.bossSlug = slug;
    }
    return stats;
}

// The pack's order: by name, then variant.
std::vector<GameMonsterStats> searchableMonsters() {
    return {searchableMonster("a-corpse", "A corpse", nullptr, false),
            searchableMonster("dagannoth-prime", "Dagannoth Prime", nullptr, true),
            searchableMonster("kreearra", "Kree'arra", nullptr, true),
            searchableMonster("vorkath-post-quest", "Vorkath", "Post-quest", true),
            searchableMonster("vorkath-quest", "Vorkath", "Quest", true),
            searchableMonster("vorkaths-spawn", "Zombified spawn", "Vorkath", false)};
}

TEST(DpsTargetSearch, TypedWordsBeginWordsOfTheNameOrVariantAndBossesComeFirst) {
    const auto monsters = searchableMonsters();
    struct Case {
        const char* query;
        std::vector<std::string> slugs;
    };
    // Query words may match the name or the variant, as "vork" finds the spawn. The apostrophe in
    // Kree'arra does not split the word, and "ork" fails because it starts inside one.
    const Case cases[] = {
        {"vork", {"vorkath-post-quest", "vorkath-quest", "vorkaths-spawn"}},
        {"vorkath post", {"vorkath-post-quest"}},
        {"kreea", {"kreearra"}},
        {"ork", {}},
        {"", {"dagannoth-prime", "kreearra", "vorkath-post-quest", "vorkath-quest", "a-corpse", "vorkaths-spawn"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DpsTargetSearch::matches(monsters, c.query, 60), c.slugs) << c.query;
    }
    // The limit applies after bosses are moved forward; otherwise "a-corpse", first in the pack,
    // would take a place.
    EXPECT_EQ(DpsTargetSearch::matches(monsters, "", 2), (std::vector<std::string>{"dagannoth-prime", "kreearra"}));
}

TEST(DpsTargetSearch, StartsOnTheLastTargetElseVorkathElseTheFirstBoss) {
    auto monsters = searchableMonsters();
    EXPECT_EQ(DpsTargetSearch::defaultTarget(monsters, "kreearra"), "kreearra");
    EXPECT_EQ(DpsTargetSearch::defaultTarget(monsters, "gone"), "vorkath-post-quest");
    EXPECT_EQ(DpsTargetSearch::defaultTarget(monsters, {}), "vorkath-post-quest");
    // Index 3 is the post-quest Vorkath. The quest form remains, yet the choice falls to the first
    // boss, so the preference is for that one entry and not for the name.
    monsters.erase(monsters.begin() + 3);
    EXPECT_EQ(DpsTargetSearch::defaultTarget(monsters, {}), "dagannoth-prime");
    EXPECT_EQ(DpsTargetSearch::defaultTarget({searchableMonster("a-corpse", "A corpse", nullptr, false)}, {}), "a-corpse");
    EXPECT_EQ(DpsTargetSearch::defaultTarget({}, {}), "");
}

}  // namespace
}  // namespace orvane
