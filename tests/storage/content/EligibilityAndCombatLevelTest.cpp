/*
 * Checks the rules that decide whether a player meets content requirements, and the combat level
 * worked out from hiscore skills. The evaluator takes requirements, optional levels, completed and
 * tracked quests and optional quest points, and answers eligible, missing with reasons, or unknown
 * when the data cannot settle it. These tests use plain values and need no content pack.
 */
#include <gtest/gtest.h>

#include "features/audit/CombatLevelCalculator.h"
#include "features/audit/EligibilityEvaluator.h"
#include "foundation/Json.h"

namespace orvane {
namespace {

using Levels = std::optional<std::map<std::string, std::int64_t>>;

// A quest counts as missing when it is tracked but not completed. If it is not tracked either,
// nothing is known about it and the answer is unknown.
TEST(EligibilityEvaluator, JudgesSkillsAndQuests) {
    struct Case {
        const char* name;
        ContentRequirements requirements;
        Levels levels;
        std::set<std::string> completed;
        std::set<std::string> tracked;
        EligibilityState expected;
    };
    // Levels{std::in_place} holds an empty map, which differs from nullopt, where no levels exist
    // at all. With nullopt and a required skill the answer is unknown even though quest q is
    // clearly incomplete. With levels present, one proven shortfall wins over a skill that has no
    // entry: Agility 1 of 70 is reported and the unknown Magic is not. Skill names must match
    // exactly, so "agility" does not satisfy "Agility".
    const Case cases[] = {
        {"nothing required", {}, std::nullopt, {}, {}, EligibilityState::eligible()},
        {"skill without levels", {{{"Agility", 70}}, {"q"}}, std::nullopt, {}, {"q"}, EligibilityState::unknown()},
        {"untracked quest", {{}, {"q"}}, std::nullopt, {}, {}, EligibilityState::unknown()},
        {"tracked incomplete quest", {{}, {"q"}}, std::nullopt, {}, {"q"}, EligibilityState::missing({"Quest: q"})},
        {"completed quest", {{}, {"q"}}, Levels{std::in_place}, {"q"}, {"q"}, EligibilityState::eligible()},
        {"level exactly met", {{{"Agility", 70}}, {}}, Levels{{{"Agility", 70}}}, {}, {}, EligibilityState::eligible()},
        {"level one short",
         {{{"Agility", 70}}, {}},
         Levels{{{"Agility", 69}}},
         {},
         {},
         EligibilityState::missing({"Agility 70 (have 69)"})},
        {"key case differs", {{{"Agility", 70}}, {}}, Levels{{{"agility", 99}}}, {}, {}, EligibilityState::unknown()},
        {"empty levels", {{{"Agility", 70}}, {}}, Levels{std::in_place}, {}, {}, EligibilityState::unknown()},
        {"skills before quests, each sorted",
         {{{"Herblore", 80}, {"Agility", 70}}, {"z-quest", "a-quest"}},
         Levels{{{"Herblore", 1}, {"Agility", 1}}},
         {},
         {"a-quest", "z-quest"},
         EligibilityState::missing(
             {"Agility 70 (have 1)", "Herblore 80 (have 1)", "Quest: a-quest", "Quest: z-quest"})},
        {"missing wins over unknown",
         {{{"Agility", 70}, {"Magic", 50}}, {}},
         Levels{{{"Agility", 1}}},
         {},
         {},
         EligibilityState::missing({"Agility 70 (have 1)"})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EligibilityEvaluator::evaluate(c.requirements, c.levels, c.completed, c.tracked), c.expected)
            << c.name;
    }
}

// Requirements marked as not listed stay unknown even with 300 points and nothing else demanded,
// since an empty list there does not mean that nothing is needed.
TEST(EligibilityEvaluator, JudgesQuestPointsAndNeverPassesUnlistedRequirements) {
    ContentRequirements points;
    points.questPoints = 32;
    ContentRequirements unlisted;
    unlisted.listed = false;
    struct Case {
        const char* name;
        // A reference, so points and unlisted must outlive the table and keep their values while
        // it is in use.
        const ContentRequirements& requirements;
        std::optional<std::int64_t> earned;
        EligibilityState expected;
    };
    const Case cases[] = {
        {"enough quest points", points, 32, EligibilityState::eligible()},
        {"too few quest points", points, 12, EligibilityState::missing({"Quest points 32 (have 12)"})},
        {"quest points unknown", points, std::nullopt, EligibilityState::unknown()},
        {"requirements not listed", unlisted, 300, EligibilityState::unknown()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EligibilityEvaluator::evaluate(c.requirements, Levels{std::in_place}, {}, {}, c.earned), c.expected)
            << c.name;
    }

    GameQuest first;
    first.slug = "a";
    first.questPoints = 5;
    GameQuest second;
    second.slug = "b";
    second.questPoints = 2;
    // Points are summed over the quests whose slug is completed. The slug "other" belongs to no
    // quest in the list and adds nothing, so the full sum is 5 + 2 = 7.
    EXPECT_EQ(EligibilityEvaluator::questPointsEarned({first, second}, {"a"}), 5);
    EXPECT_EQ(EligibilityEvaluator::questPointsEarned({first, second}, {"a", "b", "other"}), 7);

    // Older packs without either key read as before; new ones round-trip.
    EXPECT_EQ(ContentRequirements::fromJson(Json::parse(R"({"skills":{},"quests":[]})")), ContentRequirements{});
    ContentRequirements both;
    both.questPoints = 175;
    both.listed = false;
    EXPECT_EQ(ContentRequirements::fromJson(both.toJson()), both);
}

// The names use mixed case on purpose, so a calculator that compared them exactly would find
// skills absent. Cooking at 99 is added to show that a skill outside combat does not raise the
// level.
std::vector<HiscoreSkill> skills(std::int64_t attack, std::int64_t strength, std::int64_t defence,
                                 std::int64_t hitpoints, std::int64_t ranged, std::int64_t prayer, std::int64_t magic) {
    return {{"Attack", {}, attack, 0},       {"strength", {}, strength, 0}, {"DEFENCE", {}, defence, 0},
            {"Hitpoints", {}, hitpoints, 0}, {"Ranged", {}, ranged, 0},     {"Prayer", {}, prayer, 0},
            {"Magic", {}, magic, 0},         {"Cooking", {}, 99, 0}};
}

TEST(CombatLevelCalculator, FollowsTheGameFormula) {
    EXPECT_EQ(CombatLevelCalculator::level(skills(1, 1, 1, 10, 1, 1, 1)), 3);
    EXPECT_EQ(CombatLevelCalculator::level(skills(99, 99, 99, 99, 99, 99, 99)), 126);
    // Worked through: a quarter of 60 + 60 + 21, where 21 is half the prayer level rounded down,
    // is 35.25. Adding 0.325 times 120 for attack and strength gives 74.25, which rounds down to
    // 74.
    EXPECT_EQ(CombatLevelCalculator::level(skills(60, 60, 60, 60, 1, 43, 1)), 74);
    // Ranged and magic mirror each other. Half as much again of 99 is 148 after rounding down,
    // times 0.325 is 48.1, and the base of 2.75 brings it to 50.85, so 50.
    EXPECT_EQ(CombatLevelCalculator::level(skills(1, 1, 1, 10, 99, 1, 1)), 50);
    EXPECT_EQ(CombatLevelCalculator::level(skills(1, 1, 1, 10, 1, 1, 99)), 50);
}

TEST(CombatLevelCalculator, NeedsAllSevenCombatSkills) {
    auto withoutMagic = skills(99, 99, 99, 99, 99, 99, 99);
    // A skill that is absent gives no level at all, instead of being counted as level 1.
    std::erase_if(withoutMagic, [](const HiscoreSkill& skill) { return skill.name == "Magic"; });
    EXPECT_FALSE(CombatLevelCalculator::level(withoutMagic).has_value());
    EXPECT_FALSE(CombatLevelCalculator::level({}).has_value());
}

}  // namespace
}  // namespace orvane
