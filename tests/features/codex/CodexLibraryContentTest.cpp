/*
 * Exercises the text and list rules behind the library screens: searching items and bosses,
 * telling items with the same name apart, routing palette requests, filtering quests and moving
 * through them by key, building diary cards, and choosing a boss kill count. The calls take plain
 * data and return values, so many rules are covered by tables of cases. Small builders make the
 * items, quests, diaries and facts. The item search index is the piece that carries state between
 * calls: it remembers earlier texts and must still answer like a new one.
 */
#include <gtest/gtest.h>

#include "features/codex/CodexBossKillCount.h"
#include "features/codex/CodexDetailSheetText.h"
#include "features/codex/CodexDiariesContent.h"
#include "features/codex/CodexInsightText.h"
#include "features/codex/CodexLibraryContent.h"
#include "features/codex/CodexQuestsContent.h"
#include "kit/LocalizedFormatter.h"

namespace orvane {
namespace {

GameItem codexItem(const std::string& slug) {
    GameItem item;
    item.slug = slug;
    item.name = slug;
    return item;
}

// Keeps order and duplicates, so comparing the result checks both.
std::vector<std::string> slugsOf(const std::vector<GameItem>& items) {
    std::vector<std::string> slugs;
    for (const auto& item : items) {
        slugs.push_back(item.slug);
    }
    return slugs;
}

GameItem codexItem(const std::string& slug, const std::string& name, std::int64_t id) {
    GameItem item = codexItem(slug);
    item.name = name;
    item.id = id;
    return item;
}

TEST(CodexLibraryContent, ItemsFollowTheHitsOfTheirTypeInListOrder) {
    const std::vector<GameItem> items{codexItem("abyssal-whip", "Abyssal whip", 4151), codexItem("bones", "Bones", 526),
                                      codexItem("coins", "Coins", 995), codexItem("carat-sword", "'24-carat' sword", 2)};
    struct Case {
        const char* name;
        std::string text;
        std::vector<GameSearchResult> hits;
        std::vector<std::string> shown;
    };
    // Two routes can show an item: a hit whose key is its slug (item) or its id (item_catalog), or
    // a name in which each typed word begins some word. The text zz begins no word here, so those
    // cases rest on the hits alone.
    const std::vector<Case> cases{
        {"empty text lists all, whatever the hits",
         "",
         {{"item", "coins", "Coins"}},
         {"abyssal-whip", "bones", "coins", "carat-sword"}},
        {"spaces are text: no hits, nothing", "   ", {}, {}},
        {"list order, not rank order", "zz", {{"item", "coins", ""}, {"item", "bones", ""}}, {"bones", "coins"}},
        {"a repeated hit shows once", "zz", {{"item", "bones", ""}, {"item", "bones", ""}}, {"bones"}},
        {"unknown keys and other types show nothing", "zz", {{"item", "nope", ""}, {"boss", "bones", ""}}, {}},
        {"a word of the name begun, in any case, with no hits", " WHIP ", {}, {"abyssal-whip"}},
        {"every typed word begins a word of the name", "wh ab", {}, {"abyssal-whip"}},
        {"one typed word begins none", "ab co", {}, {}},
        {"letters inside a word find nothing", "hip", {}, {}},
        {"one letter finds the names with a word it begins", "b", {}, {"bones"}},
        {"a word begins after punctuation too", "carat", {}, {"carat-sword"}},
        {"a catalogue hit names the item by id", "ab wh", {{"item_catalog", "4151", "Abyssal whip"}}, {"abyssal-whip"}},
        {"found by name and by a hit, shown once", "bon", {{"item", "bones", ""}}, {"bones"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(slugsOf(CodexLibraryContent::filteredItems(items, c.text, c.hits)), c.shown);
    }
    // Variants listed twice under one slug or id (noted and unnoted) both show.
    std::vector<GameItem> variants = items;
    // Here bones occurs twice as a slug and 4151 twice as an id. A lookup that kept one row per
    // key would lose the second.
    variants.push_back(codexItem("bones", "Bones (noted)", 527));
    variants.push_back(codexItem("abyssal-whip-or", "Abyssal whip (or)", 4151));
    EXPECT_EQ(slugsOf(CodexLibraryContent::filteredItems(variants, "zz", {{"item", "bones", ""}})),
              (std::vector<std::string>{"bones", "bones"}));
    EXPECT_EQ(slugsOf(CodexLibraryContent::filteredItems(variants, "zz", {{"item_catalog", "4151", ""}})),
              (std::vector<std::string>{"abyssal-whip", "abyssal-whip-or"}));
    // A grid keeps one index from key to key: each text finds what it finds alone.
    const auto index = CodexLibraryContent::itemSearchIndex(items);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> shown;
        // Rows are positions in items, so the index has to be built from the same list that is
        // passed with it.
        for (const auto row : CodexLibraryContent::filteredItemRows(items, index, c.text, c.hits)) {
            shown.push_back(items[row].slug);
        }
        EXPECT_EQ(shown, c.shown);
    }
    GameBoss zulrah;
    zulrah.slug = "zulrah";
    // Slug and text are the same in both calls, so the type of the hit alone decides.
    EXPECT_EQ(CodexLibraryContent::filteredBosses({zulrah}, "z", {{"item", "zulrah", ""}}).size(), 0U);
    EXPECT_EQ(CodexLibraryContent::filteredBosses({zulrah}, "z", {{"boss", "zulrah", ""}}).size(), 1U);
}

// A grid's index answers each text as a fresh one does, however the player
// gets there: letter by letter, taken back, a second word, a letter changed
// mid-word, more texts than it remembers, a space typed and taken back.
TEST(CodexLibraryContent, TypingAndTakingBackFindWhatEachTextFindsAlone) {
    std::vector<GameItem> items;
    const char* names[] = {"Dragon dagger", "Dragon bones", "Dragonstone", "Drag racer", "Adamant dart",
                           "Dark bow",      "Draconic visage", "Bones to peaches", "Rune dart", "Dragon dart"};
    // Slug suffix, id and row are the same number. In the last check item-4, Adamant dart, joins
    // through a hit and lands by row between 2 and 9.
    for (std::size_t i = 0; i < std::size(names); ++i) {
        items.push_back(codexItem("item-" + std::to_string(i), names[i], static_cast<std::int64_t>(i)));
    }
    // This index lives through the whole loop, and what it remembers from one text may serve the
    // next. A result narrowed from the wrong earlier text would show up as a difference from the
    // fresh index.
    const auto kept = CodexLibraryContent::itemSearchIndex(items);
    // The order matters. From dra to drc a letter changes, so the rows found for dra must not
    // simply be narrowed; from dragon back to drag the result has to grow again; bones to bones t
    // adds a word; and DRAGON BO to dragon bo changes case alone.
    const char* typed[] = {"d",  "dr",  "dra", "drag", "dragon", "dragon ", "dragon d", "dragon da", "dragon d",
                           "dragon", "drag", "dra", "drc", "dr", "d", "", "b", "bo", "bones", "bones t",
                           "da",  "dar", "dart", "ru da", "DRAGON BO", "dragon bo", "x", "dragon bones"};
    for (const char* text : typed) {
        SCOPED_TRACE(text);
        const auto fresh = CodexLibraryContent::itemSearchIndex(items);
        EXPECT_EQ(CodexLibraryContent::filteredItemRows(items, kept, text, {}),
                  CodexLibraryContent::filteredItemRows(items, fresh, text, {}));
    }
    // A hit still shows its item beside those its name finds.
    EXPECT_EQ(CodexLibraryContent::filteredItemRows(items, kept, "dragon", {{"item", "item-4", ""}}),
              (std::vector<std::size_t>{0, 1, 2, 4, 9}));
}

TEST(CodexLibraryContent, CardLinesAndFooter) {
    // A missing number is replaced by a dash of its own, so the line keeps its shape.
    EXPECT_EQ(CodexLibraryContent::combatLine(std::nullopt, std::nullopt), "Combat — · HP —");
    EXPECT_EQ(CodexLibraryContent::combatLine(126, 255), "Combat 126 · HP 255");
    EXPECT_EQ(CodexLibraryContent::combatLine(303, std::nullopt), "Combat 303 · HP —");
    EXPECT_EQ(CodexLibraryContent::membersLine(true), "Members item");
    EXPECT_EQ(CodexLibraryContent::membersLine(false), "Free-to-play item");
    EXPECT_EQ(CodexLibraryContent::attributionFooter("oldschool.runescape.wiki"),
              "Data & images: OSRS Wiki (oldschool.runescape.wiki), CC BY-NC-SA 3.0");
}

// Items that share a name get cards a player can tell apart, from what the
// pack's own wiki addresses say (real rows of the pack), else the item's id.
TEST(CodexLibraryContent, ItemsSharingANameSayWhatTellsThemApart) {
    struct Row {
        const char* name;
        std::int64_t id;
        bool members;
        const char* wikiURL;
        const char* line;
    };
    // A unique name needs no suffix. Otherwise the part of the address after the name or after #
    // is shown, with underscores turned into spaces and percent codes decoded. When that part is
    // shared, as with both Hard caskets, or there is none, as with the buckets, the id settles it.
    // Cake's (tin) shows a whole page title, because it does not split into the name and a suffix.
    const Row rows[] = {
        {"Abyssal whip", 4151, true, "https://oldschool.runescape.wiki/w/Abyssal_whip", "Members item"},
        {"Clue scroll (hard)", 2722, true,
         "https://oldschool.runescape.wiki/w/Clue_scroll_(hard)_-_A_crate_in_the_Lumber_Yard",
         "Members item · A crate in the Lumber Yard"},
        {"Clue scroll (hard)", 2723, true, "https://oldschool.runescape.wiki/w/Clue_scroll_(hard)_-_22.35N_19.18E",
         "Members item · 22.35N 19.18E"},
        {"Black mask", 8901, true, "https://oldschool.runescape.wiki/w/Black_mask#10", "Members item · 10"},
        {"Black mask", 8921, true, "https://oldschool.runescape.wiki/w/Black_mask#Uncharged",
         "Members item · Uncharged"},
        {"Casket (hard)", 2724, true, "https://oldschool.runescape.wiki/w/Casket_(discontinued)#Hard",
         "Members item · ID 2724"},
        {"Casket (hard)", 2726, true, "https://oldschool.runescape.wiki/w/Casket_(discontinued)#Hard",
         "Members item · ID 2726"},
        {"Bucket", 1925, false, "https://oldschool.runescape.wiki/w/Bucket", "Free-to-play item · ID 1925"},
        {"Bucket", 3727, false, "https://oldschool.runescape.wiki/w/Bucket", "Free-to-play item · ID 3727"},
        {"Cake", 1891, false, "https://oldschool.runescape.wiki/w/Cake%27s_%28tin%29", "Free-to-play item · Cake's (tin)"},
        {"Cake", 1892, false, "", "Free-to-play item · ID 1892"},
    };
    std::vector<GameItem> items;
    for (const auto& row : rows) {
        // The slug is the id as text, which stays unique where names repeat. Lines are matched to
        // items by position.
        GameItem item = codexItem(std::to_string(row.id), row.name, row.id);
        item.members = row.members;
        item.wikiURL = row.wikiURL;
        items.push_back(item);
    }
    const auto lines = CodexLibraryContent::itemCardLines(items);
    ASSERT_EQ(lines.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(lines[i], rows[i].line) << rows[i].id;
    }
}

TEST(CodexLibraryContent, SectionsPromptsAndRawValues) {
    for (const auto section : CodexLibrarySections::all) {
        const bool grid = section == CodexLibrarySection::items || section == CodexLibrarySection::bosses;
        EXPECT_EQ(CodexLibrarySections::searchPrompt(section), grid ? "Search items and bosses…" : "Search library…");
        // Each section must survive the trip to its raw value and back. Matching is
        // case-sensitive, so Items with a capital finds no section.
        EXPECT_EQ(CodexLibrarySections::fromRawValue(CodexLibrarySections::rawValue(section)), section);
    }
    EXPECT_EQ(CodexLibrarySections::fromRawValue("Items"), std::nullopt);
    EXPECT_EQ(CodexLibrarySections::label(CodexLibrarySection::combatAchievements), "Combat Achievements");
}

TEST(CodexLibraryContent, PaletteRequestsPickASectionAndText) {
    struct Case {
        std::string type;
        std::optional<CodexEntityRequestEffect> effect;
    };
    // The text of the request becomes the search text, except that slayer_task opens its section
    // with an empty search. Types are matched exactly, so Guide gives no effect, and neither do
    // item and diary.
    const std::vector<Case> cases{
        {"clue_step", CodexEntityRequestEffect{CodexLibrarySection::clues, "Dig near"}},
        {"guide", CodexEntityRequestEffect{CodexLibrarySection::guides, "Dig near"}},
        {"slayer_task", CodexEntityRequestEffect{CodexLibrarySection::slayer, ""}},
        {"item_catalog", CodexEntityRequestEffect{CodexLibrarySection::items, "Dig near"}},
        {"boss", CodexEntityRequestEffect{CodexLibrarySection::bosses, "Dig near"}},
        {"item", std::nullopt},
        {"Guide", std::nullopt},
        {"diary", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(CodexLibraryContent::effectOf({c.type, "key", "Dig near"}), c.effect);
    }
}

TEST(CodexLibraryContent, SkillLevelsKeepTheFirstRowOfAName) {
    // No snapshot gives no map at all, which a caller can tell from a map that lacks a skill.
    EXPECT_EQ(CodexLibraryContent::skillLevels(std::nullopt), std::nullopt);
    HiscoreSnapshot snapshot;
    // Two rows are named Attack, with 60 and then 1; the later one must not overwrite the first.
    snapshot.skills = {{"Attack", std::nullopt, 60, 0}, {"Attack", std::nullopt, 1, 0}};
    const auto levels = CodexLibraryContent::skillLevels(snapshot);
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->at("Attack"), 60);
}

// Manual is the default source. Diary tests pass synced to tell a reported fact from a task's own.
ResolvedFact codexFact(const std::string& value, FactSource source = FactSource::manual) {
    ResolvedFact fact;
    fact.observation.valueJSON = value;
    fact.observation.source = source;
    return fact;
}

GameQuest codexQuest(const std::string& slug, const std::string& name = {}) {
    GameQuest quest;
    quest.slug = slug;
    quest.name = name.empty() ? slug : name;
    return quest;
}

std::vector<std::string> questSlugs(const std::vector<GameQuest>& quests) {
    std::vector<std::string> slugs;
    for (const auto& quest : quests) {
        slugs.push_back(quest.slug);
    }
    return slugs;
}

TEST(CodexQuestsContent, TheHeaderCountsEveryQuestWhateverTheFilter) {
    std::vector<GameQuest> quests;
    CodexQuestsContent::Facts facts;
    for (int i = 0; i < 160; ++i) {
        quests.push_back(codexQuest("quest-" + std::to_string(i)));
        // Quests 0 to 11 are done, 12 to 19 have a false fact and the rest have none, which gives
        // 12 of 160. Counting true facts instead of quests would give 13, because of retired-quest
        // below.
        if (i < 12) {
            facts["quest-" + std::to_string(i)] = codexFact("true");
        } else if (i < 20) {
            facts["quest-" + std::to_string(i)] = codexFact("false");
        }
    }
    // A fact for no content quest is not counted.
    facts["retired-quest"] = codexFact("true");
    EXPECT_EQ(CodexQuestsContent::headerText(quests, facts), "Quests 12/160");
    EXPECT_EQ(CodexQuestsContent::headerText({}, {}), "Quests 0/0");
}

TEST(CodexQuestsContent, FilterMatchesNamesThenSlugsAsTyped) {
    const std::vector<GameQuest> quests{codexQuest("cooks-assistant", "Cook's Assistant"),
                                        codexQuest("dragon-slayer-i", "Dragon Slayer I"),
                                        codexQuest("rfd", "Recipe for Disaster")};
    struct Case {
        std::string filter;
        std::vector<std::string> shown;
    };
    // Names and slugs are searched for the filter as a substring, and the filter is not trimmed.
    // One space therefore matches all three names, which contain one, while two spaces match none.
    const std::vector<Case> cases{
        {"", {"cooks-assistant", "dragon-slayer-i", "rfd"}},
        {"DRAGON", {"dragon-slayer-i"}},
        {"slayer-i", {"dragon-slayer-i"}},  // the slug only
        {"rfd", {"rfd"}},
        {" ", {"cooks-assistant", "dragon-slayer-i", "rfd"}},
        {"  ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(questSlugs(CodexQuestsContent::filteredQuests(quests, c.filter, false, {}, std::nullopt)), c.shown);
    }
}

TEST(CodexQuestsContent, EligibleNowDropsCompleteAndUnknownQuests) {
    auto done = codexQuest("done");
    auto skilled = codexQuest("skilled");
    skilled.requirements.skills = {{"Attack", 40}};
    auto needsDone = codexQuest("needs-done");
    needsDone.requirements.quests = {"done"};
    auto needsUntracked = codexQuest("needs-untracked");
    needsUntracked.requirements.quests = {"nobody"};
    const std::vector<GameQuest> quests{done, skilled, needsDone, needsUntracked, codexQuest("free")};
    // With this single fact, needs-untracked depends on a quest of unknown state and is left out,
    // while needs-done passes.
    const CodexQuestsContent::Facts facts{{"done", codexFact("true")}};

    // Levels are unknown here, so skilled is dropped rather than assumed to pass. The quest done
    // is dropped for being complete.
    EXPECT_EQ(questSlugs(CodexQuestsContent::filteredQuests(quests, "", true, facts, std::nullopt)),
              (std::vector<std::string>{"needs-done", "free"}));
    // A level equal to the requirement is enough, so skilled comes back in its list position.
    const std::map<std::string, std::int64_t> levels{{"Attack", 40}};
    EXPECT_EQ(questSlugs(CodexQuestsContent::filteredQuests(quests, "", true, facts, levels)),
              (std::vector<std::string>{"skilled", "needs-done", "free"}));
    // Quest points come from the completed quests; unlisted requirements never pass.
    auto pointsDone = codexQuest("done");
    // The finished quest brings 3 points: enough for few-points, one short for needs-points. It
    // reuses the slug done so that the existing fact completes it.
    pointsDone.questPoints = 3;
    auto needsPoints = codexQuest("needs-points");
    needsPoints.requirements.questPoints = 4;
    auto fewPoints = codexQuest("few-points");
    fewPoints.requirements.questPoints = 3;
    auto unlisted = codexQuest("unlisted");
    unlisted.requirements.listed = false;
    EXPECT_EQ(questSlugs(CodexQuestsContent::filteredQuests({pointsDone, needsPoints, fewPoints, unlisted}, "", true,
                                                            facts, levels)),
              (std::vector<std::string>{"few-points"}));
    EXPECT_EQ(CodexQuestsContent::emptyMessage(true),
              "No eligible quests right now. Turn off the filter or enter more progress.");
    EXPECT_EQ(CodexQuestsContent::emptyMessage(false), "Try a different filter.");
}

TEST(CodexQuestsContent, SubtitleParts) {
    auto members = codexQuest("a");
    members.difficulty = "Intermediate";
    members.questPoints = 2;
    members.members = true;
    EXPECT_EQ(CodexQuestsContent::subtitle(members), "Intermediate · 2 QP · Members");
    // Empty parts are left out together with their separator, but quest points are shown even at
    // 0.
    EXPECT_EQ(CodexQuestsContent::subtitle(codexQuest("b")), "0 QP");
}

TEST(CodexQuestsContent, KeysStayWithinTheList) {
    const std::vector<GameQuest> three{codexQuest("a"), codexQuest("b"), codexQuest("c")};
    struct Case {
        const char* name;
        CodexQuestKey key;
        std::int64_t from;
        std::vector<GameQuest> shown;
        // An outcome holds whether the key was handled, the resulting row, and the slug of the
        // quest whose selection space toggles.
        CodexQuestKeyOutcome outcome;
    };
    // Arrow keys at either end still count as handled, with the row unchanged. Keys are passed on
    // when there is no row to act on: in an empty list, or for space at index 3 of three rows.
    const std::vector<Case> cases{
        {"up at the top stays", CodexQuestKey::up, 0, three, {true, 0, std::nullopt}},
        {"up moves", CodexQuestKey::up, 2, three, {true, 1, std::nullopt}},
        {"down at the end stays", CodexQuestKey::down, 2, three, {true, 2, std::nullopt}},
        {"space toggles the selection", CodexQuestKey::space, 1, three, {true, 1, std::string("b")}},
        {"space out of range passes on", CodexQuestKey::space, 3, three, {false, 3, std::nullopt}},
        {"an empty list handles nothing", CodexQuestKey::down, 0, {}, {false, 0, std::nullopt}},
        {"nor up", CodexQuestKey::up, 0, {}, {false, 0, std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CodexQuestsContent::handleKey(c.key, c.from, c.shown), c.outcome);
    }
    // The arguments are an index and a row count. Index 7 of 4 rows becomes 3, and an empty list
    // gives 0 rather than -1.
    EXPECT_EQ(CodexQuestsContent::clampedSelection(7, 4), 3);
    EXPECT_EQ(CodexQuestsContent::clampedSelection(7, 0), 0);
    EXPECT_EQ(CodexQuestsContent::clampedSelection(2, 4), 2);
}

GameDiary codexDiary(const std::string& slug, const std::string& region, DiaryTier tier) {
    return {slug, region, tier, "https://oldschool.runescape.wiki/w/" + region};
}

TEST(CodexDiariesContent, RegionsIgnoreCaseAndTiersFollowRank) {
    // Desert's five diaries are listed out of tier order. They come back as easy, easy, medium,
    // hard, elite, and the two easy ones keep their list order.
    const std::vector<GameDiary> diaries{
        codexDiary("k-easy", "karamja", DiaryTier::easy),    codexDiary("d-hard", "Desert", DiaryTier::hard),
        codexDiary("d-elite", "Desert", DiaryTier::elite),   codexDiary("d-easy", "Desert", DiaryTier::easy),
        codexDiary("d-medium", "Desert", DiaryTier::medium), codexDiary("a-easy", "Ardougne", DiaryTier::easy),
        codexDiary("d-easy-2", "Desert", DiaryTier::easy),
    };
    // The locale is fixed so that region order does not depend on the machine.
    const auto regions = CodexDiariesContent::regions(diaries, std::string("en_US"));
    ASSERT_EQ(regions.size(), 3U);
    EXPECT_EQ(regions[0].region, "Ardougne");
    EXPECT_EQ(regions[1].region, "Desert");
    EXPECT_EQ(regions[2].region, "karamja");
    std::vector<std::string> desert;
    for (const auto& diary : regions[1].diaries) {
        desert.push_back(diary.slug);
    }
    EXPECT_EQ(desert, (std::vector<std::string>{"d-easy", "d-easy-2", "d-medium", "d-hard", "d-elite"}));
}

TEST(CodexDiariesContent, ACardCountsItsOwnTasksInSortOrder) {
    const auto diary = codexDiary("ardougne-easy", "Ardougne", DiaryTier::easy);
    // The third field is the sort order. Task x has the lowest one and a true fact, but belongs to
    // another diary, so it must affect neither the order nor the count of 1/3.
    const std::vector<GameDiaryTask> tasks{{"t3", "ardougne-easy", 3, "Third", {}},
                                           {"t1", "ardougne-easy", 1, "First", {}},
                                           {"x", "other", 0, "Elsewhere", {}},
                                           {"t2", "ardougne-easy", 2, "Second", {}}};
    const std::map<std::string, ResolvedFact> facts{
        {"t2", codexFact("true")}, {"t3", codexFact("false")}, {"x", codexFact("true")}};
    const auto card = CodexDiariesContent::card(diary, tasks, facts, {});
    EXPECT_EQ(card.title, "Easy · Ardougne");
    ASSERT_EQ(card.tasks.size(), 3U);
    EXPECT_EQ(card.tasks[0].id, "t1");
    EXPECT_EQ(card.tasks[2].id, "t3");
    EXPECT_EQ(card.progressLabel, "1/3 tasks");
    EXPECT_DOUBLE_EQ(card.progress, 1.0 / 3.0);
    const auto empty = CodexDiariesContent::card(codexDiary("none", "Nowhere", DiaryTier::elite), tasks, facts, {});
    EXPECT_EQ(empty.progressLabel, "0/0 tasks");
    // A diary without tasks reports 0.0 instead of dividing 0 by 0, which would give NaN.
    EXPECT_EQ(empty.progress, 0.0);
    EXPECT_EQ(empty.title, "Elite · Nowhere");
}

TEST(CodexDiariesContent, ADiaryReportedDoneCountsEveryTaskDone) {
    // Dink reports a finished diary, never its tasks one by one.
    const auto diary = codexDiary("varrock-hard", "Varrock", DiaryTier::hard);
    const std::vector<GameDiaryTask> tasks{{"v1", "varrock-hard", 1, "First", {}},
                                           {"v2", "varrock-hard", 2, "Second", {}},
                                           {"v3", "varrock-hard", 3, "Third", {}}};
    // v1 has no fact, v2 says false and v3 says true, so the three states a task can be in are
    // covered.
    const std::map<std::string, ResolvedFact> taskFacts{{"v2", codexFact("false")}, {"v3", codexFact("true")}};
    const auto reported = codexFact("true", FactSource::synced);

    // Diary facts are keyed by diary slug. One true entry overrides even v2's own false.
    const auto done = CodexDiariesContent::card(diary, tasks, taskFacts, {{"varrock-hard", reported}});
    EXPECT_EQ(done.progressLabel, "3/3 tasks");
    EXPECT_DOUBLE_EQ(done.progress, 1.0);
    for (const auto& task : done.tasks) {
        // Completion is asked of the finished card, which has to carry the diary's report; the
        // task facts alone would leave v1 and v2 open.
        EXPECT_TRUE(CodexDiariesContent::taskIsComplete(done, taskFacts, task.id)) << task.id;
    }
    // A task's own "done" keeps its badge; an unknown or outdated one shows the diary's.
    EXPECT_EQ(CodexDiariesContent::taskBadgeFact(done, taskFacts, "v3"), taskFacts.at("v3"));
    EXPECT_EQ(CodexDiariesContent::taskBadgeFact(done, taskFacts, "v1"), reported);
    EXPECT_EQ(CodexDiariesContent::taskBadgeFact(done, taskFacts, "v2"), reported);

    // Another diary's report, or a report that is not "true", changes nothing.
    for (const auto& diaryFacts : std::vector<std::map<std::string, ResolvedFact>>{
             {{"varrock-elite", reported}}, {{"varrock-hard", codexFact("false", FactSource::synced)}}}) {
        // Here the tasks' own facts decide: v3 alone is done, v1 has no badge, and v2 shows its
        // false fact.
        const auto open = CodexDiariesContent::card(diary, tasks, taskFacts, diaryFacts);
        EXPECT_EQ(open.progressLabel, "1/3 tasks");
        EXPECT_FALSE(CodexDiariesContent::taskIsComplete(open, taskFacts, "v1"));
        EXPECT_EQ(CodexDiariesContent::taskBadgeFact(open, taskFacts, "v1"), std::nullopt);
        EXPECT_EQ(CodexDiariesContent::taskBadgeFact(open, taskFacts, "v2"), taskFacts.at("v2"));
    }
}

TEST(CodexDetailSheetText, GroupedNumbersAndDashes) {
    // A fixed locale makes the comma in 12,345 hold on any machine.
    const LocalizedFormatter english(std::string("en_US"));
    EXPECT_EQ(CodexDetailSheetText::highAlch(12345, english), "12,345 gp");
    EXPECT_EQ(CodexDetailSheetText::highAlch(std::nullopt, english), "—");
    // Zero is a known value and prints as 0; the dash is kept for a missing one.
    EXPECT_EQ(CodexDetailSheetText::grouped(0, english), "0");
    EXPECT_EQ(CodexDetailSheetText::grouped(std::nullopt, english), "—");
    EXPECT_EQ(CodexDetailSheetText::tabFromTitle("Learn"), CodexBossDetailTab::learn);
    // Titles are matched with exact case, so learn gives no tab.
    EXPECT_EQ(CodexDetailSheetText::tabFromTitle("learn"), std::nullopt);
}

TEST(CodexBossKillCount, TheLargerCountWinsWithItsSource) {
    GameBoss zulrah;
    zulrah.slug = "zulrah";
    // Ties the boss to the snapshot row of the same name, which holds 40 kills. The synced map is
    // keyed by slug instead.
    zulrah.hiscoreActivityName = "Zulrah";
    HiscoreSnapshot snapshot;
    snapshot.activities = {{"Zulrah", std::nullopt, 40}};
    const std::vector<GameBoss> bosses{zulrah};
    struct Case {
        const char* name;
        std::optional<HiscoreSnapshot> snapshot;
        std::map<std::string, std::int64_t> synced;
        std::optional<CodexBossKillCount> count;
    };
    // The larger count wins and brings its source: 40 against 12 is public data, 55 against 40 is
    // synced. At 40 to 40 the hiscores win, so synced must be strictly larger to be chosen.
    const std::vector<Case> cases{
        {"nothing known", std::nullopt, {}, std::nullopt},
        {"synced only", std::nullopt, {{"zulrah", 12}}, CodexBossKillCount{12, FactSource::synced}},
        {"hiscores larger", snapshot, {{"zulrah", 12}}, CodexBossKillCount{40, FactSource::publicData}},
        {"synced larger", snapshot, {{"zulrah", 55}}, CodexBossKillCount{55, FactSource::synced}},
        {"a tie reads as hiscores", snapshot, {{"zulrah", 40}}, CodexBossKillCount{40, FactSource::publicData}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CodexBossKillCount::resolve(zulrah, bosses, c.snapshot, c.synced), c.count);
    }
}

TEST(CodexInsightText, ScoreColoursAndTelemetryLines) {
    // Scores on both sides of each limit are checked: 75 is moss, 74 and 50 are amber, and 49 is
    // clay.
    EXPECT_EQ(CodexInsightText::scoreColor(75), ColorToken::accentMoss);
    EXPECT_EQ(CodexInsightText::scoreColor(74), ColorToken::accentAmber);
    EXPECT_EQ(CodexInsightText::scoreColor(50), ColorToken::accentAmber);
    EXPECT_EQ(CodexInsightText::scoreColor(49), ColorToken::accentClay);
    ReadinessTelemetryFactor telemetry;
    telemetry.earnedWeight = 7;
    telemetry.detail = "5 attempts";
    EXPECT_EQ(CodexInsightText::telemetryLine(telemetry), "+7/10: Recent attempt evidence");
    EXPECT_EQ(CodexInsightText::telemetryDetail(telemetry), "5 attempts · inferred");
    // telemetryFactor starts out empty. Setting it switches the subtitle, so telemetry is
    // mentioned when the assessment has some.
    BossReadinessAssessment assessment;
    EXPECT_EQ(CodexInsightText::coachSubtitle(assessment), "Stats, unlocks, and ladder KC.");
    assessment.telemetryFactor = telemetry;
    EXPECT_EQ(CodexInsightText::coachSubtitle(assessment), "Includes labeled attempt telemetry.");
    DryStreakInsight insight;
    // Expected drops are rounded to one decimal, 0.46 to 0.5, while the kill count prints without
    // digit grouping, unlike the gp amounts above.
    insight.expectedCount = 0.46;
    insight.killCount = 1250;
    EXPECT_EQ(CodexInsightText::expectedLine(insight), "Expected 0.5 at 1250 KC");
    EXPECT_EQ(CodexInsightText::emptyText(true), "No curated drop rates for this boss in the content pack.");
}

}  // namespace
}  // namespace orvane
