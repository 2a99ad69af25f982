/*
 * Checks the quest and training rules entirely in memory, with no pack or folder. Authored
 * supplements are parsed from JSON and merged into the requirements a data set already has, then
 * quest lists are tested for demanding quests without requirements and for unknown prerequisites.
 * The last test asks that each requested skill has a training method. The rule functions return a
 * list of problems, while malformed supplement JSON throws.
 */
#include <gtest/gtest.h>

#include "QuestContentRules.h"
#include "QuestRequirementTables.h"
#include "TrainingMethodTables.h"
#include "foundation/Json.h"

namespace orvane {
namespace {

using contentbuild::mergedQuestRequirements;
using contentbuild::QuestContentRules;
using contentbuild::readQuestRequirementSupplements;

TEST(QuestRequirementSupplements, AddReplaceAndMarkUnlisted) {
    const auto supplements = readQuestRequirementSupplements(Json::parse(R"({
        "quests": {
            "Dragon Slayer I": {"quest_points": 32},
            "Land of the Goblins": {"skills": {"Runecrafting": 20, "Agility": 38},
                                    "quests": ["Fishing Contest", "Another Slice of H.A.M."]},
            "Recipe for Disaster": {"quests_replace": ["Recipe for Disaster - Culinaromancer"]}
        },
        "unlisted": ["The Final Dawn"]})"));
    // Three entries under "quests" plus one unlisted name, all kept in the same map.
    ASSERT_EQ(supplements.size(), 4U);

    // Added to what the data set has; a higher authored level wins; hiscore skill names.
    auto goblins = mergedQuestRequirements({{"Agility", 30}, {"Herblore", 48}}, {"fishing-contest"},
                                           &supplements.at("Land of the Goblins"));
    // Agility is 30 in the data and 38 in the supplement, so 38 wins. Herblore comes from the data
    // alone, and the authored "Runecrafting" is stored as "Runecraft".
    EXPECT_EQ(goblins.skills, (std::map<std::string, std::int64_t>{{"Agility", 38}, {"Herblore", 48}, {"Runecraft", 20}}));
    // Authored names become slugs before they are joined to the data's list, so "Fishing Contest"
    // matches the existing entry and is not repeated. Each run of dots and spaces in "Another
    // Slice of H.A.M." becomes one hyphen, with none at the end.
    EXPECT_EQ(goblins.quests, (std::vector<std::string>{"fishing-contest", "another-slice-of-h-a-m"}));
    EXPECT_TRUE(goblins.listed);
    EXPECT_EQ(goblins.questPoints, std::nullopt);

    const auto dragon = mergedQuestRequirements({}, {}, &supplements.at("Dragon Slayer I"));
    EXPECT_EQ(dragon.questPoints, 32);
    const auto rfd =
        mergedQuestRequirements({}, {"recipe-for-disaster-defeating-the-culinaromancer"}, &supplements.at("Recipe for Disaster"));
    // With "quests_replace" the slug from the data is dropped, not added to.
    EXPECT_EQ(rfd.quests, std::vector<std::string>{"recipe-for-disaster-culinaromancer"});
    EXPECT_FALSE(mergedQuestRequirements({}, {}, &supplements.at("The Final Dawn")).listed);
    // A null pointer means there is no supplement, and the data's requirements come back
    // unchanged.
    EXPECT_EQ(mergedQuestRequirements({{"Attack", 1}}, {"a"}, nullptr), ContentRequirements({{"Attack", 1}}, {"a"}));

    // A misspelled key, an unknown skill name and a missing "unlisted" list. Each must throw, or a
    // typing slip would silently lose a requirement.
    for (const char* malformed : {R"({"quests": {"X": {"skils": {}}}, "unlisted": []})",
                                  R"({"quests": {"X": {"skills": {"Sorcery": 5}}}, "unlisted": []})",
                                  R"({"quests": {}})"}) {
        EXPECT_ANY_THROW(readQuestRequirementSupplements(Json::parse(malformed))) << malformed;
    }
}

GameQuest ruleQuest(std::string slug, std::optional<std::string> difficulty, ContentRequirements requirements = {}) {
    GameQuest quest;
    quest.slug = std::move(slug);
    quest.difficulty = std::move(difficulty);
    quest.requirements = std::move(requirements);
    return quest;
}

TEST(QuestContentRules, NoDemandingQuestIsOpenToANewAccountAndEveryPrerequisiteExists) {
    ContentRequirements points;
    points.questPoints = 32;
    ContentRequirements unlisted;
    unlisted.listed = false;
    // Each demanding quest passes for a different reason: quest points, a prerequisite, being
    // marked unlisted, or a skill level. The Novice quest needs none. "dragon-slayer-i" also
    // serves as the prerequisite that must exist and as the quest carrying a point minimum.
    const std::vector<GameQuest> sound{ruleQuest("cooks-assistant", "Novice"),
                                       ruleQuest("dragon-slayer-i", "Experienced", points),
                                       ruleQuest("legends-quest", "Master", ContentRequirements({}, {"dragon-slayer-i"})),
                                       ruleQuest("the-final-dawn", "Master", unlisted),
                                       ruleQuest("song", "Grandmaster", ContentRequirements({{"Agility", 70}}))};
    EXPECT_TRUE(QuestContentRules::problems(sound).empty());

    auto faulty = sound;
    faulty.push_back(ruleQuest("beneath-cursed-sands", "Master"));
    faulty.push_back(ruleQuest("x", "Novice", ContentRequirements({}, {"nowhere"})));
    // The sound quests add nothing, so only the two appended ones are reported, in list order.
    EXPECT_EQ(QuestContentRules::problems(faulty),
              (std::vector<std::string>{
                  "Quest beneath-cursed-sands: a Master quest a new account could start (no requirements listed)",
                  "Quest x: requires nowhere, which is not a quest"}));

    // This rule looks at the list as a whole: the quest is fine by itself, but at least one quest
    // must carry a point minimum.
    EXPECT_EQ(QuestContentRules::problems({ruleQuest("cooks-assistant", "Novice")}),
              std::vector<std::string>{"No quest carries a quest-point minimum"});
}

TEST(TrainingMethodContentRules, EverySkillAskedForHasAMethod) {
    GameTrainingMethod attack;
    attack.skill = "Attack";
    GameTrainingMethod farming;
    farming.skill = "Farming";
    EXPECT_TRUE(contentbuild::TrainingMethodContentRules::problems({attack, farming}, {"Attack", "Farming"}).empty());
    // Missing skills are reported in the order they were asked for, and Farming is left out
    // because it has a method.
    EXPECT_EQ(contentbuild::TrainingMethodContentRules::problems({farming}, {"Attack", "Farming", "Hitpoints"}),
              (std::vector<std::string>{"No training methods for Attack", "No training methods for Hitpoints"}));
}

}  // namespace
}  // namespace orvane
