/*
 * Tests the rules for authored teaching content at two levels. The first tests call
 * TeachingContentRules directly on guides and slayer advice built in memory, where a valid value
 * is changed in one place and the exact problem texts are compared. The last test writes faulty
 * JSON into a temporary copy of the content folder and runs the whole pack build, which must stop
 * with the same kind of message. Both levels include a valid case, which shows that the starting
 * content is accepted and that a refusal comes from the fault.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "PackBuild.h"
#include "TeachingContentRules.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"

namespace orvane {
namespace {

using contentbuild::PackKeys;
using contentbuild::TeachingContentRules;

// The starting point for every guide case. It has to satisfy the shape rules and use only names
// that keys() knows, or each case would report extra problems besides its own.
GameGuide validGuide() {
    GameGuide guide;
    guide.id = "vorkath";
    guide.bossSlug = "vorkath";
    guide.body = std::string("Walk during the acid.\n\n") + contentbuild::kGuideBodyClosing;
    guide.fiveThings = {"a", "b", "c", "d", "e"};
    guide.mistakes = {"x", "y", "z"};
    // Each entry holds a label, then skills, quests and items. Using one kind per entry lets a
    // case break one kind of reference without touching the others.
    guide.checklist = {{"Stats", {{"Ranged", 80}}, {}, {}},
                       {"Quest", {}, {"dragon-slayer-ii"}, {}},
                       {"Shield", {}, {}, {"dragonfire-ward", "anti-dragon-shield"}}};
    guide.gearTiers = {{GuideGearTier::budget, {"rune-crossbow"}},
                       {GuideGearTier::mid, {"dragon-hunter-crossbow"}},
                       {GuideGearTier::max, {"dragon-hunter-crossbow"}}};
    // All 28 slots are present, and empty ones are nullopt. The list is already at the limit, so a
    // single push_back makes the 29 entries that one case needs.
    guide.inventory = std::vector<std::optional<std::string>>(28, std::nullopt);
    guide.inventory[0] = "shark";
    return guide;
}

// Stands in for the keys of a built pack. The number beside a slug is how many rows share it:
// black-dhide-body has 2, which makes the slug ambiguous although it is known.
PackKeys keys() {
    PackKeys keys;
    keys.bossSlugs = {"vorkath"};
    keys.skillNames = {"Ranged", "Prayer"};
    keys.itemRows = {{"rune-crossbow", 1},   {"dragon-hunter-crossbow", 1},
                     {"dragonfire-ward", 1}, {"anti-dragon-shield", 1},
                     {"shark", 1},           {"black-dhide-body", 2}};
    keys.questRows = {{"dragon-slayer-ii", 1}};
    return keys;
}

// Puts the shape problems before the reference problems. A guide with faults of both kinds would
// list them in that order, which matters because the test compares whole lists.
std::vector<std::string> problems(const GameGuide& guide) {
    auto all = TeachingContentRules::guideShapeProblems(guide);
    for (auto& problem : TeachingContentRules::guideReferenceProblems(guide, keys())) {
        all.push_back(std::move(problem));
    }
    return all;
}

TEST(TeachingContentRules, GuideFaultsAreRefusedNamingTheGuide) {
    struct Case {
        const char* name;
        std::function<void(GameGuide&)> fault;
        std::vector<std::string> expected;
    };
    // Each fault is kept to one rule, so the expected list has one message, or none for the valid
    // guide. Since the lists are compared as a whole, a second, unexpected message also fails the
    // case.
    const Case cases[] = {
        {"valid", [](GameGuide&) {}, {}},
        {"unknown boss",
         [](GameGuide& g) { g.bossSlug = "vorkath-2"; },
         {"guide vorkath: unknown boss slug \"vorkath-2\""}},
        {"unknown item in a tier",
         [](GameGuide& g) { g.gearTiers[1].itemSlugs = {"dragon-hunter-xbow"}; },
         {"guide vorkath: unknown item slug \"dragon-hunter-xbow\""}},
        {"item slug of two rows",
         [](GameGuide& g) { g.inventory[5] = "black-dhide-body"; },
         {"guide vorkath: item slug \"black-dhide-body\" matches 2 rows; name one of its variants"}},
        {"unknown quest",
         [](GameGuide& g) { g.checklist[1].quests = {"dragon-slayer-3"}; },
         {"guide vorkath: unknown quest slug \"dragon-slayer-3\""}},
        {"skill not spelt as the hiscores do",
         [](GameGuide& g) {
             // Skill names are matched with their case: keys() holds "Ranged", so the lower-case
             // spelling is unknown.
             g.checklist[0].skills = {{"ranged", 80}};
         },
         {"guide vorkath: \"ranged\" is not a hiscores skill name"}},
        {"four hazards", [](GameGuide& g) { g.fiveThings.pop_back(); }, {"guide vorkath: 4 hazards, expected five"}},
        {"29 inventory entries",
         [](GameGuide& g) { g.inventory.push_back(std::nullopt); },
         {"guide vorkath: 29 inventory entries, at most 28 fit"}},
        {"duplicate label",
         [](GameGuide& g) { g.checklist[2].label = "Stats"; },
         {"guide vorkath: checklist label \"Stats\" appears twice"}},
        {"tiers out of order",
         [](GameGuide& g) { std::swap(g.gearTiers[0], g.gearTiers[2]); },
         {"guide vorkath: gear tiers must be budget, mid and max, in that order"}},
        {"no closing line",
         [](GameGuide& g) { g.body = "Walk during the acid."; },
         {"guide vorkath: the body must end with the closing line"}},
        {"two mistakes",
         [](GameGuide& g) { g.mistakes.pop_back(); },
         {"guide vorkath: 2 mistakes, expected three to six"}},
    };
    for (const auto& c : cases) {
        // A new guide for each case, so that one fault does not carry over into the next.
        auto guide = validGuide();
        c.fault(guide);
        EXPECT_EQ(problems(guide), c.expected) << c.name;
    }
}

TEST(TeachingContentRules, SlayerAdviceNeedsFourReasonsAndScoresInRange) {
    GameSlayerTask task;
    task.id = "gargoyle";
    // The fourth value is the afk one. 101 is just past the upper limit of 100, and the empty
    // fourth reason below counts as missing, so one task breaks both rules.
    task.scores = {60, 75, 55, 101};
    task.because = {"a", "b", "c", ""};
    EXPECT_EQ(TeachingContentRules::slayerAdviceProblems(task),
              (std::vector<std::string>{"slayer task gargoyle: afk score 101 is outside 0-100",
                                        "slayer task gargoyle: no afk advice"}));
    // Zero is the lower limit and is accepted, so a score of 0 is not taken for a missing one.
    task.scores.afk = 0;
    task.because.afk = "d";
    EXPECT_TRUE(TeachingContentRules::slayerAdviceProblems(task).empty());
}

// Creates the parent folders first, since an ofstream does not, and replaces whatever the file
// held. The stream is a temporary, so the text is written out before the function returns.
void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Turns the outcome of a build into text that a table can compare: the error message, or "built"
// on success. Only std::runtime_error is caught; another kind of exception leaves the function and
// fails the test.
std::string buildError(const std::filesystem::path& folder) {
    try {
        contentbuild::buildContentPack(folder / "data", folder / "content", folder / "game.db");
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "built";
}

// The build refuses authored content that breaks the rules, naming the row.
TEST(TeachingContentRules, TheBuildRefusesFaultyAuthoredContent) {
    // The smallest slayer source the cases need: one master and one task. The source name is
    // "Gargoyles", while the advice and the messages use the id "gargoyle".
    const std::string slayerSources = R"({"masters": [{"masterId": "duradel", "name": "Duradel",
        "requirements": {"combatLevel": 100}}],
        "tasks": [{"name": "Gargoyles", "slayerLevel": 75, "weightByMaster": {"duradel": 8}}]})";
    // A fragment without its outer braces, so that a case can put a task id in front of it and
    // close the object itself.
    const std::string fullAdvice = R"("scores": {"xp": 60, "gp": 75, "bossing": 55, "afk": 60},
        "because": {"xp": "a", "gp": "b", "bossing": "c", "afk": "d"})";
    // A case can break the slayer advice, a guide, or neither. The part it does not test stays
    // valid, so the expected message has only one possible source.
    struct Case {
        const char* name;
        std::string advice;
        std::function<void(Json&)> guideFault;
        std::string expected;
    };
    const Case cases[] = {
        {"valid", R"({"task": "gargoyle", )" + fullAdvice + "}", [](Json&) {}, "built"},
        {"advice without afk",
         R"({"task": "gargoyle", "scores": {"xp": 1, "gp": 1, "bossing": 1, "afk": 1},
            "because": {"xp": "a", "gp": "b", "bossing": "c"}})",
         [](Json&) {}, "slayer task gargoyle: advice does not decode"},
        {"advice for a task the pack does not ship",
         R"({"task": "gargoyle", )" + fullAdvice + R"(}, {"task": "goblin", )" + fullAdvice + "}", [](Json&) {},
         "slayer task goblin: advice for a task the pack does not ship"},
        {"four hazards", R"({"task": "gargoyle", )" + fullAdvice + "}",
         [](Json& guide) { guide["five_things"].erase(0); }, "guide tzkal-zuk: 4 hazards, expected five"},
        {"29 inventory entries", R"({"task": "gargoyle", )" + fullAdvice + "}",
         [](Json& guide) { guide["inventory"].push_back(nullptr); },
         "guide tzkal-zuk: 29 inventory entries, at most 28 fit"},
    };
    for (const auto& c : cases) {
        // Each case builds in its own folder, so no file or database from an earlier case is there
        // when it starts.
        testing::TempDirectory folder;
        // Starts from the real content, subfolders included; the writes below then replace the
        // slayer advice and the guides.
        std::filesystem::copy(testing::contentFolder(), folder / "content", std::filesystem::copy_options::recursive);
        write(folder / "data/slayer/aio_slayer_masters_and_tasks_partial.json", slayerSources);
        write(folder / "content/slayer-advice.json",
              R"({"provenance": "authored", "checked_in_game": false, "tasks": [)" + c.advice + "]}");
        std::ifstream guidesFile(folder / "content/guides.json");
        Json guides = Json::parse(guidesFile);
        for (auto& guide : guides["guides"]) {
            // Only this guide is changed. Were it missing from the content, the fault would not be
            // applied and the guide cases would fail because the build gives no such error.
            if (guide["id"] == "tzkal-zuk") {
                c.guideFault(guide);
            }
        }
        write(folder / "content/guides.json", guides.dump());
        // Compares only the start of the message, as long as the expected text, so a message may
        // go on with details. "advice does not decode", for instance, can be followed by the
        // reason.
        EXPECT_EQ(buildError(folder.path()).substr(0, c.expected.size()), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace orvane
