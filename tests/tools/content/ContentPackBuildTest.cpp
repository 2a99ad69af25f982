/*
 * Tests the content build from source files to the finished pack. The pack tests write small JSON
 * files to a temporary folder, or give no sources, run the build with the authored content and
 * read the result through SQLiteGameDatabase. The rows are picked so that names, slugs and rates
 * need joining, filtering or respelling on the way, and the expectations pin down the outcome. The
 * naming rules that slugs and wiki links follow are tested directly as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <vector>

#include "ContentNames.h"
#include "PackBuild.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "support/TempDirectory.h"
#include "support/TestPaths.h"

namespace orvane {
namespace {

using contentbuild::buildContentPack;

TEST(ContentNames, SlugsFollowTheEventSlugRule) {
    struct Case {
        const char* name;
        const char* slug;
    };
    // Straight and curly apostrophes vanish instead of becoming hyphens, accented letters lose
    // their accents, and a run of spaces and dashes gives one hyphen. The trailing space after the
    // last accented name leaves no hyphen at the end.
    const Case cases[] = {
        {"TzKal-Zuk", "tzkal-zuk"},
        {"Sol Heredit", "sol-heredit"},
        {"Kree'Arra", "kreearra"},
        {"Ahrim\xE2\x80\x99s hood", "ahrims-hood"},
        {"Chambers Of Xeric (CM)", "chambers-of-xeric-cm"},
        {"Pok\xC3\xA9mon  --  Caf\xC3\xA9 ", "pokemon-cafe"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(contentbuild::slug(c.name), c.slug) << c.name;
    }
    // Unlike a slug, a page link keeps its capitals and punctuation: spaces become underscores,
    // and the ampersand and apostrophe are percent-encoded.
    EXPECT_EQ(contentbuild::wikiURL("Kourend & Kebos Diary"),
              "https://oldschool.runescape.wiki/w/Kourend_%26_Kebos_Diary");
    EXPECT_EQ(contentbuild::wikiURL("Kree'Arra"), "https://oldschool.runescape.wiki/w/Kree%27Arra");
}

void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A few rows of each public data file the build reads, in the sources' own shapes.
void writeSmallSources(const std::filesystem::path& folder) {
    // The slugs use underscores here and hyphens in the pack. The second boss has null levels and
    // a name without the article that its wiki page carries.
    write(folder / "boss/boss_join.json", R"({"rows": [
        {"slug": "king_black_dragon", "name": "King Black Dragon", "hiscores_name": "King Black Dragon",
         "combat_level": 276, "hitpoints": 240, "monster_match_name": "King Black Dragon",
         "wiki_url": "https://oldschool.runescape.wiki/w/King_Black_Dragon"},
        {"slug": "nightmare", "name": "Nightmare", "hiscores_name": "Nightmare", "combat_level": null,
         "hitpoints": null, "wiki_url": "https://oldschool.runescape.wiki/w/The_Nightmare"}]})");
    // The second item leaves out the optional fields and has a null members value, so the build
    // must cope with both.
    write(folder / "item_catalog/wiki_prices_mapping.json", R"([
        {"id": 1215, "name": "Dragon dagger", "members": true, "limit": 70, "value": 30000, "highalch": 18000,
         "icon": "Dragon dagger.png"},
        {"id": 1305, "name": "Dragon longsword", "members": null}])");
    // Just the first record is expected in the pack: the second has no rate, and the third comes
    // from a monster that is not among the bosses.
    write(folder / "drop/planner_drop_rates.json", R"({"records": [
        {"item": "Dragon pickaxe", "source": "King Black Dragon", "drop_rate": 0.0006666, "drop_rate_status": "sourced"},
        {"item": "Draconic visage", "source": "King Black Dragon", "drop_rate": null, "drop_rate_status": "null-unparsed"},
        {"item": "Bones", "source": "Goblin", "drop_rate": 1.0, "drop_rate_status": "sourced"}]})");
    write(folder / "combat_achievements/planner_combat_achievements.json", R"({"records": [
        {"id": 7, "name": "Nightmare Veteran", "monster": "The Nightmare", "task": "Kill it 50 times.",
         "tier": "Grandmaster", "type": "Kill Count", "points": 6}]})");
    // One row for each of three clue types; the music row is not expected among the pack's steps.
    write(folder / "clue/runelite_clue_steps.json", R"({"rows": [
        {"clue_type": "cipher", "tier": "hard", "text": "ESBZOPS QJH QFMPEP", "answer": "Drezel", "area": "Paterdomus"},
        {"clue_type": "hot_cold", "tier": "master", "location": {"x": 1, "y": 2, "plane": 0}},
        {"clue_type": "music", "tier": null, "song": "Anywhere"}]})");
}

TEST(ContentPackBuild, SmallSourcesBecomeAPackTheReaderAccepts) {
    testing::TempDirectory folder;
    writeSmallSources(folder / "data");
    buildContentPack(folder / "data", orvane::testing::contentFolder(), folder / "game.db");
    const SQLiteGameDatabase db(folder / "game.db", SQLiteGameDatabase::supportedSchemaVersion);

    const auto xp = db.fetchXPTable();
    // Must stop the test when too short, since index 98 is read below. Level n sits at index n -
    // 1.
    ASSERT_GE(xp.size(), 120U);
    EXPECT_EQ(xp[0], (XPTableEntry{1, 0}));
    EXPECT_EQ(xp[1], (XPTableEntry{2, 83}));
    EXPECT_EQ(xp[98], (XPTableEntry{99, 13034431}));

    const auto hits = db.search("dragon", 50);
    // The word occurs in one boss name and two item names written above; the boss has to rank
    // first.
    ASSERT_EQ(hits.size(), 3U);
    EXPECT_EQ(hits[0].id(), "boss:king-black-dragon");
    // A query made of digits finds the item with that ID.
    EXPECT_EQ(db.searchItemCatalog("1215", 5).at(0).name, "Dragon dagger");
    // The null in the source must not turn into true.
    EXPECT_FALSE(db.itemCatalogEntry(1305)->members);

    const auto drops = db.fetchDrops();
    ASSERT_EQ(drops.size(), 1U);
    EXPECT_EQ(drops[0].bossSlug, "king-black-dragon");
    // The rate becomes a whole "one in" number: 1 / 0.0006666 is about 1500.15, which rounds to
    // 1500.
    EXPECT_EQ(drops[0].rarityDenominator, 1500);

    const auto tasks = db.fetchCombatAchievements();
    ASSERT_EQ(tasks.size(), 1U);
    EXPECT_EQ(tasks[0].tier, CombatAchievementTier::grandmaster);
    // The task names "The Nightmare" but the boss row says "Nightmare", so the join has to look
    // past the article.
    EXPECT_EQ(tasks[0].bossSlug, "nightmare");
    // Keyed by the slug of the task's name, with the numeric ID given back as text.
    EXPECT_EQ(db.fetchCATaskNameMap().at("nightmare-veteran"), "7");

    const auto clues = db.fetchClueSteps();
    ASSERT_EQ(clues.size(), 2U);
    // The cipher row is stored under the anagram kind, and the hot_cold row below under the
    // coordinate kind.
    EXPECT_EQ(clues[0].kind, ClueStepKind::anagram);
    EXPECT_EQ(clues[0].solution, "Drezel");
    EXPECT_EQ(clues[1].kind, ClueStepKind::coordinate);
    // The source's x, y and plane are joined into one text, in that order.
    EXPECT_EQ(clues[1].location, "1, 2, 0");
    EXPECT_EQ(db.metadataValue("built_from"), "public game data and authored content");
}

// The guides' rows as the sources keep them: one rate per level and column of
// a method, boss names in a metrics site's capitals, a guide title with a
// stray double space, and anagrams whose NPC asks a challenge question.
void writeGuideSources(const std::filesystem::path& folder) {
    // The levels are out of order on purpose for the checks: 50 comes before 44, so neither the
    // first nor the last row alone gives the range. Level 70 appears twice, under different
    // columns.
    write(folder / "training_method/planner_skills_training.json", R"json({"records": [
        {"skill": "Fishing", "account_family": "main", "level_band": [50, 50], "method": "Drift net fishing",
         "xp_hr": {"value": 71875}, "xp_hr_column": "XP/h", "_source_url": "https://w/Drift"},
        {"skill": "Fishing", "account_family": "main", "level_band": [44, 44], "method": "Drift net fishing",
         "xp_hr": {"value": 60145}, "xp_hr_column": "XP/h", "_source_url": "https://w/Drift"},
        {"skill": "Fishing", "account_family": "main", "level_band": [70, 70], "method": "Drift net fishing",
         "xp_hr": {"value": 205275}, "xp_hr_column": "XP/h Total", "_source_url": "https://w/Drift"},
        {"skill": "Fishing", "account_family": "main", "level_band": [70, 70], "method": "Drift net fishing",
         "xp_hr": {"value": 116725}, "xp_hr_column": "XP/h", "_source_url": "https://w/Drift"},
        {"skill": "Fishing", "account_family": "ironman", "level_band": [44, 44], "method": "Drift net fishing",
         "xp_hr": {"value": 50000}, "xp_hr_column": "XP/h", "_source_url": "https://w/Iron"},
        {"skill": "Hunter", "account_family": "main", "level_band": [9, 9], "method": "Bird houses",
         "xp_hr": {"value": 4000}, "xp_hr_column": "Effective XP/Hour Crafting", "_source_url": "https://w/Birds"},
        {"skill": "Hunter", "account_family": "main", "level_band": [9, 9], "method": "Bird houses",
         "xp_hr": {"value": 12000}, "xp_hr_column": "Effective XP/Hour Hunter", "_source_url": "https://w/Birds"},
        {"skill": "Crafting", "account_family": "main", "level_band": [1, 1], "method": "Gems",
         "xp_hr": {"value": 1000}, "xp_hr_column": "XP/h", "_source_url": "https://w/Gems"}]})json");
    write(folder / "money_method/planner_bosses_pvm.json", R"json({"records": [
        {"boss": "Nightmare", "activity": "Killing  The Nightmare", "method_page": "Money making guide/Killing The Nightmare",
         "gp_hr": 2000000, "requires_ge": true, "requirements": {"skills": [], "quests": []}}]})json");
    // The json delimiter is required because "(CM)" is followed by a quote, which would end a
    // plain raw string.
    write(folder / "boss/boss_join.json", R"json({"rows": [
        {"slug": "chambers_of_xeric", "name": "Chambers Of Xeric", "hiscores_name": "Chambers of Xeric"},
        {"slug": "chambers_of_xeric_challenge_mode", "name": "Chambers Of Xeric (CM)",
         "hiscores_name": "Chambers of Xeric: Challenge Mode", "monster_match_name": "Chambers Of Xeric (CM)"},
        {"slug": "kreearra", "name": "Kree'Arra", "hiscores_name": "Kree'Arra", "monster_match_name": "Kree'arra"},
        {"slug": "the_gauntlet", "name": "The Gauntlet", "hiscores_name": "The Gauntlet"}]})json");
    // These rows cover an anagram with a challenge question, one without, and one that has a
    // question but neither text nor NPC.
    write(folder / "clue/runelite_clue_steps.json", R"json({"rows": [
        {"clue_type": "anagram", "tier": "medium", "text": "ARE COL", "npc": "Oracle", "area": "Ice Mountain",
         "question": "If x is 15 and y is 3 what is 3x + y?", "answer": "48"},
        {"clue_type": "anagram", "tier": "medium", "text": "A BAS", "npc": "Saba", "area": "Death Plateau"},
        {"clue_type": "anagram", "tier": "medium", "area": "Gnome Stronghold",
         "question": "How many farming patches are there in Gnome stronghold?", "answer": "2"}]})json");
}

TEST(ContentPackBuild, GuideRowsBecomeOneMethodEachSpeltAsTheGameDoes) {
    testing::TempDirectory folder;
    writeGuideSources(folder / "data");
    buildContentPack(folder / "data", orvane::testing::contentFolder(), folder / "game.db");
    const SQLiteGameDatabase db(folder / "game.db", SQLiteGameDatabase::supportedSchemaVersion);

    // One method per guide row, its rates spanning the levels; a total of two
    // skills and another skill's column are no rate of the method's skill.
    std::map<std::string, std::vector<GameTrainingMethod>> bySkill;
    // Grouped by skill so that each guide can be checked apart from the others.
    for (const auto& method : db.fetchTrainingMethods()) {
        bySkill[method.skill].push_back(method);
    }
    ASSERT_EQ(bySkill["Fishing"].size(), 2U);
    // The reference stays good while later lookups add keys, because a std::map does not move its
    // existing elements.
    const auto& drift = bySkill["Fishing"][0];
    EXPECT_EQ(drift.name, "Drift net fishing");
    // The main account's XP/h rows give 60145 at level 44, 71875 at 50 and 116725 at 70, so the
    // ends are the first and last of these. The 205275 belongs to the "XP/h Total" column and must
    // not become the high rate.
    EXPECT_EQ(drift.xpHrLow, 60145);
    EXPECT_EQ(drift.xpHrHigh, 116725);
    // The requirement is the lowest level among the method's rows.
    EXPECT_EQ(drift.requirements.skills, (std::map<std::string, std::int64_t>{{"Fishing", 44}}));
    // The ironman row has the same name and skill but stays a method of its own, told apart by the
    // suffix. Its 50000 would otherwise have become the low rate above.
    EXPECT_EQ(bySkill["Fishing"][1].name, "Drift net fishing (ironman)");
    ASSERT_EQ(bySkill["Hunter"].size(), 1U);
    // Of the two columns, the 4000 is for Crafting and is left out. One rate remains, so low and
    // high are equal.
    EXPECT_EQ(bySkill["Hunter"][0].xpHrLow, 12000);
    EXPECT_EQ(bySkill["Hunter"][0].xpHrHigh, 12000);

    // Sessions keep the slug of a method as their tag, so it stays the guide's.
    const auto methods = db.fetchMoneyMethods();
    const auto nightmare = std::find_if(methods.begin(), methods.end(), [](const GameMoneyMethod& method) {
        return method.slug == "killing-the-nightmare";
    });
    ASSERT_NE(nightmare, methods.end());
    // The doubled space is gone and the article inside the title is in lower case.
    EXPECT_EQ(nightmare->name, "Killing the Nightmare");
    EXPECT_EQ(nightmare->category, "PvM");
    EXPECT_EQ(nightmare->intensity, MoneyMethodIntensity::high);

    std::map<std::string, GameBoss> bosses;
    for (const auto& boss : db.fetchBosses()) {
        bosses.emplace(boss.slug, boss);
    }
    EXPECT_EQ(bosses.at("chambers-of-xeric").name, "Chambers of Xeric");
    // The source slug ends in challenge_mode, but the pack's slug follows the shorter "(CM)" name.
    EXPECT_EQ(bosses.at("chambers-of-xeric-cm").name, "Chambers of Xeric (CM)");
    // The spelling matches the row's monster_match_name, not its name or hiscores_name.
    EXPECT_EQ(bosses.at("kreearra").name, "Kree'arra");
    // The hiscores keep their own spelling, which the kill counts are read under.
    EXPECT_EQ(bosses.at("kreearra").hiscoreActivityName, "Kree'Arra");
    // An article at the start keeps its capital, unlike the one inside the money method's title.
    EXPECT_EQ(bosses.at("the-gauntlet").name, "The Gauntlet");

    std::map<std::string, std::string> solutions;
    for (const auto& step : db.fetchClueSteps()) {
        // A step without clue text is keyed by its location, so that the row with just a question
        // can be found as well.
        solutions[step.clueText.empty() ? step.location : step.clueText] = step.solution;
    }
    // With an NPC and an answer the solution holds both, with an NPC alone just the name, and with
    // an answer alone the answer under its own label.
    EXPECT_EQ(solutions["ARE COL"], "Oracle (challenge answer: 48)");
    EXPECT_EQ(solutions["A BAS"], "Saba");
    EXPECT_EQ(solutions["How many farming patches are there in Gnome stronghold?"], "Challenge answer: 2");
}

// Passing no source folder must still give a pack the reader opens, with the authored bosses,
// templates and thresholds in it.
TEST(ContentPackBuild, WithoutSourcesThePackHoldsTheAuthoredContent) {
    testing::TempDirectory folder;
    buildContentPack(std::nullopt, orvane::testing::contentFolder(), folder / "game.db");
    const SQLiteGameDatabase db(folder / "game.db", SQLiteGameDatabase::supportedSchemaVersion);
    EXPECT_EQ(db.itemName(995), "Coins");
    std::set<std::string> bosses;
    for (const auto& boss : db.fetchBosses()) {
        bosses.insert(boss.slug);
    }
    EXPECT_TRUE(bosses.contains("tzkal-zuk"));
    EXPECT_TRUE(bosses.contains("sol-heredit"));
    EXPECT_FALSE(db.fetchRoutineTemplates().empty());
    EXPECT_FALSE(db.fetchGoalTemplates().empty());
    EXPECT_FALSE(db.fetchUnlockThresholds().empty());
    const auto generatedAt = db.metadataValue("generated_at");
    // Must stop the test if absent, because the value is dereferenced next.
    ASSERT_TRUE(generatedAt.has_value());
    // Twenty characters with a closing Z is the length of a UTC time in the form
    // YYYY-MM-DDTHH:MM:SSZ; the digits themselves change from build to build and are not checked.
    EXPECT_EQ(generatedAt->size(), 20U);
    EXPECT_EQ(generatedAt->back(), 'Z');
    EXPECT_EQ(db.metadataValue("grave_minutes"), "15");
}

}  // namespace
}  // namespace orvane
