/*
 * Checks goal templates at two levels: through a real pack built from replaced JSON, and by
 * calling GoalTemplateContentCheck on hand-made structs. The helpers templates and milestone
 * assemble the JSON, GoalTemplatePack writes it beside a small public data folder, and problems()
 * builds, reads back and checks. Clashing milestone ids already make the build throw, while
 * unknown skills, bosses and fact kinds get through it and come back as a list of problems.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "PackBuild.h"
#include "features/goals/GoalTemplateContentCheck.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Matching is case-sensitive, which the "attack" case below relies on.
const std::set<std::string, std::less<>> skillNames = {"Attack", "Prayer", "Ranged"};

// The authored content with its goal templates replaced, built into a pack
// beside one boss of the public data.
class GoalTemplatePack {
public:
    // Only writes the input files. Nothing is built until build() or problems() is called, so a
    // test can put the throwing step alone inside its try block.
    explicit GoalTemplatePack(const std::string& goalTemplatesJSON) {
        // Without the recursive option, copy takes the files directly in the folder and not the
        // contents of its subfolders.
        std::filesystem::copy(testing::contentFolder(), folder_ / "content");
        std::ofstream(folder_ / "content" / "goal-templates.json", std::ios::trunc) << goalTemplatesJSON;
        std::filesystem::create_directories(folder_ / "data" / "boss");
        // The row spells its slug with an underscore while the templates ask for "tztok-jad", so
        // the tests also depend on the build storing the hyphenated form.
        std::ofstream(folder_ / "data" / "boss" / "boss_join.json") << R"({"rows": [
            {"slug": "tztok_jad", "name": "TzTok-Jad", "hiscores_name": "TzTok-Jad", "combat_level": 702,
             "hitpoints": 250, "wiki_url": "https://oldschool.runescape.wiki/w/TzTok-Jad"}]})";
    }

    void build() const { contentbuild::buildContentPack(folder_ / "data", folder_ / "content", folder_ / "game.db"); }

    // Builds the pack first on each call, so content that the build refuses throws here and gives
    // no list.
    std::vector<std::string> problems() const {
        build();
        const SQLiteGameDatabase db(folder_ / "game.db", SQLiteGameDatabase::supportedSchemaVersion);
        return GoalTemplateContentCheck::problems(db.fetchGoalTemplates(), skillNames, db.fetchBosses());
    }

private:
    testing::TempDirectory folder_;
};

// The first argument goes inside the milestones array of "fire", with commas between entries
// supplied by the caller. The second is appended after that template's closing brace, so it must
// start with its own comma.
std::string templates(const std::string& milestonesOfFire, const std::string& moreTemplates = "") {
    return R"({"templates": [{"slug": "fire", "name": "Fire", "description": "", "wiki_page": "Fire cape",
        "milestones": [)" +
           milestonesOfFire + "]}" + moreTemplates + "]}";
}

// The requirements are pasted in as raw JSON and must be a complete object. All milestones share
// the title "Step", so only their position tells them apart.
std::string milestone(const std::string& requirements) {
    return R"({"title": "Step", "description": "", "requirements": )" + requirements + "}";
}

TEST(GoalTemplateContent, AuthoredTemplatesPassTheChecks) {
    const GoalTemplatePack pack(templates(milestone(R"({"skills": {"Ranged": 70}})") + "," +
                                          milestone(R"({"facts": [{"kind": "boss-kc", "slug": "tztok-jad"}]})")));
    EXPECT_THAT(pack.problems(), IsEmpty());
}

TEST(GoalTemplateContent, EachFaultNamesTemplateMilestoneAndValue) {
    struct Case {
        const char* name;
        const char* requirements;
        const char* value;
    };
    // Each entry breaks one rule and names the value that the message must quote. "tztok-jed" is
    // one letter away from the boss in the data.
    const Case cases[] = {
        {"a skill in the wrong case", R"({"skills": {"attack": 40}})", "\"attack\""},
        {"a boss slug naming no boss", R"({"facts": [{"kind": "boss-kc", "slug": "tztok-jed"}]})", "\"tztok-jed\""},
        {"an unknown fact kind", R"({"facts": [{"kind": "pet", "slug": "jad"}]})", "\"pet\""},
    };
    for (const auto& c : cases) {
        // A valid manual milestone comes first, so the broken one is second and must be reported
        // as "fire-2".
        const GoalTemplatePack pack(templates(milestone(R"({"manual": true})") + "," + milestone(c.requirements)));
        const auto problems = pack.problems();
        // This has to be an ASSERT: the lines below index problems[0], which does not exist when
        // the list is empty.
        ASSERT_EQ(problems.size(), 1u) << c.name;
        EXPECT_THAT(problems[0], HasSubstr("goal template \"fire\" milestone \"fire-2\"")) << c.name;
        EXPECT_THAT(problems[0], HasSubstr(c.value)) << c.name;
    }
}

TEST(GoalTemplateContent, TheBuildRefusesClashingMilestoneIDs) {
    // Ids are "<slug>-<position>": a slug used twice gives both templates "fire-1".
    const GoalTemplatePack pack(templates(milestone(R"({"manual": true})"), R"(, {"slug": "fire", "name": "Fire again",
        "description": "", "wiki_page": "Fire", "milestones": [)" + milestone(R"({"manual": true})") +
                                                                                "]}"));
    try {
        pack.build();
        FAIL() << "the build accepted a clashing milestone id";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("goal template \"fire\" milestone \"fire-1\""));
        EXPECT_THAT(error.what(), HasSubstr("already used in goal template \"fire\""));
    }
}

TEST(GoalTemplateContent, MilestoneIDsAreUniqueAcrossTemplates) {
    // Takes the ids directly, because ids derived from slug and position cannot clash between two
    // different slugs.
    const auto make = [](std::string slug, std::vector<std::string> ids) {
        GameGoalTemplate goal{slug, slug, "", "", {}};
        for (auto& id : ids) {
            goal.milestones.push_back({std::move(id), slug, 1, "Step", "", {}});
        }
        return goal;
    };
    EXPECT_THAT(GoalTemplateContentCheck::duplicateMilestoneIDs({make("a", {"a-1", "a-2"}), make("b", {"b-1"})}),
                IsEmpty());
    // The later template "b" is blamed, and the message points back to "a", which used the id
    // first.
    EXPECT_THAT(GoalTemplateContentCheck::duplicateMilestoneIDs({make("a", {"a-1", "x"}), make("b", {"x"})}),
                ElementsAre(HasSubstr("goal template \"b\" milestone \"x\" (Step): the id \"x\" is already used in "
                                      "goal template \"a\"")));
}

// An absent boss list means the bosses are unknown, so the slug is left unchecked. An empty list
// means they are known and there are none, so the same slug is a problem.
TEST(GoalTemplateContent, BossSlugsAreCheckedOnlyWhenTheBossesAreKnown) {
    GameGoalTemplate goal{"fire", "Fire", "", "", {}};
    goal.milestones.push_back({"fire-1", "fire", 1, "Jad", "", {}});
    goal.milestones[0].requirements.facts.push_back({"boss-kc", "tztok-jad", std::nullopt});
    EXPECT_THAT(GoalTemplateContentCheck::problems({goal}, skillNames, std::nullopt), IsEmpty());
    EXPECT_THAT(GoalTemplateContentCheck::problems({goal}, skillNames, std::vector<GameBoss>{}),
                ElementsAre(HasSubstr("\"tztok-jad\" names no boss")));
}

}  // namespace
}  // namespace orvane
