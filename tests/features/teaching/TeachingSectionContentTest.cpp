/*
 * Checks the texts, filters and choices behind the guide, clue and slayer advisor screens, along
 * with the rule for which links may open. Most tests feed small built records to stateless
 * functions and compare ids or finished strings. One test instead reads guides from the built
 * content database and is skipped when that file is absent. The slayer part follows the whole
 * path: goals and a hiscore snapshot give a dimension and a level, and these together with the
 * user's choices select and order the tasks.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "features/teaching/ClueLibraryContent.h"
#include "features/teaching/ExternalLink.h"
#include "features/teaching/GuideChecklistLine.h"
#include "features/teaching/GuideLibraryContent.h"
#include "features/teaching/SlayerAdvisorContent.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "support/RecordBuilders.h"

namespace orvane {
namespace {

using testing::makeClueStep;
using testing::makeGoal;
using testing::makeGuide;
using testing::makeSlayerTask;

std::vector<std::string> teachingGuideIDs(const std::vector<GameGuide>& guides) {
    std::vector<std::string> ids;
    for (const auto& guide : guides) {
        ids.push_back(guide.id);
    }
    return ids;
}

// A guide is kept when the search text occurs in its title, summary or boss slug, ignoring case,
// and the input order is never changed. "tz" finds jad and also zuk, whose slug is the one field
// holding it. The single space finds the two guides whose summaries have several words; nothing in
// vork contains a space, so trimming the search would change that result.
TEST(GuideLibraryContent, FiltersOnTitleSummaryOrBossSlugInTheModelsOrder) {
    auto jad = makeGuide("jad", "TzTok-Jad", "Prayer flicking under pressure");
    jad.bossSlug = "tztok-jad";
    auto vork = makeGuide("vork", "Vorkath", "Acid");
    vork.bossSlug = "vorkath";
    auto zuk = makeGuide("zuk", "Inferno", "The last wave");
    zuk.bossSlug = "tzkal-zuk";
    const std::vector<GameGuide> guides{jad, vork, zuk};
    struct Case {
        const char* search;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"", {"jad", "vork", "zuk"}}, {"VORK", {"vork"}},  // title, any case
        {"acid", {"vork"}},                                // summary
        {"tzkal", {"zuk"}},                                // boss slug only
        {"tz", {"jad", "zuk"}},                            // model order kept
        {" ", {"jad", "zuk"}},                             // a space is text, not "no filter"
        {"nothing here", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(teachingGuideIDs(GuideLibraryContent::filtered(guides, c.search)), c.expected) << '"' << c.search << '"';
    }
}

// The inventory is drawn four across, so rows are the slot count divided by four, rounded up: 28
// slots give 7, 30 give 8 and 0 give 0.
TEST(GuideLibraryContent, SummaryLineCountsTheGuidesOwnContents) {
    auto small = makeGuide("g", "Small", "");
    small.fiveThings = {"a", "b", "c"};
    small.gearTiers = {{GuideGearTier::budget, {}}};
    // Empty slots count towards the grid size, so a list holding nothing but nullopt still has
    // seven rows.
    small.inventory.assign(28, std::nullopt);
    EXPECT_EQ(GuideLibraryContent::summaryLine(small), "3 hazards \u00B7 1 gear tiers \u00B7 4\u00D77 inventory");
    small.inventory.assign(30, std::nullopt);
    EXPECT_EQ(GuideLibraryContent::summaryLine(small), "3 hazards \u00B7 1 gear tiers \u00B7 4\u00D78 inventory");
    EXPECT_EQ(GuideLibraryContent::inventoryRows(0), 0U);
    // Numbering follows position from 1 and keeps repeated texts, so two equal steps stay two
    // rows.
    EXPECT_EQ(GuideLibraryContent::numberedRows({"Run", "Run"}), (std::vector<std::string>{"1. Run", "2. Run"}));
}

TEST(GuideLibraryContent, ShippedGuidesReadTheFixedCardLine) {
    const std::filesystem::path pack(ORVANE_BUILT_GAME_DB);
    // The database is a build product, so a tree without it skips this test rather than failing.
    if (!std::filesystem::exists(pack)) {
        GTEST_SKIP() << "the built content pack is absent";
    }
    const SQLiteGameDatabase database(pack, SQLiteGameDatabase::supportedSchemaVersion);
    const auto guides = database.fetchGuides();
    // Without this check an empty database would pass, because the loop below would have nothing
    // to compare.
    ASSERT_FALSE(guides.empty());
    for (const auto& guide : guides) {
        EXPECT_EQ(GuideLibraryContent::summaryLine(guide), "5 hazards \u00B7 3 gear tiers \u00B7 4\u00D77 inventory")
            << guide.id;
    }
}

// Wanted slugs come from both the gear tiers and the filled inventory slots. "coins" is dropped
// because the guide does not name it, and "missing" has no entry because no item carries that
// slug, which leaves two. When two items share a slug the earlier one wins, so "shark" keeps the
// name "Shark".
TEST(GuideLibraryContent, ItemLookupKeepsOnlyTheGuidesSlugs) {
    auto guide = makeGuide("g", "G", "");
    guide.gearTiers = {{GuideGearTier::max, {"twisted-bow", "missing"}}};
    guide.inventory = {std::string("shark"), std::nullopt};
    const std::vector<GameItem> items{testing::makeItem("shark", "Shark"), testing::makeItem("coins", "Coins"),
                                      testing::makeItem("twisted-bow", "Twisted bow"),
                                      testing::makeItem("shark", "Second shark")};
    const auto found = GuideLibraryContent::itemsBySlug(items, guide);
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(found.at("shark").name, "Shark");
    EXPECT_TRUE(found.contains("twisted-bow"));
}

// Unmet and unknown pass their own reason through as the detail, while met has a fixed sentence.
// The separate state word says the same as the symbol and colour in plain text, so the three
// states differ without relying on colour.
TEST(GuideChecklistLine, EachStateHasItsSymbolColourDetailAndWord) {
    const auto met = GuideChecklistLine::of(GuideChecklistState::met());
    EXPECT_EQ(met.symbol, "checkmark.circle.fill");
    EXPECT_EQ(met.color, ColorToken::accentMoss);
    EXPECT_EQ(met.detail, "Captured requirement met");
    EXPECT_EQ(met.stateWord, "Met");
    const auto unmet = GuideChecklistLine::of(GuideChecklistState::unmet("Needs 70 Ranged"));
    EXPECT_EQ(unmet.symbol, "xmark.circle.fill");
    EXPECT_EQ(unmet.color, ColorToken::accentWine);
    EXPECT_EQ(unmet.detail, "Needs 70 Ranged");
    EXPECT_EQ(unmet.stateWord, "Not met");
    const auto unknown = GuideChecklistLine::of(GuideChecklistState::unknown("No hiscores snapshot"));
    EXPECT_EQ(unknown.symbol, "questionmark.circle");
    EXPECT_EQ(unknown.color, ColorToken::accentAmber);
    EXPECT_EQ(unknown.detail, "No hiscores snapshot");
    EXPECT_EQ(unknown.stateWord, "Unknown");
}

TEST(ClueLibraryContent, FiltersOnTextSolutionOrLocationButNotTierOrKind) {
    auto a = makeClueStep("a", ClueStepKind::anagram, "A BAKER", "Varrock");
    a.solution = "Baraek";
    a.tier = "hard";
    auto e = makeClueStep("e", ClueStepKind::emote, "Dance in the bank", "Falador bank");
    e.solution = "Jig";
    e.tier = "master";
    auto u = makeClueStep("u", ClueStepKind::cryptic, "Speak to \u00C6THELRED", "\u00C9glise");
    const std::vector<GameClueStep> steps{a, e, u};
    struct Case {
        const char* search;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"", {"a", "e", "u"}}, {"baraek", {"a"}}, {"FALADOR", {"e"}}, {"master", {}}, {"anagram", {}},
        {" ", {"a", "e", "u"}}, {"\u00E6thel", {"u"}}, {"\u00C9GLISE", {"u"}},
    };
    // Built once and used for all the searches below. The rows it returns are positions in this
    // same list, so they are meaningful only while the list keeps its order.
    const ClueLibraryContent::SearchIndex index(steps);
    // Three routes must agree for each search: the filtered copies, the row numbers found directly
    // and the row numbers from the index. Mapping rows back to ids lets one expected list serve
    // all three, so a change to the matching rule in one route alone shows up here.
    for (const auto& c : cases) {
        std::vector<std::string> ids;
        for (const auto& step : ClueLibraryContent::filtered(steps, c.search)) {
            ids.push_back(step.id);
        }
        EXPECT_EQ(ids, c.expected) << '"' << c.search << '"';
        std::vector<std::string> atRows;
        for (const std::size_t row : ClueLibraryContent::matchingRows(steps, c.search)) {
            atRows.push_back(steps[row].id);
        }
        EXPECT_EQ(atRows, c.expected) << '"' << c.search << '"';
        std::vector<std::string> indexed;
        for (const std::size_t row : index.matchingRows(c.search)) {
            indexed.push_back(steps[row].id);
        }
        EXPECT_EQ(indexed, c.expected) << '"' << c.search << '"';
    }
}

// The tier is shown with a capital and the rest in lower case, whatever its stored form: "hard"
// becomes "Hard" and "MASTER" becomes "Master". Requirements become one bulleted line apiece, and
// a step without any gives an empty list rather than a lone bullet.
TEST(ClueLibraryContent, RowTextsAndSymbols) {
    auto step = makeClueStep("a", ClueStepKind::anagram, "A BAKER", "Varrock");
    step.tier = "hard";
    EXPECT_EQ(ClueLibraryContent::metaLine(step), "Hard \u00B7 Anagram");
    step.tier = "MASTER";
    step.kind = ClueStepKind::emote;
    EXPECT_EQ(ClueLibraryContent::metaLine(step), "Master \u00B7 Emote");
    EXPECT_EQ(ClueLibraryContent::kindSymbol(ClueStepKind::emote), "figure.wave");
    EXPECT_EQ(ClueLibraryContent::kindSymbol(ClueStepKind::anagram), "textformat.abc");
    EXPECT_EQ(ClueLibraryContent::kindSymbol(ClueStepKind::cryptic), "quote.bubble");
    EXPECT_EQ(ClueLibraryContent::kindSymbol(ClueStepKind::coordinate), "map");
    EXPECT_TRUE(ClueLibraryContent::requirementLines(step).empty());
    step.requirements = {"Spade", "Light source"};
    EXPECT_EQ(ClueLibraryContent::requirementLines(step),
              (std::vector<std::string>{"\u2022 Spade", "\u2022 Light source"}));
}

TEST(ExternalLink, OnlyWebAddressesOpen) {
    struct Case {
        const char* text;
        bool opens;
    };
    const Case cases[] = {
        {"https://oldschool.runescape.wiki/w/Vorkath", true},
        {"HTTP://example.org/a", true},
        {"file:///etc/passwd", false},
        {"javascript://alert(1)", false},
        {"ftp://example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.org", false},
        {"oldschool.runescape.wiki/w/Vorkath", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExternalLink::webAddress(c.text).has_value(), c.opens) << c.text;
    }
}

// Lists the single master duradel, so the weight shown later can come from nowhere else. The
// reasons name their dimension, which lets a test see which one was used.
GameSlayerTask teachingRankedTask(std::string name, std::int64_t level, std::int64_t weight, GameSlayerTaskScores scores) {
    auto task = makeSlayerTask(name, name, level);
    task.masters = {{"duradel", weight}};
    task.scores = scores;
    task.because = {name + " xp", name + " gp", name + " bossing", name + " afk"};
    return task;
}

// "automatic" stands for the first active goal in list order. The paused goal is placed first on
// purpose: picking g1 proves that it is passed over.
TEST(SlayerAdvisorContent, GoalLevelAndPriorityLabels) {
    auto fireCape = makeGoal("g1", "Fire cape");
    auto bank = makeGoal("g2", "Bank 100m");
    auto paused = makeGoal("g0", "Bank 1b");
    paused.state = GoalState::paused;
    const std::vector<PlayerGoal> goals{paused, fireCape, bank};

    const auto automatic = SlayerAdvisorContent::selectedGoal(goals, "automatic");
    ASSERT_TRUE(automatic);
    EXPECT_EQ(automatic->id, "g1");
    EXPECT_EQ(SlayerAdvisorContent::fromGoalLabel(automatic), "From goal \u00B7 Bossing");
    EXPECT_EQ(SlayerAdvisorContent::selectedGoal(goals, "g0")->id, "g0");  // by id, whatever its state
    // An id that no longer exists gives no goal; it does not fall back to the active one.
    EXPECT_FALSE(SlayerAdvisorContent::selectedGoal(goals, "deleted"));
    EXPECT_EQ(SlayerAdvisorContent::fromGoalLabel(std::nullopt), "From goal \u00B7 XP");

    const auto options = SlayerAdvisorContent::goalOptions(goals);
    // Three goals also give three options, but not one for one: the automatic entry comes first
    // and the paused goal is left out.
    ASSERT_EQ(options.size(), 3U);
    EXPECT_EQ(options[0], (SlayerAdvisorOption{"automatic", "Active goal"}));
    EXPECT_EQ(options[1].label, "Fire cape");

    EXPECT_EQ(SlayerAdvisorContent::slayerLevel(std::nullopt), std::nullopt);
    EXPECT_EQ(SlayerAdvisorContent::headerDetail(std::nullopt), "Slayer level unknown");
    HiscoreSnapshot snapshot;
    // A snapshot without a Slayer entry leaves the level unknown, just like no snapshot. Attack at
    // 99 is there to show that another skill's level is not taken instead.
    snapshot.skills = {{.name = "Attack", .rank = std::nullopt, .level = 99, .xp = 0}};
    EXPECT_EQ(SlayerAdvisorContent::slayerLevel(snapshot), std::nullopt);
    snapshot.skills.push_back({.name = "Slayer", .rank = std::nullopt, .level = 85, .xp = 0});
    EXPECT_EQ(SlayerAdvisorContent::headerDetail(SlayerAdvisorContent::slayerLevel(snapshot)), "Slayer 85");
}

// With default choices the goal "Fire cape" asks for bossing, where Abyssal demons score 2 and
// Gargoyles 1. Hydras would lead with 9 but need level 95 against the player's 90.
TEST(SlayerAdvisorContent, ManualPriorityReranksAndMasterFallsBackOnAppearance) {
    const std::vector<GameSlayerTask> tasks{
        teachingRankedTask("Abyssal demons", 85, 12, {.xp = 9, .gp = 5, .bossing = 2, .afk = 3}),
        teachingRankedTask("Gargoyles", 72, 7, {.xp = 4, .gp = 8, .bossing = 1, .afk = 9}),
        teachingRankedTask("Hydras", 95, 10, {.xp = 6, .gp = 9, .bossing = 9, .afk = 1})};
    const std::vector<PlayerGoal> goals{makeGoal("g1", "Fire cape")};
    HiscoreSnapshot snapshot;
    snapshot.skills = {{.name = "Slayer", .rank = std::nullopt, .level = 90, .xp = 0}};
    SlayerAdvisorChoices choices;
    auto ranked = SlayerAdvisorContent::recommendations(tasks, goals, snapshot, choices);
    ASSERT_EQ(ranked.size(), 2U);  // Hydras need 95
    EXPECT_EQ(ranked[0].task.name, "Abyssal demons");
    EXPECT_EQ(ranked[0].because, "Abyssal demons bossing");
    // A manual dimension overrides the one read from the goal. By afk the scores are Gargoyles 9
    // and Abyssal demons 3, so the order swaps while the set of tasks stays the same.
    choices.manualDimension = SlayerGoalDimension::afk;
    ranked = SlayerAdvisorContent::recommendations(tasks, goals, snapshot, choices);
    EXPECT_EQ(ranked[0].task.name, "Gargoyles");
    EXPECT_EQ(SlayerAdvisorContent::requirementLine(ranked[0]), "Requires Slayer 72 \u00B7 task weight 7");
    // An unknown level holds no task back, rather than reading as level 1.
    EXPECT_EQ(SlayerAdvisorContent::recommendations(tasks, goals, std::nullopt, choices).size(), 3U);

    const std::vector<GameSlayerMaster> masters{{"konar", "Konar quo Maten", "", ""}, {"nieve", "Nieve", "", ""}};
    // A chosen master that is not in the list is replaced by the first one listed, and a listed
    // one is kept. With an empty list there is nothing to fall back to, so the choice is left
    // unchanged.
    EXPECT_EQ(SlayerAdvisorContent::masterOnAppearance(masters, "duradel"), "konar");
    EXPECT_EQ(SlayerAdvisorContent::masterOnAppearance(masters, "nieve"), "nieve");
    EXPECT_EQ(SlayerAdvisorContent::masterOnAppearance({}, "duradel"), "duradel");
}

}  // namespace
}  // namespace orvane
