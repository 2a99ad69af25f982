/*
 * Checks when a template milestone counts as met by what is known of a player, how two sources of
 * kill counts become one, and that requirements survive a trip through JSON. The evaluator cases
 * write requirements as JSON text, which is parsed into a milestone and judged against the Player
 * fixture. Each test makes its own player, so clearing a container in one test does not affect
 * another.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>


#include "features/goals/GoalTemplateEvaluator.h"
#include "features/goals/GoalTestValues.h"
#include "foundation/Json.h"
#include "records/goals/GameLadderStep.h"

namespace orvane {
namespace {

using namespace testing;
using Requirements = GoalTemplateMilestoneRequirements;

// Only the requirements vary; the other fields are fixed filler. Keys left out of the JSON are
// accepted, which lets each case name just the requirement it is about.
GameGoalTemplateMilestone milestone(const char* requirementsJSON) {
    return {"fire-cape-1", "fire-cape", 1, "Ready", "", Requirements::fromJson(Json::parse(requirementsJSON))};
}

// The player: Attack 70 on the hiscores, 15 Zulrah kills there and 12 synced,
// one quest done, one unlock owned, one item logged.
struct Player {
    HiscoreSnapshot snapshot = snapshotAt(utc(2024, 5, 1), 737'627, 70, 15);
    // Only Zulrah has a hiscores activity name. Obor has none, so its count can come from the
    // synced map alone.
    std::vector<GameBoss> bosses = {{"zulrah", "Zulrah", "Zulrah", std::nullopt, std::nullopt, "", std::nullopt},
                                    {"obor", "Obor", std::nullopt, std::nullopt, std::nullopt, "", std::nullopt}};
    BossKillCountResolver::SyncedCounts synced = {{"zulrah", 12}, {"obor", 3}};
    // A false flag and a missing key are different inputs with the same outcome: "infernal-cape"
    // is false, "pet-rock" is absent, and neither is met.
    GoalTemplateEvaluator::Flags unlocks = {{"fairy-rings", true}, {"rigour", false}};
    GoalTemplateEvaluator::Flags items = {{"fire-cape", true}, {"infernal-cape", false}};
    // The transparent comparator lets the set be searched by string view without building a
    // string.
    std::set<std::string, std::less<>> quests = {"dragon-slayer-i"};

    bool meets(const char* requirementsJSON, bool withSnapshot = true) const {
        return GoalTemplateEvaluator::isComplete(milestone(requirementsJSON), withSnapshot ? &snapshot : nullptr,
                                                 bosses, synced, unlocks, items, quests);
    }
};

TEST(GoalTemplateEvaluator, EveryRequirementMustBeKnownToHold) {
    const Player player;
    struct Case {
        const char* requirements;
        bool met;
    };
    // Empty requirements are never met, so a milestone with nothing to check does not complete
    // itself. A manual flag blocks completion even where the skill holds, as with Attack 70
    // against 60. An unknown level or kill count passes only a demand of 0: Herblore 0 and vorkath
    // 0 hold. A boss fact without a count passes for obor at 3 and fails for vorkath. Each kind
    // looks in its own map, so "fire-cape" is no unlock, and an unknown or differently cased kind
    // fails instead of being skipped.
    const Case cases[] = {
        {R"({})", false},
        {R"({"skills": {}, "quests": [], "facts": []})", false},
        {R"({"skills": {"Attack": 70}})", true},
        {R"({"skills": {"Attack": 71}})", false},
        {R"({"skills": {"attack": 1}})", false},
        {R"({"skills": {"Attack": 60}, "manual": true})", false},
        {R"({"skills": {"Herblore": 0}})", true},
        {R"({"quests": ["dragon-slayer-i"]})", true},
        {R"({"quests": ["dragon-slayer-ii"]})", false},
        {R"({"facts": [{"kind": "item", "slug": "fire-cape"}]})", true},
        {R"({"facts": [{"kind": "item", "slug": "infernal-cape"}]})", false},
        {R"({"facts": [{"kind": "item", "slug": "pet-rock"}]})", false},
        {R"({"facts": [{"kind": "unlock", "slug": "fairy-rings"}]})", true},
        {R"({"facts": [{"kind": "unlock", "slug": "rigour"}]})", false},
        {R"({"facts": [{"kind": "unlock", "slug": "fire-cape"}]})", false},
        {R"({"facts": [{"kind": "boss-kc", "slug": "zulrah", "count": 15}]})", true},
        {R"({"facts": [{"kind": "boss-kc", "slug": "zulrah", "count": 16}]})", false},
        {R"({"facts": [{"kind": "boss-kc", "slug": "obor"}]})", true},
        {R"({"facts": [{"kind": "boss-kc", "slug": "vorkath"}]})", false},
        {R"({"facts": [{"kind": "boss-kc", "slug": "vorkath", "count": 0}]})", true},
        {R"({"facts": [{"kind": "Item", "slug": "fire-cape"}]})", false},
        {R"({"facts": [{"kind": "pet", "slug": "fire-cape"}]})", false},
        {R"({"skills": {"Attack": 70}, "facts": [{"kind": "item", "slug": "fire-cape"}, {"kind": "unlock", "slug": "rigour"}]})",
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(player.meets(c.requirements), c.met) << c.requirements;
    }
}

TEST(GoalTemplateEvaluator, MissingDataCountsAsNotMet) {
    Player player;
    EXPECT_TRUE(player.meets(R"({"skills": {"Attack": 0}})", false)) << "level 0 holds without a snapshot";
    EXPECT_FALSE(player.meets(R"({"skills": {"Attack": 1}})", false));
    EXPECT_TRUE(player.meets(R"({"facts": [{"kind": "boss-kc", "slug": "zulrah", "count": 12}]})", false))
        << "the synced count alone";
    // The same quest and item requirements hold for the full player, so only the emptied container
    // can turn the result.
    player.quests.clear();
    EXPECT_FALSE(player.meets(R"({"quests": ["dragon-slayer-i"]})"));
    player.items.clear();
    EXPECT_FALSE(player.meets(R"({"facts": [{"kind": "item", "slug": "fire-cape"}]})"));
}

TEST(GoalTemplateEvaluator, BossKillCountTakesTheLargerKnownCount) {
    const Player player;
    // Keeps the boss list fixed so that each call varies only the slug and the two sources. With
    // 15 on the hiscores, a synced 12 loses and a synced 40 wins.
    const auto count = [&](std::string_view slug, const HiscoreSnapshot* snapshot,
                           const BossKillCountResolver::SyncedCounts& synced) {
        return BossKillCountResolver::count(slug, player.bosses, snapshot, synced);
    };
    EXPECT_EQ(count("zulrah", &player.snapshot, player.synced), 15);
    EXPECT_EQ(count("zulrah", &player.snapshot, {{"zulrah", 40}}), 40);
    EXPECT_EQ(count("zulrah", nullptr, player.synced), 12);
    EXPECT_EQ(count("zulrah", &player.snapshot, {}), 15);
    EXPECT_EQ(count("obor", &player.snapshot, {}), std::nullopt) << "no hiscores activity";
    EXPECT_EQ(count("vorkath", &player.snapshot, player.synced), std::nullopt);
    // The result is nullopt, not 0 or -1, so a caller can tell an unknown count from a real one.
    const auto unranked = snapshotAt(utc(2024, 5, 1), 0, 1, -1);
    EXPECT_EQ(count("zulrah", &unranked, {}), std::nullopt) << "an unranked score is no count";
}

TEST(GoalTemplateEvaluator, RequirementsRoundTripThroughTheirJsonForm) {
    const Requirements full{{{"Attack", 70}, {"Prayer", 43}},
                            {"dragon-slayer-i"},
                            {{"boss-kc", "zulrah", 5}, {"item", "fire-cape", std::nullopt}},
                            true};
    const Json encoded = full.toJson();
    EXPECT_EQ(Requirements::fromJson(encoded), full);
    // Facts keep their order, so index 1 is the item. Its absent count is left out as a key, not
    // written as null.
    EXPECT_FALSE(encoded.at("facts").at(1).contains("count"));
    EXPECT_EQ(encoded.at("facts").at(0).at("count"), 5);

    // Encoding writes all four keys even when they are empty, although decoding does not need
    // them.
    const Json empty = Requirements{}.toJson();
    EXPECT_EQ(empty, Json::parse(R"({"skills": {}, "quests": [], "facts": [], "manual": false})"));
    EXPECT_EQ(Requirements::fromJson(empty), Requirements{});
}

TEST(GoalTemplateEvaluator, LadderStepsAreKnownByTheirPlace) {
    // The id comes from the number 10, not from the slug, so moving a step to another place
    // changes its id.
    EXPECT_EQ((GameLadderStep{10, "zulrah", "why", ""}.id()), "10");
}

}  // namespace
}  // namespace orvane
